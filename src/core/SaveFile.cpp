#include "core/SaveFile.h"

#include "core/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

namespace {

std::string TemporaryNameBeside(const std::string& path) {
  static std::mt19937_64 random{std::random_device{}()};
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + base + "." + std::to_string(random() % 1000000000) + ".tmp";
}

// Refuses what the user could not overwrite in place: a read-only file or a folder.
void CheckTargetWritable(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return; // a missing target is created
  }
  if (S_ISDIR(info.st_mode)) {
    InOutError::ThrowFromErrno(EISDIR);
  }
  // A file without any write bit is read-only even for root, who could
  // otherwise replace it through the rename.
  if ((info.st_mode & 0222) == 0) {
    InOutError::ThrowFromErrno(EACCES);
  }
  if (::access(path.c_str(), W_OK) != 0) {
    InOutError::ThrowFromErrno(errno);
  }
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      InOutError::ThrowFromErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  CheckTargetWritable(path);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary = TemporaryNameBeside(path);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt > 100)) {
      InOutError::ThrowFromErrno(errno);
    }
  }
  try {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
      ::fchmod(fd, info.st_mode & 07777); // keep the permissions of the file it replaces
    }
    WriteAll(fd, bytes);
    if (::fsync(fd) != 0) {
      InOutError::ThrowFromErrno(errno);
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
      InOutError::ThrowFromErrno(errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      InOutError::ThrowFromErrno(errno);
    }
  } catch (...) {
    if (fd >= 0) {
      ::close(fd);
    }
    ::unlink(temporary.c_str());
    throw;
  }
}

} // namespace velkori
