#pragma once
// The command line: velkori [ORDNER | PROFILDATEI], --help, --version.
#include <string>
#include <vector>

namespace velkori {

struct TCommandLine {
  enum class TAction { Run, Help, Version, Refuse };
  TAction Action = TAction::Run;
  std::string Path;  // Run: the folder or profile file to list; empty for the current folder
  std::string Error; // Refuse: why, in German
};

// Arguments: those after the program name, once Qt has taken its own.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// The short German usage text that --help prints.
std::string UsageText();

// What --version prints: "Velkori" and the version.
std::string VersionText();

} // namespace velkori
