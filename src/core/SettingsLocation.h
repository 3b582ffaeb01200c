#pragma once
// Where the settings file lives: beside the program file where the user may
// write it (a copy in the user's own folder, the build folder), else in the
// user's configuration folder. An installed program never keeps them beside
// itself, whoever runs it: one run as root would otherwise leave its values
// to every user, who could not save theirs.
#include <string>

namespace velkori {

struct TSettingsPlaces {
  std::string ProgramFile;   // the running program file's real path
  std::string XdgConfigHome; // $XDG_CONFIG_HOME; ignored when empty or relative
  std::string Home;          // the user's home folder
};

using TFolderWritable = bool (*)(const std::string& Folder);
using TFileWritable = bool (*)(const std::string& File);

// Whether the current user may create files in Folder.
bool FolderWritable(const std::string& Folder);
// Whether the current user may write File.
bool FileWritable(const std::string& File);

// A program file in a folder of the system's, where packages install
// programs: below /usr (so /usr/bin and /usr/local/bin), /bin, /sbin, /opt,
// /snap, /app (Flatpak) or /nix.
bool InSystemFolder(const std::string& ProgramFile);

// The file the settings are written to: the program file's name with ".Ini"
// when the program is not in a system folder and that file exists and is
// writable, or does not exist in a writable folder; otherwise
// <config>/velkori/velkori.Ini, where <config> is XdgConfigHome or
// Home/.config.
std::string SettingsFilePath(const TSettingsPlaces& Places,
                             TFolderWritable Writable = FolderWritable,
                             TFileWritable WritableFile = FileWritable);

// The file the settings are read from: SettingsFile when it exists, else the
// one beside the program, which an earlier run (or version) may have left
// there, so that the move to the configuration folder loses nothing.
std::string SettingsSource(const TSettingsPlaces& Places, const std::string& SettingsFile);
// The same for the running process.
std::string SettingsSourceFor(const std::string& SettingsFile);

// The places of the running process: its program file and environment.
TSettingsPlaces CurrentSettingsPlaces();

// Creates the missing folders above FileName (mode 0700, as for the user's
// configuration); a failure shows later as the failed write of the file.
void CreateFoldersAbove(const std::string& FileName);

} // namespace velkori
