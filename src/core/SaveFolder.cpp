#include "core/SaveFolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

bool IsWritableFolder(const std::string& Folder) {
  struct stat info {};
  // access() asks the kernel itself: permissions, read-only mounts and
  // immutable folders all count, for root too.
  return !Folder.empty() && ::stat(Folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(Folder.c_str(), W_OK | X_OK) == 0;
}

std::string ProposedSaveFolder(const std::string& Listed, const std::string& LastSaved,
                               const std::string& Home) {
  if (IsWritableFolder(Listed)) {
    return Listed;
  }
  if (IsWritableFolder(LastSaved)) {
    return LastSaved;
  }
  return Home;
}

std::string FolderOf(const std::string& Path) {
  const std::string::size_type slash = Path.find_last_of('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : Path.substr(0, slash);
}

} // namespace velkori
