#include "core/SaveFile.h"

#include "core/Errors.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

namespace {

// Links that lead further than this go round in a loop.
constexpr int kMaxLinkHops = 40;

class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now and raises a failed close: some file systems report a lost write only there.
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      InOutError::ThrowFromErrno(errno);
    }
  }

private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A save through a symbolic link writes the file the link names (which need
// not exist yet), so that the link stays a link.
std::string FollowLinks(std::string path) {
  for (int hop = 0;; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return path; // a missing name is created; other failures show when it is written
    }
    if (hop == kMaxLinkHops) {
      InOutError::ThrowFromErrno(ELOOP);
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0) {
      InOutError::ThrowFromErrno(length < 0 ? errno : ENOENT);
    }
    target.resize(static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : FolderOf(path) + target;
  }
}

// The permission bits of the file being replaced, or nothing when it is new.
// Refuses what a save must not replace: a folder, a pipe or a device, and a
// file without any write bit, which is read-only even for root (who could
// otherwise replace it through the rename).
std::optional<mode_t> ReplacedMode(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return std::nullopt; // a missing target is created
  }
  if (S_ISDIR(info.st_mode)) {
    InOutError::ThrowFromErrno(EISDIR);
  }
  if (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0) {
    InOutError::ThrowFromErrno(EACCES);
  }
  if (::access(path.c_str(), W_OK) != 0) {
    InOutError::ThrowFromErrno(errno);
  }
  return info.st_mode & 07777;
}

// A short name, so that a target name of the system's full 255 bytes still
// leaves room for it. Returns -1 with errno set when the folder refuses it.
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0;; ++attempt) {
    temporary = FolderOf(target) + ".velkori-" + std::to_string(random() % 1000000000) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 100) {
      return fd;
    }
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

void Sync(int fd) {
  if (::fsync(fd) != 0) {
    InOutError::ThrowFromErrno(errno);
  }
}

// Room for the new bytes, taken before any old byte changes, so that a full
// disk refuses the save while the old file is still whole.
void Reserve(int fd, std::size_t size) {
  if (size == 0) {
    return;
  }
  const int err = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
  if (err != 0 && err != EOPNOTSUPP) {
    InOutError::ThrowFromErrno(err); // a file system that cannot reserve leaves it to the write
  }
}

// The folder refuses a new file in its place but the file itself may be
// written: it is rewritten where it stands, as the only way to save it at all.
void WriteInPlace(const std::string& path, std::string_view bytes) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.Get() < 0) {
    InOutError::ThrowFromErrno(errno);
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    InOutError::ThrowFromErrno(EACCES); // it changed since it was checked
  }
  Reserve(file.Get(), bytes.size());
  WriteAll(file.Get(), bytes);
  if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) {
    InOutError::ThrowFromErrno(errno);
  }
  Sync(file.Get());
  file.Close();
}

bool IsRefusal(int err) {
  return err == EACCES || err == EPERM;
}

// Returns false, with the temporary file gone, when the folder lets the user
// create files but not replace this one: a folder with the sticky bit (as
// /tmp has) guards another user's file even when the user may write it.
bool WriteThroughTemporary(const std::string& target, std::optional<mode_t> mode, Descriptor& file,
                           const std::string& temporary, std::string_view bytes) {
  try {
    if (mode) {
      // Best effort: a file system with fixed modes keeps its own.
      [[maybe_unused]] const int ignored = ::fchmod(file.Get(), *mode);
    }
    WriteAll(file.Get(), bytes);
    Sync(file.Get());
    file.Close();
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
      if (mode && IsRefusal(errno)) {
        ::unlink(temporary.c_str());
        return false;
      }
      InOutError::ThrowFromErrno(errno);
    }
    return true;
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = FollowLinks(path);
  const std::optional<mode_t> mode = ReplacedMode(target);
  std::string temporary;
  Descriptor file(CreateTemporaryBeside(target, temporary));
  if (file.Get() < 0 && !(mode && IsRefusal(errno))) {
    InOutError::ThrowFromErrno(errno);
  }
  // Where the folder refuses, the file the user may write is saved in place.
  if (file.Get() < 0 || !WriteThroughTemporary(target, mode, file, temporary, bytes)) {
    WriteInPlace(target, bytes);
  }
}

} // namespace velkori
