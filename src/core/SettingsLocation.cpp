/*
 * Chooses the settings file to write and the one to read. SettingsFilePath keeps the .Ini beside
 * the program only outside system prefixes and where it can be written, else builds a path in the
 * configuration folder. SettingsSource reads that beside file instead while the chosen one does
 * not exist yet. CurrentSettingsPlaces gathers the inputs both need, and CreateFoldersAbove makes
 * the configuration folders before a first write.
 */
#include "core/SettingsLocation.h"

#include "core/ProgramPath.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori {

namespace {

// No slash gives "." and a slash at the start gives "/": "a/b.Ini" gives "a", "/b.Ini" gives "/".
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
    // When HOME is unset or empty, the password entry of the real user id is used; the result
    // stays empty when that lookup fails too.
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

bool FileWritable(const std::string& File) {
  return ::access(File.c_str(), W_OK) == 0;
}

bool InSystemFolder(const std::string& ProgramFile) {
  for (const char* system : {"/usr/", "/bin/", "/sbin/", "/opt/", "/snap/", "/app/", "/nix/"}) {
    // rfind at position 0 is a prefix test; the trailing slash keeps a path such as "/usrx/prog"
    // from matching "/usr/".
    if (ProgramFile.rfind(system, 0) == 0) {
      return true;
    }
  }
  return false;
}

std::string SettingsFilePath(const TSettingsPlaces& Places, TFolderWritable Writable,
                             TFileWritable WritableFile) {
  const std::string beside = ChangeFileExt(Places.ProgramFile, ".Ini");
  if (!InSystemFolder(Places.ProgramFile) &&
      (Exists(beside) ? WritableFile(beside) : Writable(FolderOf(beside)))) {
    return beside;
  }
  // Relative values are invalid by the XDG rules and are ignored.
  const std::string config = !Places.XdgConfigHome.empty() && Places.XdgConfigHome[0] == '/'
                                 ? Places.XdgConfigHome
                                 : Places.Home + "/.config";
  return config + "/velkori/velkori.Ini";
}

std::string SettingsSource(const TSettingsPlaces& Places, const std::string& SettingsFile) {
  const std::string beside = ChangeFileExt(Places.ProgramFile, ".Ini");
  return !Exists(SettingsFile) && Exists(beside) ? beside : SettingsFile;
}

std::string SettingsSourceFor(const std::string& SettingsFile) {
  return SettingsSource(CurrentSettingsPlaces(), SettingsFile);
}

TSettingsPlaces CurrentSettingsPlaces() {
  return {ProgramFilePath(), Environment("XDG_CONFIG_HOME"), HomeFolder()};
}

void CreateFoldersAbove(const std::string& FileName) {
  const std::string folder = FolderOf(FileName);
  // The recursion makes the parents before the children: for /h/.config/velkori/velkori.Ini with
  // only /h existing, .config is created and then velkori.
  if (folder == "/" || folder == "." || Exists(folder)) {
    return;
  }
  CreateFoldersAbove(folder);
  ::mkdir(folder.c_str(), 0700);
}

} // namespace velkori
