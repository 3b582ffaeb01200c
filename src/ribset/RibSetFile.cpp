/*
 * Reads, checks and writes the rib-set text file. ReadRibSetFile refuses an oversized file and
 * reads its bytes. ParseRibSet then fills a RibSetDesign from sections and keys, putting defaults
 * where keys are left out, and ends with CheckRibSet, so every parsed design has passed the range
 * checks. RibSetText writes a design back as CRLF lines and leaves out optional keys that hold
 * their defaults. SaveRibSetFile checks the design before it writes. The path helpers resolve
 * profile names against the set's folder and rebase them when the set is saved in another folder.
 * StationsOf gives the rib stations, either the list as given or evenly spaced ones.
 */
#include "ribset/RibSetFile.h"

#include "core/AsciiCase.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Numbers.h"
#include "core/SaveFile.h"
#include "core/TextFile.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetKeys.h"
#include "ribset/RibSetNames.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <tuple>

namespace velkori::ribset {
namespace {

const char* const kMain = "Rippensatz";

// Every item goes through ToNumber, so a bad item's message names [Rippensatz] Stationen.
std::vector<double> ParseStations(const Reader& in, const std::string& text) {
  std::vector<double> stations;
  for (const std::string& item : ListItems(text))
    stations.push_back(in.ToNumber(kMain, "Stationen", item));
  // An empty list is a mistake, not a wish for the default two ribs.
  if (stations.empty())
    throw RibSetError(in.Where(kMain, "Stationen") + " nennt keine Station.");
  return stations;
}

Spar ReadSpar(const Reader& in, const std::string& section, int number) {
  Spar spar;
  spar.number = number;
  // Seite defaults to "oben" and is matched without regard to case.
  const std::string side = in.Text(section, "Seite").value_or("oben");
  if (SameIgnoringCase(side, "oben"))
    spar.top = true;
  else if (SameIgnoringCase(side, "unten"))
    spar.top = false;
  else
    throw RibSetError(in.Where(section, "Seite") + ": „" + side +
                      "“ ist weder „oben“ noch „unten“.");
  spar.width = in.Required(section, "Breite");
  spar.depth = in.Required(section, "Tiefe");
  spar.atRoot = in.Required(section, "AbstandWurzel");
  // AbstandRand defaults to AbstandWurzel, so a spar that names only the root keeps that value at
  // the tip.
  spar.atTip = in.Number(section, "AbstandRand", spar.atRoot);
  return spar;
}

PlanHalf ReadPlanHalf(const Reader& in) {
  // Defaults to "rechts"; each of the three names is matched without regard to case.
  const std::string half = in.Text("Bauplan", "Haelfte").value_or("rechts");
  for (const auto& [name, value] :
       {std::pair{"rechts", PlanHalf::Right}, std::pair{"links", PlanHalf::Left},
        std::pair{"beide", PlanHalf::Both}})
    if (SameIgnoringCase(half, name))
      return value;
  throw RibSetError(in.Where("Bauplan", "Haelfte") + ": „" + half +
                    "“ ist weder „rechts“ noch „links“ noch „beide“.");
}

const char* PlanHalfName(PlanHalf half) {
  switch (half) {
  case PlanHalf::Right: return "rechts";
  case PlanHalf::Left: return "links";
  case PlanHalf::Both: return "beide";
  }
  // Reached only for a value outside the three cases.
  return "rechts";
}

// A table gives the chords at root and tip; the keys, where written, must agree.
void ReadChords(const Reader& in, RibSetDesign& design) {
  const std::vector<StationValue>& table = design.planform.chords;
  // Without a table, both chords are required keys.
  if (design.planform.kind != PlanformKind::Tabelle) {
    design.rootChord = in.Required(kMain, "Wurzeltiefe");
    design.tipChord = in.Required(kMain, "Randtiefe");
    return;
  }
  // With a table, a missing key takes the table's first or last value; CheckTableEnds later
  // refuses a written key that disagrees with the table.
  design.rootChord = in.Number(kMain, "Wurzeltiefe", table.front().value);
  design.tipChord = in.Number(kMain, "Randtiefe", table.back().value);
}

int ReadCopies(const Reader& in) {
  const auto text = in.Text(kMain, "Anzahl");
  int copies = 1;
  // The default of 1 applies only when Anzahl is absent. A text containing '$' is refused even
  // when StrToIntChecked accepts it, and the range is checked in CheckRibSet.
  if (text && (!StrToIntChecked(*text, copies) || text->find('$') != std::string::npos))
    throw RibSetError(in.Where(kMain, "Anzahl") + ": „" + *text + "“ ist keine ganze Zahl.");
  return copies;
}

// Called only with a non-empty list (ParseStations refuses an empty one), so s.front() is valid.
void CheckStations(const RibSetDesign& design, const std::string& fileName) {
  const std::string where = "[Rippensatz] Stationen";
  const std::vector<double>& s = design.stations;
  if (s.size() > static_cast<std::size_t>(kMaxRibs))
    Refuse(fileName, where, "nennt mehr als " + std::to_string(kMaxRibs) + " Rippen.");
  if (s.front() != 0)
    Refuse(fileName, where, "muss mit 0 beginnen (steht: " + GermanNumber(s.front(), 6) + ").");
  // Written as !(>) so that equal neighbours are refused too: "0 100 100" fails at the second 100.
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!(s[i] > s[i - 1]))
      Refuse(fileName, where,
             "müssen aufsteigen: " + GermanNumber(s[i], 6) + " folgt auf " +
                 GermanNumber(s[i - 1], 6) + ".");
  // The relative tolerance is 1e-9 of the span, but never of less than 1 mm: a 1000 mm span allows
  // 1e-6 mm. A single station "0" skips this test.
  if (s.size() > 1 && std::abs(s.back() - design.span) > 1e-9 * std::max(1.0, design.span))
    Refuse(fileName, where,
           "muss mit der Spannweite " + GermanNumber(design.span, 6) +
               " enden (steht: " + GermanNumber(s.back(), 6) + ").");
}

// Wurzeltiefe and Randtiefe beside a table are the table's ends, not a second shape.
void CheckTableEnds(const RibSetDesign& design, const std::string& fileName) {
  const std::vector<StationValue>& table = design.planform.chords;
  if (design.planform.kind != PlanformKind::Tabelle)
    return;
  // Same tolerance as the stations; e.g. Wurzeltiefe 200 beside a table that starts at 180 at
  // station 0 is refused.
  for (const auto& [key, chord, end] : {std::tuple{"Wurzeltiefe", design.rootChord, table.front()},
                                        std::tuple{"Randtiefe", design.tipChord, table.back()}})
    if (std::abs(chord - end.value) > 1e-9 * std::max(1.0, end.value))
      Refuse(fileName, std::string("[Rippensatz] ") + key,
             "widerspricht Tiefen: " + GermanNumber(chord, 6) + " mm, die Tabelle hat " +
                 GermanNumber(end.value, 6) + " mm bei Station " + GermanNumber(end.station, 6) +
                 ".");
}

} // namespace

void CheckRibSet(const RibSetDesign& design, const std::string& fileName) {
  if (design.rootProfile.empty())
    Refuse(fileName, "[Rippensatz] Wurzelprofil", "fehlt.");
  RequirePositive(fileName, "[Rippensatz] Wurzeltiefe", design.rootChord, kMaxChord);
  RequirePositive(fileName, "[Rippensatz] Randtiefe", design.tipChord, kMaxChord);
  RequirePositive(fileName, "[Rippensatz] Spannweite", design.span, kMaxLength);
  // Rippen matters only when no Stationen are given.
  if (design.stations.empty() && (design.ribCount < 1 || design.ribCount > kMaxRibs))
    Refuse(fileName, "[Rippensatz] Rippen",
           "muss zwischen 1 und " + std::to_string(kMaxRibs) +
               " liegen (steht: " + std::to_string(design.ribCount) + ").");
  if (!design.stations.empty())
    CheckStations(design, fileName);
  RequireWithin(fileName, "[Rippensatz] Pfeilung", design.sweep, -kMaxChord, kMaxChord);
  // CheckPlanform gets the file and section as the prefix for its messages.
  CheckPlanform(design.planform, design.rootChord, design.tipChord, design.span,
                fileName + ": [Rippensatz]");
  CheckTableEnds(design, fileName);
  RequireWithin(fileName, "[Rippensatz] Schraenkung", design.washout, -45, 45);
  RequireWithin(fileName, "[Rippensatz] Drehpunkt", design.pivot, 0, 100);
  RequireNotNegative(fileName, "[Rippensatz] BeplankungOben", design.plankTop, kMaxThickness);
  RequireNotNegative(fileName, "[Rippensatz] BeplankungUnten", design.plankBottom, kMaxThickness);
  RequireNotNegative(fileName, "[Rippensatz] AufleimerOben", design.capTop, kMaxThickness);
  RequireNotNegative(fileName, "[Rippensatz] AufleimerUnten", design.capBottom, kMaxThickness);
  if (design.plankedTop)
    CheckStretches(*design.plankedTop, true, design.spars,
                   fileName + ": [Rippensatz] BeplanktOben");
  if (design.plankedBottom)
    CheckStretches(*design.plankedBottom, false, design.spars,
                   fileName + ": [Rippensatz] BeplanktUnten");
  for (std::size_t i = 0; i < design.spars.size(); ++i) {
    // The section is named by the spar's own number, or by position + 1 when it has none, as the
    // file numbered it.
    const std::string section = "[Holm" + std::to_string(SparNumber(design.spars[i], i)) + "] ";
    RequirePositive(fileName, section + "Breite", design.spars[i].width, kMaxChord);
    RequirePositive(fileName, section + "Tiefe", design.spars[i].depth, kMaxChord);
    RequireNotNegative(fileName, section + "AbstandWurzel", design.spars[i].atRoot, kMaxChord);
    RequireNotNegative(fileName, section + "AbstandRand", design.spars[i].atTip, kMaxChord);
  }
  RequireNotNegative(fileName, "[Nasenleiste] Breite", design.noseStock, kMaxChord);
  RequireNotNegative(fileName, "[Endleiste] Breite", design.tailStock, kMaxChord);
  RequireNotNegative(fileName, "[Endleiste] Mindestdicke", design.minTailThickness, kMaxThickness);
  RequirePositive(fileName, "[Rippensatz] Rippendicke", design.ribThickness, kMaxThickness);
  if (design.copies < 1 || design.copies > kMaxCopies)
    Refuse(fileName, "[Rippensatz] Anzahl",
           "muss zwischen 1 und " + std::to_string(kMaxCopies) +
               " liegen (steht: " + std::to_string(design.copies) + ").");
  if (design.board)
    CheckBuildingBoard(*design.board, fileName);
  // Control surfaces are checked against the stations the ribs actually stand at, listed or evenly
  // spaced.
  CheckControlSurfaces(design.controlSurfaces, design.span, StationsOf(design), fileName);
  CheckLaserSettings(design.laser, fileName);
}

RibSetDesign ParseRibSet(const std::string& bytes, const std::string& fileName,
                         std::vector<std::string>* warnings) {
  const Reader in(bytes, fileName);
  // Warnings are filled before any refusal, so the caller gets them even for a file that is
  // refused below.
  if (warnings != nullptr)
    *warnings = NameWarnings(in);
  if (!in.HasSection(kMain))
    throw RibSetError(fileName + ": der Abschnitt [Rippensatz] fehlt.");
  RibSetDesign design;
  design.rootProfile = in.Text(kMain, "Wurzelprofil").value_or("");
  design.tipProfile = in.Text(kMain, "Randprofil").value_or("");
  // Read before the chords: ReadChords needs the planform kind and its table.
  design.planform = ReadPlanform(in, kMain);
  design.span = in.Required(kMain, "Spannweite");
  ReadChords(in, design);
  const auto ribs = in.Text(kMain, "Rippen");
  const auto stations = in.Text(kMain, "Stationen");
  // Exactly one of Rippen and Stationen must be given.
  if (ribs && stations)
    throw RibSetError(in.Where(kMain, "Rippen") + " und Stationen schließen einander aus.");
  if (stations) {
    design.stations = ParseStations(in, *stations);
  } else if (!ribs || !StrToIntChecked(*ribs, design.ribCount) ||
             ribs->find('$') != std::string::npos) {
    throw RibSetError(in.Where(kMain, "Rippen") +
                      (ribs ? ": „" + *ribs + "“ ist keine ganze Zahl." : " fehlt."));
  }
  design.sweep = in.Number(kMain, "Pfeilung", 0);
  design.washout = in.Number(kMain, "Schraenkung", 0);
  // The pivot defaults to 25, which CheckRibSet holds within 0 to 100.
  design.pivot = in.Number(kMain, "Drehpunkt", 25);
  design.plankTop = in.Number(kMain, "BeplankungOben", 0);
  design.plankBottom = in.Number(kMain, "BeplankungUnten", 0);
  for (const auto& [number, section] : SparSections(in))
    design.spars.push_back(ReadSpar(in, section, number));
  if (const auto top = in.Text(kMain, "BeplanktOben"))
    design.plankedTop = ParseStretches(in, kMain, "BeplanktOben", *top);
  if (const auto bottom = in.Text(kMain, "BeplanktUnten"))
    design.plankedBottom = ParseStretches(in, kMain, "BeplanktUnten", *bottom);
  design.capTop = in.Number(kMain, "AufleimerOben", 0);
  design.capBottom = in.Number(kMain, "AufleimerUnten", 0);
  design.noseStock = in.Number("Nasenleiste", "Breite", 0);
  design.tailStock = in.Number("Endleiste", "Breite", 0);
  design.minTailThickness = in.Number("Endleiste", "Mindestdicke", 0);
  design.copies = ReadCopies(in);
  design.board = ReadBuildingBoard(in);
  design.controlSurfaces = ReadControlSurfaces(in);
  design.ribThickness = in.Number(kMain, "Rippendicke", 2);
  design.planHalf = ReadPlanHalf(in);
  design.laser = ReadLaserSettings(in);
  // Parsing ends in the full check, so a design returned from here has passed it.
  CheckRibSet(design, fileName);
  return design;
}

RibSetDesign ReadRibSetFile(const std::string& path, std::vector<std::string>* warnings) {
  // Refused before it is read: a rib set is a few kB, whatever else is large
  // is no rib set and would only take time and memory.
  struct stat info {};
  // Only a regular file is sized here. When stat fails, the read below reports the error from
  // errno.
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > kMaxFileSize)
    throw RibSetError(path + ": die Datei ist mit " + GermanNumber(info.st_size / 1048576.0, 1) +
                      " MiB zu groß für einen Rippensatz (höchstens 1 MiB).");
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    throw RibSetError(path + ": " + InOutError::FromErrno(errno).what());
  if (bytes.size() > kMaxFileSize) // it grew since
    throw RibSetError(path + ": die Datei ist zu groß für einen Rippensatz (höchstens 1 MiB).");
  return ParseRibSet(bytes, path, warnings);
}

std::string RibSetText(const RibSetDesign& design) {
  // Written in a fixed order: main keys, then one [HolmN] per spar, [Nasenleiste], [Endleiste],
  // then the optional sections and the laser lines.
  std::vector<std::string> lines{"[Rippensatz]", "Wurzelprofil=" + design.rootProfile};
  if (!design.tipProfile.empty())
    lines.push_back("Randprofil=" + design.tipProfile);
  const auto number = [&lines](const std::string& key, double value) {
    lines.push_back(key + "=" + FileNumber(value));
  };
  number("Wurzeltiefe", design.rootChord);
  number("Randtiefe", design.tipChord);
  number("Spannweite", design.span);
  if (design.stations.empty()) {
    lines.push_back("Rippen=" + std::to_string(design.ribCount));
  } else {
    std::string list;
    for (double s : design.stations)
      list += (list.empty() ? "" : " ") + FileNumber(s);
    lines.push_back("Stationen=" + list);
  }
  number("Pfeilung", design.sweep);
  for (const std::string& line : PlanformLines(design.planform))
    lines.push_back(line);
  number("Schraenkung", design.washout);
  number("Drehpunkt", design.pivot);
  number("BeplankungOben", design.plankTop);
  number("BeplankungUnten", design.plankBottom);
  if (design.plankedTop)
    lines.push_back("BeplanktOben=" + StretchesText(*design.plankedTop));
  if (design.plankedBottom)
    lines.push_back("BeplanktUnten=" + StretchesText(*design.plankedBottom));
  if (design.capTop != 0)
    number("AufleimerOben", design.capTop);
  if (design.capBottom != 0)
    number("AufleimerUnten", design.capBottom);
  if (design.copies != 1)
    lines.push_back("Anzahl=" + std::to_string(design.copies));
  // Written only when set, so that a file saved without them stays as it was.
  if (design.ribThickness != RibSetDesign{}.ribThickness)
    number("Rippendicke", design.ribThickness);
  for (std::size_t i = 0; i < design.spars.size(); ++i) {
    const Spar& spar = design.spars[i];
    lines.push_back("");
    // Spars are renumbered 1, 2, 3 by position, so a file whose spar numbers have gaps is saved
    // with consecutive ones.
    lines.push_back("[Holm" + std::to_string(i + 1) + "]");
    lines.push_back(std::string("Seite=") + (spar.top ? "oben" : "unten"));
    number("Breite", spar.width);
    number("Tiefe", spar.depth);
    number("AbstandWurzel", spar.atRoot);
    number("AbstandRand", spar.atTip);
  }
  // Both stock sections are always written, even at width 0.
  lines.insert(lines.end(), {"", "[Nasenleiste]"});
  number("Breite", design.noseStock);
  lines.insert(lines.end(), {"", "[Endleiste]"});
  number("Breite", design.tailStock);
  if (design.minTailThickness != 0)
    number("Mindestdicke", design.minTailThickness);
  lines.push_back("");
  // Written only when given, so that a set without them reads as before.
  if (design.board) {
    for (const std::string& line : BuildingBoardLines(*design.board))
      lines.push_back(line);
    lines.push_back("");
  }
  if (!design.controlSurfaces.empty()) {
    for (const std::string& line : ControlSurfaceLines(design.controlSurfaces))
      lines.push_back(line);
    lines.push_back("");
  }
  if (design.planHalf != PlanHalf::Right)
    lines.insert(lines.end(),
                 {"[Bauplan]", std::string("Haelfte=") + PlanHalfName(design.planHalf), ""});
  for (const std::string& line : LaserLines(design.laser))
    lines.push_back(line);
  return JoinLinesCrLf(lines);
}

void SaveRibSetFile(const std::string& path, const RibSetDesign& design) {
  // Checked before writing, so a refused design never reaches the disk, and the atomic write
  // leaves the old file whole if the write fails.
  CheckRibSet(design, path);
  WriteFileAtomically(path, RibSetText(design));
}

std::vector<double> ParseStationList(const std::string& text, const std::string& fileName) {
  // A Reader holding only the file name lets a list typed elsewhere pass through the same rules
  // and messages as the file's Stationen, the empty-list refusal included.
  return ParseStations(Reader(fileName), text);
}

std::string RebaseBeside(const std::string& written, const std::string& oldRibSetPath,
                         const std::string& newRibSetPath) {
  if (written.empty())
    return written;
  // Absolute and without "..": a set opened by a bare name ("velkori
  // Segler.vrs") names its profiles from the working folder, and a profile
  // beside it must not keep a bare name when the set is saved elsewhere.
  const auto whole = [](const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
  };
  // Example: old set "/a/s.vrs" with "p.dat" gives "/a/p.dat". A new set "/a/t.vrs" gets back
  // "p.dat", and "/a/b/t.vrs" gets the absolute "/a/p.dat".
  const std::string absolute = whole(ResolveBeside(whole(oldRibSetPath), written));
  const std::string folder = std::filesystem::path(whole(newRibSetPath)).parent_path().string();
  // The trailing slash keeps "/a/bc/p.dat" from counting as inside folder "/a/b".
  const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
  if (absolute.rfind(prefix, 0) == 0)
    return absolute.substr(prefix.size());
  return absolute;
}

int SparNumber(const Spar& spar, std::size_t index) {
  // A number of 0 or less means the spar has none, so its position counts from 1.
  return spar.number > 0 ? spar.number : static_cast<int>(index) + 1;
}

std::vector<double> StationsOf(const RibSetDesign& design) {
  if (!design.stations.empty())
    return design.stations;
  // Rippen 1 (or less) gives a single rib at the root.
  if (design.ribCount <= 1)
    return {0.0};
  std::vector<double> stations;
  // Evenly spaced from 0 to the span: span 1000 with 5 ribs gives 0, 250, 500, 750, 1000.
  for (int i = 0; i < design.ribCount; ++i)
    stations.push_back(design.span * i / (design.ribCount - 1));
  return stations;
}

std::string ResolveBeside(const std::string& ribSetPath, const std::string& written) {
  // Only a leading '/' counts as absolute, and an empty name stays empty.
  if (written.empty() || written.front() == '/')
    return written;
  const std::size_t slash = ribSetPath.rfind('/');
  // A set named without a folder leaves the profile name as written, relative to the working
  // folder.
  if (slash == std::string::npos)
    return written;
  // Example: "/a/s.vrs" with "p.dat" gives "/a/p.dat", keeping the slash.
  return ribSetPath.substr(0, slash + 1) + written;
}

} // namespace velkori::ribset
