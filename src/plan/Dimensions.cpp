// The stations dimensioned from the root, below the trailing edge.
#include "core/NumberText.h"
#include "plan/EdgeLine.h"
#include "plan/PanelView.h"

#include <algorithm>

namespace velkori::plan {
namespace {

constexpr double kBelowTrailingEdge = 15; // the dimension line under the lowest trailing edge
constexpr double kGap = 2;                // between a line's end and what it points at
constexpr double kOvershoot = 2;          // station lines cross the dimension line by this
constexpr double kTextHeight = 3;

} // namespace

void AddStationDimensions(Plan& plan, const PanelView& view, const std::vector<ribset::Rib>& ribs) {
  double lowest = view.trailing.front().y;
  for (geo::Point p : view.trailing)
    lowest = std::min(lowest, p.y);
  const double lineY = lowest - kBelowTrailingEdge;
  plan.lines.push_back({Kind::Dimension, {{RootX(view), lineY}, {TipX(view), lineY}}, false});
  const Edge trailing = TrailingOf(view);
  for (const ribset::Rib& rib : ribs) {
    const double x = RootX(view) + rib.station;
    plan.lines.push_back(
        {Kind::Dimension, {{x, trailing(x) - kGap}, {x, lineY - kOvershoot}}, false});
    plan.labels.push_back({Kind::Dimension,
                           {x, lineY - kOvershoot - kGap},
                           kTextHeight,
                           90,
                           Align::End,
                           GermanNumber(rib.station)});
  }
}

} // namespace velkori::plan
