#include "core/CommandLine.h"

#include "core/AsciiCase.h"
#include "core/Version.h"

namespace velkori {

namespace {
TCommandLine Answer(TCommandLine::TAction action, const std::string& why = {}) {
  TCommandLine line;
  line.Action = action;
  line.Error = why;
  return line;
}
} // namespace

// --help and --version win wherever they stand, so that they answer even
// beside arguments that would be refused.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
  TCommandLine line;
  std::string refusal;
  bool optionsEnded = false;
  bool exportNext = false;
  for (const std::string& argument : Arguments) {
    if (exportNext) {
      exportNext = false;
      line.ExportTo = argument;
      if (argument.empty() && refusal.empty())
        refusal = "--export braucht eine Ausgabedatei";
    } else if (!optionsEnded && argument == "--") {
      optionsEnded = true; // a folder whose name starts with "-" may follow
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      return Answer(TCommandLine::TAction::Help);
    } else if (!optionsEnded && argument == "--version") {
      return Answer(TCommandLine::TAction::Version);
    } else if (!refusal.empty()) {
      continue;
    } else if (!optionsEnded && argument == "--export") {
      if (line.Action == TCommandLine::TAction::Export)
        refusal = "--export nur einmal möglich";
      line.Action = TCommandLine::TAction::Export;
      exportNext = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      refusal = "unbekannte Option " + argument;
    } else if (argument.empty()) {
      refusal = "leerer Pfad";
    } else if (!line.Path.empty()) {
      refusal = "nur ein Ordner oder eine Datei möglich";
    } else {
      line.Path = argument;
    }
  }
  if (refusal.empty() && line.Action == TCommandLine::TAction::Export &&
      (exportNext || line.Path.empty()))
    refusal = "--export braucht eine Ausgabedatei und eine Rippensatzdatei";
  return refusal.empty() ? line : Answer(TCommandLine::TAction::Refuse, refusal);
}

bool IsRibSetFile(const std::string& Path) {
  return Path.size() > 4 &&
         SameIgnoringCase(std::string_view(Path).substr(Path.size() - 4), ".vrs");
}

std::string UsageText() {
  return "Aufruf: velkori [ORDNER | PROFILDATEI]\n"
         "Druckt Rippenschablonen aus Profilkoordinaten (.DAT, .KOO).\n"
         "\n"
         "  ORDNER        listet die Profile dieses Ordners statt des aktuellen\n"
         "  PROFILDATEI   listet den Ordner der Datei und wählt diese Datei aus\n"
         "  RIPPENSATZ    öffnet den Rippensatz (.vrs) im Rippensatz-Dialog\n"
         "  --export AUSGABE RIPPENSATZ\n"
         "                schreibt die Rippen als PDF, SVG oder DXF (nach der Endung\n"
         "                von AUSGABE), ohne Fenster\n"
         "  -h, --help    zeigt diesen Text\n"
         "  --version     zeigt die Version\n";
}

std::string VersionText() {
  return std::string("Velkori ") + kVersion;
}

} // namespace velkori
