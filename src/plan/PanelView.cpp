#include "plan/PanelView.h"

#include "ribset/TopView.h"

#include <algorithm>
#include <cmath>

namespace velkori::plan {
namespace {

// A curved edge drawn through a point every millimetre lies within a few
// micrometres of its curve at the curvature a model wing's tip has.
constexpr double kCurveStep = 1;

geo::Path Upward(geo::Path path) {
  for (geo::Point& p : path)
    p.y = -p.y;
  return path;
}

// Where the edges are drawn: the top view's stations (the panels' ends
// and a table's stations among them) and, over a panel whose edges curve,
// every millimetre between. A straight panel needs no more than its ends,
// so that its rib strips keep their four corners.
std::vector<double> DrawnStations(const ribset::TopView& top,
                                  const std::vector<ribset::WingPanel>& wing) {
  std::vector<double> xs;
  for (geo::Point p : top.leadingEdge)
    xs.push_back(p.x);
  for (const ribset::WingPanel& panel : wing) {
    if (panel.planform.kind == ribset::PlanformKind::Trapez)
      continue;
    const double end = panel.from + panel.ends.span;
    for (double x = std::floor(panel.from) + kCurveStep; x < end; x += kCurveStep)
      xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

Edge Exact(const PanelView& view, bool trailing) {
  return [&view, trailing](double x) {
    const geo::Path& drawn = trailing ? view.trailing : view.leading;
    if (x < RootX(view) || x > TipX(view))
      return EdgeAt(drawn, x);
    const double leading = ribset::WingLeadingEdgeAt(view.wing, x);
    return -(trailing ? leading + ribset::WingChordAt(view.wing, x) : leading);
  };
}

} // namespace

PanelView PanelViewOf(const ribset::RibSetDesign& design) {
  const ribset::TopView top = ribset::TopViewOf(design);
  PanelView view;
  view.wing = ribset::WingPanels(design);
  const std::vector<double> xs = DrawnStations(top, view.wing);
  view.bends.assign(xs.begin() + 1, xs.end() - 1);
  for (double x : xs) {
    const double leading = ribset::WingLeadingEdgeAt(view.wing, x);
    view.leading.push_back({x, -leading});
    view.trailing.push_back({x, -(leading + ribset::WingChordAt(view.wing, x))});
  }
  for (const geo::Path& spar : top.spars)
    view.sparFronts.push_back(Upward(spar));
  return view;
}

double RootX(const PanelView& view) {
  return view.leading.front().x;
}

double TipX(const PanelView& view) {
  return view.leading.back().x;
}

Edge LeadingOf(const PanelView& view) {
  return Exact(view, false);
}

Edge TrailingOf(const PanelView& view) {
  return Exact(view, true);
}

} // namespace velkori::plan
