#include "profile/StartPath.h"

#include "core/Encoding.h"
#include "core/Errors.h"
#include "profile/ProfilReader.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the user most likely meant by a path that is not there: a name ending
// in "/" or without an extension is a folder, a ".DAT" or ".KOO" name a file.
std::string MissingPathMessage(const std::string& Path) {
  const std::size_t slash = Path.rfind('/');
  const std::string name = Path.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string quoted = "„" + velkori::DisplayText(Path) + "“";
  if (name.empty() || name.find('.') == std::string::npos || name == "." || name == "..") {
    return "Ordner " + quoted + " nicht gefunden";
  }
  if (IsProfileFile(name)) {
    return "Datei " + quoted + " nicht gefunden";
  }
  return "Datei oder Ordner " + quoted + " nicht gefunden";
}

[[noreturn]] void RaiseFor(const std::string& Path, int err) {
  if (err == ENOENT) {
    throw velkori::InOutError(velkori::InOutCodeFromErrno(err), MissingPathMessage(Path));
  }
  velkori::InOutError::ThrowFromErrno(err);
}

// Opening is the test of readability that the scan and the load will meet.
// A file is opened without blocking and must be a regular one, as the
// readers want it: a named pipe would otherwise hang the start.
void CheckReadable(const std::string& Path, bool IsFolder) {
  if (IsFolder) {
    DIR* dir = ::opendir(Path.c_str());
    if (dir == nullptr) {
      RaiseFor(Path, errno);
    }
    ::closedir(dir);
    return;
  }
  const int file = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file < 0) {
    RaiseFor(Path, errno);
  }
  struct stat info {};
  const int err = ::fstat(file, &info) != 0 ? errno : (S_ISREG(info.st_mode) ? 0 : EACCES);
  ::close(file);
  if (err != 0) {
    RaiseFor(Path, err);
  }
}

} // namespace

TStartPath ResolveStartPath(const std::string& Path) {
  struct stat info {};
  if (::stat(Path.c_str(), &info) != 0) {
    RaiseFor(Path, errno);
  }
  const bool isFolder = S_ISDIR(info.st_mode);
  if (!isFolder && !S_ISREG(info.st_mode)) {
    RaiseFor(Path, EACCES); // a pipe, a device or a socket: never opened
  }
  CheckReadable(Path, isFolder);
  if (isFolder) {
    return {Path, "", false};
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

bool IsListableFolder(const std::string& Folder) {
  struct stat info {};
  if (Folder.empty() || ::stat(Folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return false;
  }
  DIR* dir = ::opendir(Folder.c_str());
  if (dir == nullptr) {
    return false;
  }
  ::closedir(dir);
  return true;
}
