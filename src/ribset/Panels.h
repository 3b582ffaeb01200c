#pragma once
// A wing of several panels: [Rippensatz] is the first, from the root;
// [Feld2], [Feld3], ... follow outward, each from the previous tip to its
// own. Stations run from the root along each panel, as laid flat.
#include "ribset/Planform.h"

#include <string>
#include <vector>

namespace velkori::ribset {

class Reader;
struct RibSetDesign;

struct OuterPanel {
  double span = 0;              // Spannweite
  double tipChord = 0;          // Randtiefe
  std::string tipProfile;       // Randprofil; empty: the previous panel's
  double sweep = 0;             // Pfeilung: tip leading edge behind this panel's root's
  double washout = 0;           // Schraenkung at this tip, from the wing root
  bool hasWashout = false;      // missing: the previous tip's, no further twist
  double dihedral = 0;          // VForm: degrees at the break to the previous panel
  int ribCount = 2;             // Rippen within the panel, the break rib included
  std::vector<double> stations; // Stationen within the panel, from its root
  Planform planform;            // Grundriss and its keys
  bool squareBreak = false;     // Knickrippe=senkrecht: the break rib square to the inner panel
};

// [Feld2], [Feld3], ... in order; raises RibSetError for a gap, [Feld1] or
// a bad key.
std::vector<OuterPanel> ReadPanels(const Reader& in);
std::vector<std::string> PanelLines(const std::vector<OuterPanel>& panels);
void CheckPanels(const RibSetDesign& design, const std::string& fileName);

// One panel of the wing with its root taken from the panel inside it.
struct WingPanel {
  double from = 0;        // station of its root
  double rootLeading = 0; // its root's leading edge behind the wing root's
  double rootWashout = 0;
  double tipWashout = 0;
  double dihedral = 0; // at its root's break (0 for the first)
  bool squareBreak = false;
  PanelEnds ends;
  Planform planform;
};

std::vector<WingPanel> WingPanels(const RibSetDesign& design);

// The whole wing's span, every panel laid flat.
double WingSpan(const RibSetDesign& design);

// Which panel a station lies in (a break belongs to the inner panel) and
// how far along it.
struct WingPlace {
  std::size_t panel = 0;
  double local = 0; // mm from the panel's root
  double t = 0;     // local / the panel's span
};
WingPlace PlaceOf(const std::vector<WingPanel>& panels, double station);

double WingChordAt(const std::vector<WingPanel>& panels, double station);
// mm behind the wing root's leading edge, in the wing laid flat.
double WingLeadingEdgeAt(const std::vector<WingPanel>& panels, double station);
double WingWashoutAt(const std::vector<WingPanel>& panels, double station);

// Where spars without Abstaende end: Pfeilung behind the last panel's root,
// whatever a table's Nasenlinie does there.
double SparTipLeading(const std::vector<WingPanel>& panels);

// The stations of every rib through the wing, each break once.
std::vector<double> WingStations(const RibSetDesign& design);

// The break a rib stands on: the dihedral there (0 for none) and whether it
// is cut square to the inner panel.
struct BreakAt {
  double dihedral = 0;
  bool square = false;
};
BreakAt BreakOf(const std::vector<WingPanel>& panels, double station);

// A break rib standing in the plane halving the two panels' angle is this
// much higher than one square to either.
double BreakStretch(double dihedral);

} // namespace velkori::ribset
