#include "core/TextFile.h"

#include "core/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

namespace {
constexpr char kEndOfText = 26;
constexpr std::size_t kReadChunk = 4096;

int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int err = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}
} // namespace

TextReader::TextReader(const std::string& path) : fd_(OpenForReading(path)) {
  if (fd_ < 0) {
    InOutError::ThrowFromErrno(errno);
  }
}

std::unique_ptr<TextReader> TextReader::FromBytes(std::string_view bytes) {
  std::unique_ptr<TextReader> reader(new TextReader());
  reader->buffer_.assign(bytes);
  return reader;
}

std::unique_ptr<TextReader> TextReader::TryOpen(const std::string& path) {
  const int fd = OpenForReading(path);
  if (fd < 0) {
    return nullptr;
  }
  std::unique_ptr<TextReader> reader(new TextReader());
  reader->fd_ = fd;
  return reader;
}

TextReader::~TextReader() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool TextReader::Fill() {
  if (fd_ < 0) {
    return false;
  }
  buffer_.resize(kReadChunk);
  ssize_t count = 0;
  do {
    count = ::read(fd_, buffer_.data(), kReadChunk);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    InOutError::ThrowFromErrno(errno);
  }
  buffer_.resize(static_cast<std::size_t>(count));
  pos_ = 0;
  return count > 0;
}

bool TextReader::AtEnd() {
  if (endOfData_) {
    return true;
  }
  if (pos_ >= buffer_.size() && !Fill()) {
    endOfData_ = true;
  } else if (buffer_[pos_] == kEndOfText) {
    endOfData_ = true;
  }
  return endOfData_;
}

char TextReader::Peek() {
  return AtEnd() ? '\0' : buffer_[pos_];
}

char TextReader::Get() {
  return AtEnd() ? '\0' : buffer_[pos_++];
}

void TextReader::Close() {
  if (fd_ < 0) {
    return;
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    InOutError::ThrowFromErrno(errno);
  }
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  const std::size_t end = bytes.find(kEndOfText);
  if (end != std::string_view::npos) {
    bytes = bytes.substr(0, end);
  }
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++i;
      }
    } else {
      line += c;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
  const int fd = OpenForReading(path);
  if (fd < 0) {
    return false;
  }
  contents.clear();
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      const int err = errno;
      ::close(fd);
      errno = err;
      return false;
    }
    if (count == 0) {
      break;
    }
    contents.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return true;
}

} // namespace velkori
