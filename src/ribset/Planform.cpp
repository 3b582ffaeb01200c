/*
 * Reads, checks, writes back and evaluates a panel's planform. Trapez runs chord and leading edge
 * straight from root to tip. Elliptisch puts the chord on an ellipse that passes through both end
 * chords, with the leading edge hung from a straight line at GeradeLinie percent of the chord.
 * Tabelle interpolates chord, and optionally leading edge, linearly between station:value pairs.
 * ReadPlanform only parses, because the root chord and span that CheckPlanform needs come from the
 * surrounding panel; ChordAt and LeadingEdgeAt evaluate the checked planform against a panel's
 * PanelEnds.
 */
#include "ribset/Planform.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"

#include <algorithm>
#include <cmath>

namespace velkori::ribset {
namespace {

PlanformKind ParseKind(const Reader& in, const std::string& section) {
  // A missing Grundriss means trapez; names are matched regardless of ASCII case.
  const std::string text = in.Text(section, "Grundriss").value_or("trapez");
  for (const auto& [name, kind] : {std::pair{"trapez", PlanformKind::Trapez},
                                   std::pair{"elliptisch", PlanformKind::Elliptisch},
                                   std::pair{"tabelle", PlanformKind::Tabelle}})
    if (SameIgnoringCase(text, name))
      return kind;
  throw RibSetError(in.Where(section, "Grundriss") + ": „" + text +
                    "“ ist weder „trapez“ noch „elliptisch“ noch „tabelle“.");
}

// Stations from 0 to the span, rising; values within low..high.
void CheckTable(const std::vector<StationValue>& table, double span, double low, double high,
                const std::string& where) {
  // front() needs at least one pair, which ParseStationValues guarantees by asking for two.
  if (table.front().station != 0)
    throw RibSetError(where + ": die erste Station muss 0 sein (steht: " +
                      GermanNumber(table.front().station, 6) + ").");
  for (std::size_t i = 1; i < table.size(); ++i)
    if (!(table[i].station > table[i - 1].station))
      throw RibSetError(where +
                        ": die Stationen müssen aufsteigen: " + GermanNumber(table[i].station, 6) +
                        " folgt auf " + GermanNumber(table[i - 1].station, 6) + ".");
  if (std::abs(table.back().station - span) > 1e-9 * std::max(1.0, span))
    throw RibSetError(where + ": die letzte Station muss die Spannweite " + GermanNumber(span, 6) +
                      " sein (steht: " + GermanNumber(table.back().station, 6) + ").");
  for (const StationValue& p : table)
    if (!(p.value >= low && p.value <= high))
      throw RibSetError(where + ": " + GermanNumber(p.value, 6) + " bei Station " +
                        GermanNumber(p.station, 6) + " liegt nicht zwischen " +
                        GermanNumber(low, 6) + " und " + GermanNumber(high, 6) + ".");
}

double Interpolated(const std::vector<StationValue>& table, double station) {
  // upper_bound finds the first station strictly beyond the query, so an exact match on a middle
  // station yields its own value.
  const auto after =
      std::upper_bound(table.begin(), table.end(), station,
                       [](double s, const StationValue& p) { return s < p.station; });
  // Outside the table the value is held at the end values rather than extrapolated.
  if (after == table.begin())
    return table.front().value;
  if (after == table.end())
    return table.back().value;
  const StationValue& a = *(after - 1);
  const StationValue& b = *after;
  // Linear between neighbours: pairs 0:200 and 300:150 give 175 at station 150.
  return a.value + (b.value - a.value) * (station - a.station) / (b.station - a.station);
}

// The half-span of the ellipse whose chord falls from the root's to the
// tip's over the panel: c(s) = c0·√(1 − (s/S)²), c(span) = tip chord.
double EllipseReach(const PanelEnds& ends) {
  // Solving c0·√(1 − (span/S)²) = tip chord for S: root 200, tip 120, span 400 give a ratio of
  // 0.6, a root of 0.8 and a reach of 500; it needs a tip chord under the root chord, which
  // CheckPlanform demands.
  const double ratio = ends.tipChord / ends.rootChord;
  return ends.span / std::sqrt(1 - ratio * ratio);
}

} // namespace

std::vector<StationValue> ParseStationValues(const Reader& in, const std::string& section,
                                             const std::string& key, const std::string& text) {
  std::vector<StationValue> pairs;
  for (const std::string& item : ListItems(text)) {
    const std::size_t colon = item.find(':');
    // Each item needs exactly one colon; a missing or second colon is refused.
    if (colon == std::string::npos || item.find(':', colon + 1) != std::string::npos)
      throw RibSetError(in.Where(section, key) + ": „" + item +
                        "“ ist kein Paar Station:Wert (etwa 150:195).");
    pairs.push_back({in.ToNumber(section, key, item.substr(0, colon)),
                     in.ToNumber(section, key, item.substr(colon + 1))});
  }
  // Two pairs are the least that can cover root and tip.
  if (pairs.size() < 2)
    throw RibSetError(in.Where(section, key) +
                      " braucht mindestens zwei Paare, an der Wurzel und am Rand.");
  return pairs;
}

std::string StationValuesText(const std::vector<StationValue>& pairs) {
  std::string text;
  for (const StationValue& p : pairs)
    text += (text.empty() ? "" : " ") + FileNumber(p.station) + ":" + FileNumber(p.value);
  return text;
}

Planform ReadPlanform(const Reader& in, const std::string& section) {
  Planform planform;
  planform.kind = ParseKind(in, section);
  // GeradeLinie defaults to whatever Planform starts with.
  planform.straightLine = in.Number(section, "GeradeLinie", planform.straightLine);
  if (const auto chords = in.Text(section, "Tiefen"))
    planform.chords = ParseStationValues(in, section, "Tiefen", *chords);
  if (const auto nose = in.Text(section, "Nasenlinie"))
    planform.leadingEdge = ParseStationValues(in, section, "Nasenlinie", *nose);
  const bool table = planform.kind == PlanformKind::Tabelle;
  if (table && planform.chords.empty())
    throw RibSetError(in.Where(section, "Tiefen") + " fehlt zum Grundriss „tabelle“.");
  // A table key beside another planform would be silently unused.
  for (const char* key : {"Tiefen", "Nasenlinie"})
    if (!table && in.Text(section, key))
      throw RibSetError(in.Where(section, key) + " gilt nur für den Grundriss „tabelle“.");
  // GeradeLinie is refused on any planform but elliptisch, since only that one uses it.
  if (planform.kind != PlanformKind::Elliptisch && in.Text(section, "GeradeLinie"))
    throw RibSetError(in.Where(section, "GeradeLinie") +
                      " gilt nur für den Grundriss „elliptisch“.");
  return planform;
}

double TableChordAt(const std::vector<StationValue>& table, double station) {
  return Interpolated(table, station);
}

void CheckPlanform(const Planform& planform, double rootChord, double tipChord, double span,
                   const std::string& where) {
  switch (planform.kind) {
  // A trapez has nothing of its own to check; its chords and span are checked as panel keys.
  case PlanformKind::Trapez: return;
  case PlanformKind::Elliptisch:
    if (!(tipChord < rootChord))
      throw RibSetError(where +
                        " Randtiefe: ein elliptischer Grundriss braucht eine "
                        "Randtiefe unter der Wurzeltiefe (" +
                        GermanNumber(tipChord, 6) + " ≥ " + GermanNumber(rootChord, 6) + ").");
    if (!(planform.straightLine >= 0 && planform.straightLine <= 100))
      throw RibSetError(where + " GeradeLinie: muss zwischen 0 und 100 liegen (steht: " +
                        GermanNumber(planform.straightLine, 6) + ").");
    return;
  case PlanformKind::Tabelle:
    // Chords must be at least 1e-3 mm, and the stations must cover exactly 0 to the span.
    CheckTable(planform.chords, span, 1e-3, kMaxChord, where + " Tiefen");
    if (!planform.leadingEdge.empty())
      CheckTable(planform.leadingEdge, span, -kMaxChord, kMaxChord, where + " Nasenlinie");
    return;
  }
}

std::vector<std::string> PlanformLines(const Planform& planform) {
  switch (planform.kind) {
  // Trapez writes no lines, since a missing Grundriss reads back as trapez.
  case PlanformKind::Trapez: return {};
  case PlanformKind::Elliptisch:
    return {"Grundriss=elliptisch", "GeradeLinie=" + FileNumber(planform.straightLine)};
  case PlanformKind::Tabelle: {
    std::vector<std::string> lines{"Grundriss=tabelle",
                                   "Tiefen=" + StationValuesText(planform.chords)};
    if (!planform.leadingEdge.empty())
      lines.push_back("Nasenlinie=" + StationValuesText(planform.leadingEdge));
    return lines;
  }
  }
  return {};
}

double ChordAt(const Planform& planform, const PanelEnds& ends, double station) {
  switch (planform.kind) {
  case PlanformKind::Elliptisch: {
    const double u = station / EllipseReach(ends);
    // Continuing the example, station 400 gives u = 0.8 and a chord of 200 · 0.6 = 120, the tip
    // chord; max(0, ...) keeps the root real past the reach.
    return ends.rootChord * std::sqrt(std::max(0.0, 1 - u * u));
  }
  case PlanformKind::Tabelle: return Interpolated(planform.chords, station);
  case PlanformKind::Trapez: break;
  }
  // Straight from root to tip chord; a zero span yields the root chord.
  const double t = ends.span > 0 ? station / ends.span : 0;
  return ends.rootChord + (ends.tipChord - ends.rootChord) * t;
}

double LeadingEdgeAt(const Planform& planform, const PanelEnds& ends, double station) {
  const double t = ends.span > 0 ? station / ends.span : 0;
  if (planform.kind == PlanformKind::Elliptisch) {
    // The line at p of the chord runs straight from the root's (p·c0) to
    // the tip's (Pfeilung + p·c_tip); the leading edge lies p·c ahead of it.
    const double p = planform.straightLine / 100;
    const double line =
        p * ends.rootChord + (ends.sweep + p * ends.tipChord - p * ends.rootChord) * t;
    // At the root line and chord share p·c0 and cancel to 0; at the tip the p·c_tip terms cancel
    // and leave Pfeilung, so both ends match a straight panel's.
    return line - p * ChordAt(planform, ends, station);
  }
  if (planform.kind == PlanformKind::Tabelle && !planform.leadingEdge.empty())
    return Interpolated(planform.leadingEdge, station);
  // Trapez, and a table without Nasenlinie, move the leading edge linearly from 0 at the root to
  // Pfeilung at the tip.
  return ends.sweep * t;
}

} // namespace velkori::ribset
