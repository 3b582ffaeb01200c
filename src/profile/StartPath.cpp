#include "profile/StartPath.h"

#include "core/Errors.h"
#include "profile/ProfilReader.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opening is the test of readability that the scan and the load will meet.
void CheckReadable(const std::string& Path, bool IsFolder) {
  if (IsFolder) {
    DIR* dir = ::opendir(Path.c_str());
    if (dir == nullptr) {
      velkori::InOutError::ThrowFromErrno(errno);
    }
    ::closedir(dir);
    return;
  }
  const int file = ::open(Path.c_str(), O_RDONLY);
  if (file < 0) {
    velkori::InOutError::ThrowFromErrno(errno);
  }
  ::close(file);
}

} // namespace

TStartPath ResolveStartPath(const std::string& Path) {
  struct stat info {};
  if (::stat(Path.c_str(), &info) != 0) {
    velkori::InOutError::ThrowFromErrno(errno);
  }
  const bool isFolder = S_ISDIR(info.st_mode);
  CheckReadable(Path, isFolder);
  if (isFolder) {
    return {Path, ""};
  }
  const std::size_t slash = Path.rfind('/');
  TStartPath start;
  if (slash != std::string::npos) {
    start.Folder = slash == 0 ? "/" : Path.substr(0, slash);
  }
  const std::string name = Path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (IsProfileFile(name)) {
    start.Entry = name;
  }
  return start;
}
