#include "core/TextFile.h"

#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

namespace {
constexpr char kEndOfText = 26;
constexpr std::size_t kReadChunk = 4096;

// Opens without blocking, so that a named pipe cannot hang the program, and
// keeps only regular files: a pipe or a device could feed bytes for ever, and
// like a folder they give code 5. Size is what the file holds now; the readers
// read no further, so that a file still growing cannot make them grow too.
int OpenForReading(const std::string& path, std::size_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    return -1;
  }
  struct stat info {};
  int err = 0;
  if (::fstat(fd, &info) != 0) {
    err = errno;
  } else if (S_ISDIR(info.st_mode)) {
    err = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    err = EACCES;
  }
  if (err != 0) {
    ::close(fd);
    errno = err;
    return -1;
  }
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

// Reads up to count bytes; raises nothing, returns -1 with errno set on failure.
ssize_t ReadSome(int fd, char* into, std::size_t count) {
  ssize_t got = 0;
  do {
    got = ::read(fd, into, count);
  } while (got < 0 && errno == EINTR);
  return got;
}

// Closes fd after a read failed; errno stays the read's, for the caller's message.
bool ClosedAfterFailedRead(int fd) {
  const int err = errno;
  ::close(fd);
  errno = err;
  return false;
}

} // namespace

TextReader::TextReader(const std::string& path) {
  fd_ = OpenForReading(path, unread_);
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
  std::size_t size = 0;
  const int fd = OpenForReading(path, size);
  if (fd < 0) {
    return nullptr;
  }
  std::unique_ptr<TextReader> reader(new TextReader());
  reader->fd_ = fd;
  reader->unread_ = size;
  return reader;
}

TextReader::~TextReader() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool TextReader::Fill() {
  if (fd_ < 0 || unread_ == 0) {
    return false;
  }
  buffer_.resize(std::min(kReadChunk, unread_));
  const ssize_t count = ReadSome(fd_, buffer_.data(), buffer_.size());
  if (count < 0) {
    InOutError::ThrowFromErrno(errno);
  }
  buffer_.resize(static_cast<std::size_t>(count));
  unread_ = count == 0 ? 0 : unread_ - buffer_.size(); // a file cut short ends early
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

namespace {

// Collects the lines of a text handed over in chunks.
class LineCollector {
public:
  LineCollector(std::size_t keep, const std::function<bool(const TLineHead&)>& visit)
      : keep_(keep), visit_(visit) {}

  // Returns false once the visitor stops or the text ends at a byte 26.
  // Searches with memchr, so that a huge file costs little more than its reading.
  bool Feed(std::string_view chunk) {
    const char* at = chunk.data();
    const char* const end = at + chunk.size();
    NextOf next{at, end};
    while (at < end) {
      if (afterCr_ && *at == '\n') {
        ++at; // the LF of a CR LF
      }
      afterCr_ = false;
      const char* stop = next.Stop(at);
      Append(std::string_view(at, static_cast<std::size_t>(stop - at)));
      if (stop == end) {
        return true;
      }
      if (*stop == kEndOfText) {
        return false;
      }
      afterCr_ = *stop == '\r';
      at = stop + 1;
      if (!EndLine()) {
        return false;
      }
    }
    return true;
  }
  // A last line without an ending counts when it holds anything.
  void Finish() {
    if (started_ && !stopped_) {
      EndLine();
    }
  }

private:
  // The next CR, LF or byte 26 of a chunk; each is searched again only once passed.
  struct NextOf {
    const char* begin;
    const char* end;
    const char* found[3] = {nullptr, nullptr, nullptr};
    const char* Stop(const char* from) {
      const char* nearest = end;
      constexpr char kStops[3] = {'\r', '\n', kEndOfText};
      for (int i = 0; i < 3; ++i) {
        if (found[i] == nullptr || (found[i] < from && found[i] != end)) {
          const void* hit = std::memchr(from, kStops[i], static_cast<std::size_t>(end - from));
          found[i] = hit != nullptr ? static_cast<const char*>(hit) : end;
        }
        nearest = std::min(nearest, found[i]);
      }
      return nearest;
    }
  };

  void Append(std::string_view part) {
    if (part.empty()) {
      return;
    }
    started_ = true;
    const std::size_t room = keep_ - std::min(keep_, head_.size());
    head_.append(part.substr(0, room));
    cut_ = cut_ || part.size() > room;
    const std::size_t last = part.find_last_not_of(" \t");
    if (last != std::string_view::npos) {
      lastNonBlank_ = part[last];
    }
  }

  bool EndLine() {
    const bool more = visit_(TLineHead{head_, cut_, lastNonBlank_});
    stopped_ = !more;
    head_.clear();
    cut_ = false;
    started_ = false;
    lastNonBlank_ = 0;
    return more;
  }

  std::size_t keep_;
  const std::function<bool(const TLineHead&)>& visit_;
  std::string head_;
  bool cut_ = false;
  bool started_ = false;
  bool afterCr_ = false;
  bool stopped_ = false;
  char lastNonBlank_ = 0;
};

} // namespace

bool ScanLines(const std::string& path, std::size_t Keep,
               const std::function<bool(const TLineHead&)>& Visit) {
  std::size_t size = 0;
  const int fd = OpenForReading(path, size);
  if (fd < 0) {
    return false;
  }
  LineCollector lines(Keep, Visit);
  std::string chunk(std::min<std::size_t>(size, 1 << 16), '\0');
  bool more = true;
  while (more && size > 0) {
    const ssize_t count = ReadSome(fd, chunk.data(), std::min(chunk.size(), size));
    if (count < 0) {
      return ClosedAfterFailedRead(fd);
    }
    if (count == 0) {
      break; // the file was cut short while being read
    }
    size -= static_cast<std::size_t>(count);
    more = lines.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(count)));
  }
  lines.Finish();
  ::close(fd);
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
  std::size_t size = 0;
  const int fd = OpenForReading(path, size);
  if (fd < 0) {
    return false;
  }
  contents.resize(size);
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count = ReadSome(fd, contents.data() + filled, size - filled);
    if (count < 0) {
      return ClosedAfterFailedRead(fd);
    }
    if (count == 0) {
      break;
    }
    filled += static_cast<std::size_t>(count);
  }
  contents.resize(filled);
  ::close(fd);
  return true;
}

} // namespace velkori
