/*
 * Reads the arguments after the program name in one pass. Qt's own options are set aside,
 * --export, --plan and --check choose the action, and what is left counts as paths. Only the first
 * refusal is kept; after it, the pass skips everything except "--", --help, --version, Qt's
 * options and --menu. When the pass ends, the arguments each action needs are checked, and a
 * refusal, --help or --version each replace everything parsed with a fresh answer. The help text,
 * the version text and the rib-set name test complete the file.
 */
#include "core/CommandLine.h"

#include "core/AsciiCase.h"
#include "core/Version.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velkori {

namespace {

// Starts from a default TCommandLine, so any Path, ExportTo and QtOptions parsed so far are
// dropped.
TCommandLine Answer(TCommandLine::TAction action, const std::string& why = {}) {
  TCommandLine line;
  line.Action = action;
  line.Error = why;
  return line;
}

// The options Qt 6 takes from the command line for itself and its window
// system plugins; Qt accepts each with one dash or two.
constexpr std::array<std::string_view, 7> kQtFlags = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "qdevel", "qdebug"};
// Each of these takes its value from the next argument; only the three below may join it with "=".
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual",      "qmljsdebugger"};
// These also come as "-style=Fusion".
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {"style", "stylesheet",
                                                                       "qmljsdebugger"};

// Flag takes nothing more; WithValue also takes the next argument as its value.
enum class TQtOption { None, Flag, WithValue };

// The option that chose an action, as messages name it.
std::string OptionName(TCommandLine::TAction action) {
  // Empty for actions that no option chooses; the callers only use it once Export, Plan or Check
  // is set.
  switch (action) {
  case TCommandLine::TAction::Export: return "--export";
  case TCommandLine::TAction::Plan: return "--plan";
  case TCommandLine::TAction::Check: return "--check";
  default: return "";
  }
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  // A linear search with exact, case-sensitive comparison.
  return std::find(names.begin(), names.end(), name) != names.end();
}

TQtOption QtOption(const std::string& argument) {
  if (argument.size() < 2 || argument[0] != '-') {
    return TQtOption::None;
  }
  std::string_view name(argument);
  // rfind from position 0 tests for a leading "--". "--reverse" and "-reverse" both leave
  // "reverse", while "---reverse" leaves "-reverse", which matches nothing.
  name.remove_prefix(name.rfind("--", 0) == 0 ? 2 : 1);
  if (Contains(kQtFlags, name)) {
    return TQtOption::Flag;
  }
  if (Contains(kQtOptionsWithValue, name)) {
    return TQtOption::WithValue;
  }
  // "-style=Fusion" carries its value and counts as a flag. "-platform=xcb" is no Qt option and is
  // later refused as unknown.
  const std::size_t equals = name.find('=');
  if (equals != std::string_view::npos &&
      Contains(kQtOptionsWithJoinedValue, name.substr(0, equals))) {
    return TQtOption::Flag;
  }
  return TQtOption::None;
}

} // namespace

// --help and --version win wherever they stand, so that they answer even
// beside arguments that would be refused. Qt's options count only before
// "--": after it every argument is a path, whatever it looks like.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
  TCommandLine line;
  std::string refusal;
  bool optionsEnded = false;
  bool exportNext = false;
  for (std::size_t i = 0; i < Arguments.size(); ++i) {
    const std::string& argument = Arguments[i];
    // The argument after --export or --plan is the output file whatever it looks like, so
    // "--export --help" takes "--help" as the file to write.
    if (exportNext) {
      exportNext = false;
      line.ExportTo = argument;
      // Only the first refusal is kept; later ones never overwrite it.
      if (argument.empty() && refusal.empty())
        refusal = OptionName(line.Action) + " braucht eine Ausgabedatei";
      continue;
    }
    // Computed before the tests below. None of "--", "--help", "-h" or "--version" is a Qt name,
    // so the order of the branches makes no difference for them.
    const TQtOption qt = optionsEnded ? TQtOption::None : QtOption(argument);
    if (!optionsEnded && argument == "--") {
      optionsEnded = true; // a folder whose name starts with "-" may follow
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      return Answer(TCommandLine::TAction::Help);
    } else if (!optionsEnded && argument == "--version") {
      return Answer(TCommandLine::TAction::Version);
    } else if (qt != TQtOption::None) {
      line.QtOptions.push_back(argument);
      // The value is taken even if it looks like an option: in "-style --help", "--help" is the
      // style. A value option given as the last argument goes in alone.
      if (qt == TQtOption::WithValue && i + 1 < Arguments.size()) {
        line.QtOptions.push_back(Arguments[++i]);
      }
    } else if (!optionsEnded && argument == "--menu") {
      line.FromMenu = true;
    } else if (!refusal.empty()) {
      continue;
    } else if (!optionsEnded && (argument == "--export" || argument == "--plan")) {
      const TCommandLine::TAction action =
          argument == "--export" ? TCommandLine::TAction::Export : TCommandLine::TAction::Plan;
      // Repeating the same option, or combining the two, is refused. Action is still set, and the
      // next argument is still taken as the output file.
      if (line.Action == action)
        refusal = argument + " nur einmal möglich";
      else if (line.Action != TCommandLine::TAction::Run)
        refusal = OptionName(line.Action) + " und " + argument + " nicht zusammen";
      line.Action = action;
      // The next argument becomes ExportTo at the top of the loop.
      exportNext = true;
    } else if (!optionsEnded && argument == "--check") {
      // A second --check also lands here, since Action is Check by then.
      if (line.Action != TCommandLine::TAction::Run)
        refusal = "--check und " + OptionName(line.Action) + " nicht zusammen";
      line.Action = TCommandLine::TAction::Check;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      refusal = "unbekannte Option " + argument;
    } else if (argument.empty()) {
      refusal = "leerer Pfad";
    } else if (line.Action == TCommandLine::TAction::Check) {
      line.CheckFiles.push_back(argument);
    } else if (!line.Path.empty()) {
      refusal = "nur ein Ordner oder eine Datei möglich";
    } else {
      line.Path = argument;
    }
  }
  // Example: "a.dat --check b.dat" checks a.dat and then b.dat.
  if (line.Action == TCommandLine::TAction::Check && !line.Path.empty()) {
    // A file named before --check is checked first.
    line.CheckFiles.insert(line.CheckFiles.begin(), line.Path);
    line.Path.clear();
  }
  if (refusal.empty() && line.Action == TCommandLine::TAction::Check && line.CheckFiles.empty())
    refusal = "--check braucht mindestens eine Profildatei";
  const bool writes =
      line.Action == TCommandLine::TAction::Export || line.Action == TCommandLine::TAction::Plan;
  // If exportNext is still set, --export or --plan ended the line without its output file. An
  // empty Path means no rib set was given, either before or after the option.
  if (refusal.empty() && writes && (exportNext || line.Path.empty()))
    refusal = OptionName(line.Action) + " braucht eine Ausgabedatei und eine Rippensatzdatei";
  // A refusal drops everything parsed and carries only the reason.
  return refusal.empty() ? line : Answer(TCommandLine::TAction::Refuse, refusal);
}

bool IsRibSetFile(const std::string& Path) {
  // Needs more than four bytes, so ".vrs" alone is no rib set, while "Flügel.VRS" is one.
  return Path.size() > 4 &&
         SameIgnoringCase(std::string_view(Path).substr(Path.size() - 4), ".vrs");
}

// Indented by two, so that it can be copied into a file as it stands.
constexpr const char* kHelpExample = "  [Rippensatz]\n"
                                     "  Wurzelprofil=NACA2412.KOO\n"
                                     "  Wurzeltiefe=200\n"
                                     "  Randtiefe=180\n"
                                     "  Spannweite=450\n"
                                     "  Rippen=6\n"
                                     "  Rippendicke=2\n"
                                     "  [Feld2]\n"
                                     "  Spannweite=400\n"
                                     "  Randtiefe=120\n"
                                     "  Grundriss=elliptisch\n"
                                     "  VForm=4\n"
                                     "  Rippen=8\n"
                                     "  [Holm1]\n"
                                     "  Seite=oben\n"
                                     "  Breite=5\n"
                                     "  TiefeWurzel=5\n"
                                     "  TiefeRand=3\n"
                                     "  Abstaende=50 45 30\n"
                                     "  [Holm2]\n"
                                     "  Seite=unten\n"
                                     "  Breite=5\n"
                                     "  TiefeWurzel=5\n"
                                     "  TiefeRand=3\n"
                                     "  Abstaende=50 45 30\n"
                                     "  [Steg1]\n"
                                     "  Holme=1 2\n"
                                     "  [Bauplan]\n"
                                     "  Haelfte=beide\n";

std::string UsageText() {
  // The example follows the text unchanged, each of its lines indented by two.
  return std::string("Aufruf: velkori [--menu] [ORDNER | PROFILDATEI | RIPPENSATZ]\n"
                     "       velkori --export AUSGABE RIPPENSATZ\n"
                     "       velkori --check PROFILDATEI...\n"
                     "Druckt Rippenschablonen aus Profilkoordinaten (.DAT, .KOO) und die Rippen\n"
                     "eines ganzen Flügelstücks aus einem Rippensatz (.vrs).\n"
                     "\n"
                     "  ORDNER        listet die Profile dieses Ordners statt des aktuellen\n"
                     "  PROFILDATEI   listet den Ordner der Datei und wählt diese Datei aus\n"
                     "  RIPPENSATZ    öffnet den Rippensatz (.vrs) im Rippensatz-Dialog\n"
                     "  --menu        ohne Pfad: listet den zuletzt gewählten Ordner\n"
                     "                (so startet der Eintrag im Anwendungsmenü)\n"
                     "  --            beendet die Optionen; ein Pfad danach darf mit - beginnen\n"
                     "  --export AUSGABE RIPPENSATZ\n"
                     "                schreibt die Rippen als PDF, SVG oder DXF (nach der Endung\n"
                     "                von AUSGABE), ohne Fenster\n"
                     "  --plan AUSGABE RIPPENSATZ\n"
                     "                schreibt den Bauplan des Flügels in Originalgröße als PDF\n"
                     "                (auf A4-Seiten), SVG oder DXF, ohne Fenster\n"
                     "  --check PROFILDATEI...\n"
                     "                prüft Profildateien, wie Rippensätze sie lesen: je Datei\n"
                     "                Format, Punkte, Dicke, Wölbung und Endleiste, darunter\n"
                     "                Warnungen oder der Grund der Ablehnung; Ende mit 1, wenn\n"
                     "                eine Datei abgelehnt wurde, sonst 0. Ein Name wie\n"
                     "                \"NACA 2412\" ohne Datei gibt den berechneten Schnitt\n"
                     "  -h, --help    zeigt diesen Text\n"
                     "  --version     zeigt die Version\n"
                     "\n"
                     "Qt-Optionen wie -reverse oder -style NAME gelten nur vor --.\n"
                     "\n"
                     "Ein Rippensatz ist eine Textdatei; alle Abschnitte und Schlüssel beschreibt\n"
                     "\"man velkori\". Beispiel: ein Flügel aus zwei Feldern, außen elliptisch\n"
                     "mit 4° V-Form, ein Holmpaar, das nach außen niedriger wird und an der\n"
                     "Wurzel, am Knick und am Rand seinen Abstand von der Nasenleiste hat, und\n"
                     "ein Steg zwischen den Holmen; der Bauplan zeigt beide Hälften:\n"
                     "\n") +
         kHelpExample;
}

std::string VersionText() {
  return std::string("Velkori ") + kVersion;
}

} // namespace velkori
