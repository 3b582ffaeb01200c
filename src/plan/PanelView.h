#pragma once
// The parts the plan builder shares among its files: the panel from above
// as the plan lays it (y up, leading edge on top) and the parts drawn over it.
#include "plan/EdgeLine.h"
#include "plan/Plan.h"
#include "ribset/Planform.h"
#include "ribset/Rib.h"
#include "ribset/RibSetFile.h"

#include <vector>

namespace velkori::plan {

struct PanelView {
  // The edges as drawn, root to tip, y = 0 at the root's leading edge: a
  // trapezoid's ends, else every millimetre and every station of a table.
  geo::Path leading;
  geo::Path trailing;
  std::vector<double> bends;         // x where an edge curves or breaks, root and tip left out
  std::vector<geo::Path> sparFronts; // each spar's front wall, root to tip, in the set's order
  ribset::Planform planform;
  ribset::PanelEnds ends;
};

// The set's top view (ribset/TopView.h) turned to the plan's y.
PanelView PanelViewOf(const ribset::RibSetDesign& design);

// The x of the root and of the tip.
double RootX(const PanelView& view);
double TipX(const PanelView& view);

// The edges at x: the planform's own figures on the panel, carried on
// straight beyond the root and the tip (where a rib strip reaches half its
// thickness past them).
Edge LeadingOf(const PanelView& view);
Edge TrailingOf(const PanelView& view);

// Each planked stretch of either side outlined and hatched: the top's
// rising toward the tip, the bottom's falling (a mirrored half mirrors
// them too), so that a box planked on both sides shows both.
void AddPlankedStretches(Plan& plan, const PanelView& view, const ribset::RibSetDesign& design);

// A dimension line below the trailing edge from the root to the tip; at
// every rib a line down from the trailing edge to it and the station in mm
// below it, written upward.
void AddStationDimensions(Plan& plan, const PanelView& view, const std::vector<ribset::Rib>& ribs);

} // namespace velkori::plan
