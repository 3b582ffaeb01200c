// Preloaded into a save probe to make one system call fail as a broken disk
// or a full file system would, where no test can provoke it for real.
//   VELKORI_FAIL_CALL   write | ftruncate | fallocate | fsync | rename, or
//                       "nofallocate": a file system that cannot reserve room
//   VELKORI_FAIL_AT     which call on a regular file fails (1 = the first); later ones pass
//   VELKORI_FAIL_ERRNO  the error it reports (default EIO)
//   VELKORI_FAIL_SIGNAL instead of failing, the process sends itself this
//                       signal there: 9 is a kill at that very moment, 19 stops it
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* FailingCall() {
  const char* call = std::getenv("VELKORI_FAIL_CALL");
  return call != nullptr ? call : "";
}

bool IsRegular(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// True when this call is the one to fail; counts only calls of that name.
bool ShouldFail(const char* name, bool counts = true) {
  if (std::strcmp(FailingCall(), name) != 0 || !counts) {
    return false;
  }
  static int seen = 0;
  const char* at = std::getenv("VELKORI_FAIL_AT");
  if (++seen != (at != nullptr ? std::atoi(at) : 1)) {
    return false;
  }
  if (const char* signal = std::getenv("VELKORI_FAIL_SIGNAL")) {
    ::raise(std::atoi(signal));
    return false; // a stopped process goes on with the real call when it continues
  }
  return true;
}

int FailureErrno() {
  const char* code = std::getenv("VELKORI_FAIL_ERRNO");
  return code != nullptr ? std::atoi(code) : EIO;
}

template <typename Function> Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  if (ShouldFail("write", IsRegular(fd))) {
    errno = FailureErrno();
    return -1;
  }
  return Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, size);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  if (ShouldFail("write", IsRegular(fd))) {
    errno = FailureErrno();
    return -1;
  }
  return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64")(fd, data, size, offset);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  return pwrite64(fd, data, size, offset);
}

int ftruncate64(int fd, off_t length) {
  if (ShouldFail("ftruncate")) {
    errno = FailureErrno();
    return -1;
  }
  return Next<int (*)(int, off_t)>("ftruncate64")(fd, length);
}

int ftruncate(int fd, off_t length) {
  return ftruncate64(fd, length);
}

int fallocate64(int fd, int mode, off_t offset, off_t length) {
  if (std::strcmp(FailingCall(), "nofallocate") == 0) {
    errno = EOPNOTSUPP;
    return -1;
  }
  if (ShouldFail("fallocate")) {
    errno = FailureErrno();
    return -1;
  }
  return Next<int (*)(int, int, off_t, off_t)>("fallocate64")(fd, mode, offset, length);
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
  return fallocate64(fd, mode, offset, length);
}

// Without support in the file system glibc emulates the reservation by
// reading and rewriting a byte of every block, which is how it behaves here.
int posix_fallocate64(int fd, off_t offset, off_t length) {
  if (std::strcmp(FailingCall(), "nofallocate") == 0) {
    char byte = 0;
    for (off_t at = offset; at < offset + length; at += 4096) {
      if (::pread(fd, &byte, 1, at) < 0) {
        return errno;
      }
    }
    return 0;
  }
  if (ShouldFail("fallocate")) {
    return FailureErrno();
  }
  return Next<int (*)(int, off_t, off_t)>("posix_fallocate64")(fd, offset, length);
}

int posix_fallocate(int fd, off_t offset, off_t length) {
  return posix_fallocate64(fd, offset, length);
}

int fsync(int fd) {
  if (ShouldFail("fsync")) {
    errno = FailureErrno();
    return -1;
  }
  return Next<int (*)(int)>("fsync")(fd);
}

int rename(const char* from, const char* to) {
  if (ShouldFail("rename")) {
    errno = FailureErrno();
    return -1;
  }
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

} // extern "C"
