#pragma once
// Where the settings file lives: beside the program file wherever that works
// (a copy in the user's own folder, the build folder), else in the user's
// configuration folder, since an installed program cannot write beside
// /usr/bin/velkori.
#include <string>

namespace velkori {

struct TSettingsPlaces {
  std::string ProgramFile;   // the running program file's real path
  std::string XdgConfigHome; // $XDG_CONFIG_HOME; ignored when empty or relative
  std::string Home;          // the user's home folder
};

using TFolderWritable = bool (*)(const std::string& Folder);

// Whether the current user may create files in Folder.
bool FolderWritable(const std::string& Folder);

// The program file's name with ".Ini" when that file exists or its folder is
// writable; otherwise <config>/velkori/velkori.Ini, where <config> is
// XdgConfigHome or Home/.config.
std::string SettingsFilePath(const TSettingsPlaces& Places,
                             TFolderWritable Writable = FolderWritable);

// The places of the running process: its program file and environment.
TSettingsPlaces CurrentSettingsPlaces();

// Creates the missing folders above FileName (mode 0700, as for the user's
// configuration); a failure shows later as the failed write of the file.
void CreateFoldersAbove(const std::string& FileName);

} // namespace velkori
