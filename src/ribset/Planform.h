#pragma once
// The panel's shape seen from above ([Rippensatz] Grundriss): the chord and
// the leading edge's place at every station. "trapez" runs both straight
// from root to tip; "elliptisch" lets the chord follow an ellipse and keeps
// one line along the span straight; "tabelle" takes the chord (and, where
// given, the leading edge) at stations and runs straight between them.
#include <string>
#include <vector>

namespace velkori::ribset {

class Reader;

enum class PlanformKind { Trapez, Elliptisch, Tabelle };

struct StationValue {
  double station = 0; // mm from the root
  double value = 0;   // mm
};

struct Planform {
  PlanformKind kind = PlanformKind::Trapez;
  double straightLine = 25;              // GeradeLinie: % of the chord kept straight
  std::vector<StationValue> chords;      // Tiefen
  std::vector<StationValue> leadingEdge; // Nasenlinie; empty: straight from root to tip
};

// "0:200 150:195,5": the station:value pairs of key in section (Tiefen,
// Nasenlinie), at least two. Raises RibSetError naming the key.
std::vector<StationValue> ParseStationValues(const Reader& in, const std::string& section,
                                             const std::string& key, const std::string& text);
// As the file writes them.
std::string StationValuesText(const std::vector<StationValue>& pairs);

// The planform keys of section. Raises RibSetError.
Planform ReadPlanform(const Reader& in, const std::string& section);

// The chords at the table's ends, for a set whose Wurzeltiefe and Randtiefe
// the table gives.
double TableChordAt(const std::vector<StationValue>& table, double station);

// Range checks that need the panel; where is "FILE: [Rippensatz]".
void CheckPlanform(const Planform& planform, double rootChord, double tipChord, double span,
                   const std::string& where);

// The keys as a file writes them; none for the default trapezoid.
std::vector<std::string> PlanformLines(const Planform& planform);

// What a station needs of the panel's ends.
struct PanelEnds {
  double rootChord = 0;
  double tipChord = 0;
  double span = 0;
  double sweep = 0; // the tip's leading edge behind the root's
};

double ChordAt(const Planform& planform, const PanelEnds& ends, double station);
// mm behind the root's leading edge.
double LeadingEdgeAt(const Planform& planform, const PanelEnds& ends, double station);

} // namespace velkori::ribset
