#pragma once
// The command line: velkori [ORDNER | PROFILDATEI | RIPPENSATZ], --help, --version,
// --export AUSGABE RIPPENSATZ.
#include <string>
#include <vector>

namespace velkori {

struct TCommandLine {
  enum class TAction { Run, Help, Version, Refuse, Export };
  TAction Action = TAction::Run;
  std::string Path;     // Run: the folder or file to open; empty for the current folder.
                        // Export: the rib-set file
  std::string ExportTo; // Export: the file to write
  std::string Error;    // Refuse: why, in German
};

// Arguments: those after the program name, once Qt has taken its own.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// Whether a path names a rib-set file (".vrs", any case), which opens the
// rib-set dialog.
bool IsRibSetFile(const std::string& Path);

// The short German usage text that --help prints.
std::string UsageText();

// What --version prints: "Velkori" and the version.
std::string VersionText();

} // namespace velkori
