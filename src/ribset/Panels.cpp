/*
 * Reads the outer panels [Feld2], [Feld3], ... of a rib set file, writes them back as key lines,
 * checks their values, and turns the design into a chain of WingPanels whose roots continue the
 * previous panel's tip in station, leading edge, chord and washout. ReadPanels fills OuterPanel
 * values and CheckPanels validates them once the whole design is known. WingPanels is built from
 * the checked design, and PlaceOf finds the panel a station falls in, so the *At functions can
 * evaluate that panel's planform at its local station. WingStations and CheckPanels count each
 * break rib once, as the last rib of one panel and not the first of the next.
 */
#include "ribset/Panels.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "core/Numbers.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"
#include "ribset/RibSetNames.h"

#include <cmath>
#include <numbers>

namespace velkori::ribset {
namespace {

constexpr double kMaxDihedral = 45; // degrees: beyond it a break is a fold

// Rippen and Stationen exclude each other; with Stationen the stations land in the panel and 0 is
// returned as the rib count, which CheckPanelStations then ignores because the station list is not
// empty.
int ReadRibCount(const Reader& in, const std::string& section, OuterPanel& panel) {
  const auto ribs = in.Text(section, "Rippen");
  const auto stations = in.Text(section, "Stationen");
  if (ribs && stations)
    throw RibSetError(in.Where(section, "Rippen") + " und Stationen schließen einander aus.");
  if (stations) {
    for (const std::string& item : ListItems(*stations))
      panel.stations.push_back(in.ToNumber(section, "Stationen", item));
    if (panel.stations.empty())
      throw RibSetError(in.Where(section, "Stationen") + " nennt keine Station.");
    return 0;
  }
  int count = 0;
  // Without Stationen, Rippen must be present and a whole number; text holding a '$' is refused as
  // well, whatever StrToIntChecked makes of it.
  if (!ribs || !StrToIntChecked(*ribs, count) || ribs->find('$') != std::string::npos)
    throw RibSetError(in.Where(section, "Rippen") +
                      (ribs ? ": „" + *ribs + "“ ist keine ganze Zahl." : " fehlt."));
  return count;
}

bool ReadSquareBreak(const Reader& in, const std::string& section) {
  // A missing Knickrippe counts as "geneigt"; both words are matched regardless of ASCII case.
  const std::string value = in.Text(section, "Knickrippe").value_or("geneigt");
  if (SameIgnoringCase(value, "senkrecht"))
    return true;
  if (SameIgnoringCase(value, "geneigt"))
    return false;
  throw RibSetError(in.Where(section, "Knickrippe") + ": „" + value +
                    "“ ist weder „geneigt“ noch „senkrecht“.");
}

OuterPanel ReadPanel(const Reader& in, const std::string& section) {
  OuterPanel panel;
  panel.planform = ReadPlanform(in, section);
  panel.span = in.Required(section, "Spannweite");
  // A table planform may leave Randtiefe out and take its last Tiefen value; ReadPlanform has
  // already required Tiefen with at least two pairs, so back() has an element.
  panel.tipChord = panel.planform.kind == PlanformKind::Tabelle
                       ? in.Number(section, "Randtiefe", panel.planform.chords.back().value)
                       : in.Required(section, "Randtiefe");
  panel.tipProfile = in.Text(section, "Randprofil").value_or("");
  panel.sweep = in.Number(section, "Pfeilung", 0);
  // Schraenkung is read only when the key is there, and hasWashout records that, so WingPanels can
  // carry the previous tip's washout on and PanelLines writes the key only when it was given.
  if (in.Text(section, "Schraenkung"))
    panel.washout = in.Required(section, "Schraenkung");
  panel.hasWashout = in.Text(section, "Schraenkung").has_value();
  panel.dihedral = in.Number(section, "VForm", 0);
  panel.ribCount = ReadRibCount(in, section, panel);
  panel.squareBreak = ReadSquareBreak(in, section);
  return panel;
}

void CheckPanelStations(const OuterPanel& panel, const std::string& fileName,
                        const std::string& where) {
  const std::vector<double>& s = panel.stations;
  if (s.empty()) {
    // Evenly spaced ribs need at least 2 (root and tip); the upper limit is per panel here, and
    // CheckPanels also limits the whole wing.
    if (panel.ribCount < 2 || panel.ribCount > kMaxRibs)
      Refuse(fileName, where + "Rippen",
             "muss zwischen 2 und " + std::to_string(kMaxRibs) +
                 " liegen (steht: " + std::to_string(panel.ribCount) + ").");
    return;
  }
  if (s.front() != 0)
    Refuse(fileName, where + "Stationen",
           "muss mit 0 beginnen (steht: " + GermanNumber(s.front(), 6) + ").");
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!(s[i] > s[i - 1]))
      Refuse(fileName, where + "Stationen",
             "müssen aufsteigen: " + GermanNumber(s[i], 6) + " folgt auf " +
                 GermanNumber(s[i - 1], 6) + ".");
  // The last station must equal the span within a relative 1e-9, e.g. at most 3e-7 mm off for a
  // 300 mm span; a single station is refused even when it matches.
  if (s.size() < 2 || std::abs(s.back() - panel.span) > 1e-9 * std::max(1.0, panel.span))
    Refuse(fileName, where + "Stationen",
           "muss mit der Spannweite " + GermanNumber(panel.span, 6) +
               " enden (steht: " + GermanNumber(s.back(), 6) + ").");
}

std::vector<double> LocalStations(const OuterPanel& panel) {
  if (!panel.stations.empty())
    return panel.stations;
  std::vector<double> stations;
  // Evenly spaced from 0 to the span: span 300 and 4 ribs give 0, 100, 200, 300; this needs the
  // rib count of at least 2 that CheckPanelStations demands.
  for (int i = 0; i < panel.ribCount; ++i)
    stations.push_back(panel.span * i / (panel.ribCount - 1));
  return stations;
}

} // namespace

std::vector<OuterPanel> ReadPanels(const Reader& in) {
  std::vector<OuterPanel> panels;
  for (const auto& [number, section] : OuterPanelSections(in)) {
    // Sections must run 2, 3, 4 ... in the order OuterPanelSections gives them; the first outer
    // panel is number 2 because [Rippensatz] is panel 1.
    const int expected = static_cast<int>(panels.size()) + 2;
    if (number != expected)
      throw RibSetError(in.FileName() + ": [" + section + "] folgt ohne [Feld" +
                        std::to_string(expected) + "]; das erste Feld ist [Rippensatz].");
    panels.push_back(ReadPanel(in, section));
  }
  return panels;
}

std::vector<std::string> PanelLines(const std::vector<OuterPanel>& panels) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const OuterPanel& p = panels[i];
    lines.push_back("[Feld" + std::to_string(i + 2) + "]");
    lines.push_back("Spannweite=" + FileNumber(p.span));
    lines.push_back("Randtiefe=" + FileNumber(p.tipChord));
    if (!p.tipProfile.empty())
      lines.push_back("Randprofil=" + p.tipProfile);
    lines.push_back("Pfeilung=" + FileNumber(p.sweep));
    if (p.hasWashout)
      lines.push_back("Schraenkung=" + FileNumber(p.washout));
    lines.push_back("VForm=" + FileNumber(p.dihedral));
    // Exactly one of Rippen and Stationen is written, matching what ReadRibCount accepts.
    if (p.stations.empty()) {
      lines.push_back("Rippen=" + std::to_string(p.ribCount));
    } else {
      std::string list;
      for (double s : p.stations)
        list += (list.empty() ? "" : " ") + FileNumber(s);
      lines.push_back("Stationen=" + list);
    }
    for (const std::string& line : PlanformLines(p.planform))
      lines.push_back(line);
    // Knickrippe is written only for "senkrecht", since a missing key reads back as "geneigt".
    if (p.squareBreak)
      lines.push_back("Knickrippe=senkrecht");
    lines.push_back("");
  }
  return lines;
}

void CheckPanels(const RibSetDesign& design, const std::string& fileName) {
  // Each panel's root chord is the previous panel's tip chord, starting from the first panel's
  // Randtiefe.
  double rootChord = design.tipChord;
  std::size_t ribs = StationsOf(design).size();
  for (std::size_t i = 0; i < design.panels.size(); ++i) {
    const OuterPanel& p = design.panels[i];
    const std::string where = "[Feld" + std::to_string(i + 2) + "] ";
    RequirePositive(fileName, where + "Spannweite", p.span, kMaxLength);
    RequirePositive(fileName, where + "Randtiefe", p.tipChord, kMaxChord);
    RequireWithin(fileName, where + "Pfeilung", p.sweep, -kMaxChord, kMaxChord);
    RequireWithin(fileName, where + "Schraenkung", p.washout, -45, 45);
    RequireWithin(fileName, where + "VForm", p.dihedral, -kMaxDihedral, kMaxDihedral);
    CheckPanelStations(p, fileName, where);
    CheckPlanform(p.planform, rootChord, p.tipChord, p.span,
                  fileName + ": [Feld" + std::to_string(i + 2) + "]");
    // A chord table must start at that inherited root chord, within a relative 1e-9, so the chord
    // does not jump at the break.
    if (p.planform.kind == PlanformKind::Tabelle &&
        std::abs(p.planform.chords.front().value - rootChord) > 1e-9 * std::max(1.0, rootChord))
      Refuse(fileName, where + "Tiefen",
             "muss mit der Randtiefe des Feldes davor beginnen (" + GermanNumber(rootChord, 6) +
                 " mm).");
    rootChord = p.tipChord;
    // Each outer panel adds its stations less the break rib it shares with the inner panel: 5 ribs
    // in the first panel and 4 in the next make 5 + 3 = 8.
    ribs += LocalStations(p).size() - 1;
  }
  if (ribs > static_cast<std::size_t>(kMaxRibs))
    Refuse(fileName, "[Rippensatz]",
           "der Flügel hat mehr als " + std::to_string(kMaxRibs) + " Rippen.");
}

std::vector<WingPanel> WingPanels(const RibSetDesign& design) {
  std::vector<WingPanel> wing;
  // The first panel starts at station 0 with leading edge and root washout at their defaults.
  WingPanel first;
  first.tipWashout = design.washout;
  first.ends = EndsOf(design);
  first.planform = design.planform;
  wing.push_back(first);
  for (const OuterPanel& p : design.panels) {
    const WingPanel& inner = wing.back();
    WingPanel next;
    // A panel's root lies where the inner panel ends, in station and in leading edge, so offsets
    // add up outward along the chain.
    next.from = inner.from + inner.ends.span;
    next.rootLeading =
        inner.rootLeading + LeadingEdgeAt(inner.planform, inner.ends, inner.ends.span);
    next.rootWashout = inner.tipWashout;
    next.tipWashout = p.hasWashout ? p.washout : inner.tipWashout;
    next.dihedral = p.dihedral;
    next.squareBreak = p.squareBreak;
    // The new ends start from the inner panel's tip chord, so chord is continuous across every
    // break.
    next.ends = {inner.ends.tipChord, p.tipChord, p.span, p.sweep};
    next.planform = p.planform;
    wing.push_back(next);
  }
  return wing;
}

double WingSpan(const RibSetDesign& design) {
  double span = design.span;
  for (const OuterPanel& p : design.panels)
    span += p.span;
  return span;
}

WingPlace PlaceOf(const std::vector<WingPanel>& panels, double station) {
  std::size_t i = 0;
  // A station exactly on a break stays in the inner panel: panels from 0 and 600 put station 600
  // in panel 0 at local 600, t = 1.
  while (i + 1 < panels.size() && station > panels[i + 1].from)
    ++i;
  const WingPanel& p = panels[i];
  const double local = station - p.from;
  // The first panel's figures as a single panel always had them.
  return {i, local, p.ends.span > 0 ? local / p.ends.span : 0};
}

double WingChordAt(const std::vector<WingPanel>& panels, double station) {
  const WingPlace at = PlaceOf(panels, station);
  const WingPanel& p = panels[at.panel];
  return ChordAt(p.planform, p.ends, at.local);
}

double WingLeadingEdgeAt(const std::vector<WingPanel>& panels, double station) {
  const WingPlace at = PlaceOf(panels, station);
  const WingPanel& p = panels[at.panel];
  return p.rootLeading + LeadingEdgeAt(p.planform, p.ends, at.local);
}

double WingWashoutAt(const std::vector<WingPanel>& panels, double station) {
  const WingPlace at = PlaceOf(panels, station);
  const WingPanel& p = panels[at.panel];
  // Washout varies linearly in t between the panel's root and tip values.
  return p.rootWashout + (p.tipWashout - p.rootWashout) * at.t;
}

double SparTipLeading(const std::vector<WingPanel>& panels) {
  // Uses the panel's straight sweep, not its planform's leading-edge curve.
  return panels.back().rootLeading + panels.back().ends.sweep;
}

std::vector<double> WingStations(const RibSetDesign& design) {
  std::vector<double> stations = StationsOf(design);
  double from = design.span;
  for (const OuterPanel& p : design.panels) {
    const std::vector<double> local = LocalStations(p);
    // Index 0 of each outer panel is skipped: it is the previous panel's tip, already in the list.
    for (std::size_t i = 1; i < local.size(); ++i)
      stations.push_back(from + local[i]);
    from += p.span;
  }
  return stations;
}

BreakAt BreakOf(const std::vector<WingPanel>& panels, double station) {
  // Starts at panel 1 because the first panel's root is no break; a station off every break
  // returns no dihedral and no square cut.
  for (std::size_t i = 1; i < panels.size(); ++i)
    if (std::abs(station - panels[i].from) <= 1e-9 * std::max(1.0, panels[i].from))
      return {panels[i].dihedral, panels[i].squareBreak};
  return {};
}

double BreakStretch(double dihedral) {
  // 1 / cos of half the dihedral: 20 degrees gives 1 / cos 10° ≈ 1.0154.
  return 1 / std::cos(dihedral / 2 * std::numbers::pi / 180);
}

} // namespace velkori::ribset
