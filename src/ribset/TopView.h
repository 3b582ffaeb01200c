#pragma once
// The panel seen from above, in mm: x along the span from the root, y along
// the chord, 0 at the root's leading edge and growing toward the trailing
// edge. What the dialog draws: edges, rib lines, spars, the building tabs'
// positions, the control surfaces' hinge lines and the planked stretches.
#include "geometry/Geometry.h"
#include "ribset/RibSetFile.h"

namespace velkori::ribset {

struct TopView {
  geo::Path leadingEdge;  // root to tip
  geo::Path trailingEdge; // root to tip
  geo::Paths ribs;        // one line a rib, leading to trailing edge
  geo::Paths spars;       // each spar's front wall, root to tip
  geo::Paths tabs;        // each [Helling] position along the span, root to tip
  geo::Paths hinges;      // each control surface's hinge, Von to Bis
  // Each planked stretch (BeplanktOben/Unten) as a closed area; none for a
  // side planked over the whole chord.
  geo::Paths plankedTop;
  geo::Paths plankedBottom;
  // Each shear web ([StegN]) as a closed strip of its thickness ahead of its
  // two spars' foremost front wall or behind their rearmost rear wall, from
  // Von to Bis.
  geo::Paths webs;
};

TopView TopViewOf(const RibSetDesign& design);

} // namespace velkori::ribset
