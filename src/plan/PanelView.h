#pragma once
// The parts the plan builder shares among its files: the panel from above
// as the plan lays it (y up, leading edge on top) and the parts drawn over it.
#include "plan/EdgeLine.h"
#include "plan/Plan.h"
#include "ribset/Planform.h"
#include "ribset/Rib.h"
#include "ribset/RibSet.h"
#include "ribset/RibSetFile.h"

#include <vector>

namespace velkori::plan {

struct PanelView {
  // The edges as drawn, root to tip, y = 0 at the root's leading edge: a
  // trapezoid's ends, else every millimetre and every station of a table.
  geo::Path leading;
  geo::Path trailing;
  std::vector<double> bends;           // x where an edge curves or breaks, root and tip left out
  std::vector<geo::Path> sparFronts;   // each spar's front wall, root to tip, in the set's order
  std::vector<ribset::WingPanel> wing; // every panel, laid flat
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

// The x where a path turns, its ends left out: where a strip along it
// needs a corner (a spar placed by Abstaende bends at each break).
std::vector<double> InnerBends(const geo::Path& path);

// A dihedral break: a panel's root past the first whose VForm is not 0.
struct Break {
  double x = 0;
  double dihedral = 0; // degrees
  bool square = false; // Knickrippe=senkrecht
};
std::vector<Break> BreaksOf(const PanelView& view);

// Half the width of the strip a rib at x covers on the board, each panel
// laid flat. The break line runs along the chord, and a break rib leans
// about it, not across the plan: standing in the plane halving the
// dihedral it leans by half of it toward either panel, so its foot is
// thickness / cos(VForm/2) wide about the break; kept square to the inner
// panel it is thickness wide like every other rib.
double RibStripHalfWidth(const PanelView& view, double x, double thickness);

// At each dihedral break a line across the wing from the leading to the
// trailing edge, and "V-Form 4°" over the rib's number, written upward
// (its figure rounded as the break rib's own label rounds it).
void AddBreakLines(Plan& plan, const PanelView& view);

// Each web part as a strip of its thickness, as long as the part, against
// the spars' front face (the foremost of its two spars' front walls) or
// their rear face (the rearmost rear wall) from the inner rib's side on.
void AddWebStrips(Plan& plan, const PanelView& view, const ribset::RibSet& set);

// Each control surface's hinge line, straight from Von to Bis as the
// ribs are split at it.
void AddHingeLines(Plan& plan, const ribset::RibSetDesign& design);

// Each building tab where the rib got it (after any move off a notch, a
// hole or the split) as a mark across the rib's strip, as long along the
// chord as the tab is wide.
void AddTabMarks(Plan& plan, const PanelView& view, const ribset::RibSet& set);

} // namespace velkori::plan
