#include "core/SettingsLocation.h"

#include "core/ProgramPath.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

namespace {

std::string FolderOf(const std::string& FileName) {
  const std::size_t slash = FileName.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : FileName.substr(0, slash);
}

bool Exists(const std::string& FileName) {
  struct stat info {};
  return ::stat(FileName.c_str(), &info) == 0;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* user = ::getpwuid(::getuid())) {
      home = user->pw_dir;
    }
  }
  return home;
}

} // namespace

bool FolderWritable(const std::string& Folder) {
  return ::access(Folder.c_str(), W_OK | X_OK) == 0;
}

std::string SettingsFilePath(const TSettingsPlaces& Places, TFolderWritable Writable) {
  const std::string beside = ChangeFileExt(Places.ProgramFile, ".Ini");
  if (Exists(beside) || Writable(FolderOf(beside))) {
    return beside;
  }
  // Relative values are invalid by the XDG rules and are ignored.
  const std::string config = !Places.XdgConfigHome.empty() && Places.XdgConfigHome[0] == '/'
                                 ? Places.XdgConfigHome
                                 : Places.Home + "/.config";
  return config + "/velkori/velkori.Ini";
}

TSettingsPlaces CurrentSettingsPlaces() {
  return {ProgramFilePath(), Environment("XDG_CONFIG_HOME"), HomeFolder()};
}

void CreateFoldersAbove(const std::string& FileName) {
  const std::string folder = FolderOf(FileName);
  if (folder == "/" || folder == "." || Exists(folder)) {
    return;
  }
  CreateFoldersAbove(folder);
  ::mkdir(folder.c_str(), 0700);
}

} // namespace velkori
