#pragma once
// The building plan: the wing seen from above at 1:1, in millimetres, as the
// builder pins it to the board. x runs along the span (the right half
// toward +x from the root at 0), y up the page: the root's leading edge at
// y = 0, the trailing edge below it. What each line shows is its kind, so
// that writers and pages can draw it as they like and tests can find it.
#include "geometry/Geometry.h"

#include <string>
#include <vector>

namespace velkori::plan {

enum class Kind {
  LeadingEdge,  // root to tip
  TrailingEdge, // root to tip
  NoseStock,    // the leading-edge stock's strip ([Nasenleiste] Breite)
  TailStock,    // the trailing-edge stock's strip ([Endleiste] Breite)
  Rib,          // a rib's strip, Rippendicke wide, centred on its station
  Spar,         // a spar's strip, its width wide
  Planked,      // a planked stretch (D-box): its outline and its hatching
  BreakLine,    // across the wing at a dihedral break, labelled with the dihedral
  Web,          // a shear web's strip, its thickness wide, on a spar's face between two ribs
  Hinge,        // a control surface's hinge line, Von to Bis
  Tab,          // a building tab's place on a rib's strip
  Dimension,    // the stations measured from the root
  Title,        // the set's title and the scale
};

struct Line {
  Kind kind = Kind::Rib;
  geo::Path points;
  bool closed = false;
};

// Where a label stands: at is the start, middle or end of its text along
// the baseline, and half its capitals' height above the baseline.
enum class Align { Start, Middle, End };

struct Label {
  Kind kind = Kind::Title;
  geo::Point at;
  double height = 3.5; // capitals, mm
  double angle = 0;    // degrees, counter-clockwise: 90 reads upward
  Align align = Align::Middle;
  std::string text; // UTF-8
};

struct Plan {
  std::vector<Line> lines;
  std::vector<Label> labels;
};

} // namespace velkori::plan
