#pragma once
// The command line: velkori [--menu] [ORDNER | PROFILDATEI | RIPPENSATZ], --help,
// --version, --export AUSGABE RIPPENSATZ, --plan AUSGABE RIPPENSATZ,
// --check PROFILDATEI..., and Qt's own options for the window system.
#include <string>
#include <vector>

namespace velkori {

struct TCommandLine {
  enum class TAction { Run, Help, Version, Refuse, Export, Plan, Check };
  TAction Action = TAction::Run;
  std::string Path;     // Run: the folder or file to open; empty for the current folder.
                        // Export, Plan: the rib-set file
  std::string ExportTo; // Export, Plan: the file to write
  std::vector<std::string> CheckFiles; // Check: the profile files, in their order
  bool FromMenu = false; // started from the desktop menu: without a path, the folder chosen last
  std::vector<std::string> QtOptions; // Qt's own options (and their values), in their order
  std::string Error;                  // Refuse: why, in German
};

// Arguments: all those after the program name. Only Qt's own options before
// "--" go into QtOptions; nothing else is for Qt to read.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// Whether a path names a rib-set file (".vrs", any case), which opens the
// rib-set dialog.
bool IsRibSetFile(const std::string& Path);

// The short German usage text that --help prints.
std::string UsageText();

// What --version prints: "Velkori" and the version.
std::string VersionText();

} // namespace velkori
