// The dihedral breaks of the plan: each panel laid flat as it is built,
// the break marked across the wing, and the break rib's strip.
#include "core/NumberText.h"
#include "plan/PanelView.h"
#include "ribset/Panels.h"

#include <cmath>
#include <numbers>

namespace velkori::plan {
namespace {

// The dihedral's words stand above the rib's number (kNumberGap 2 and
// kNumberHeight 3.5 in PlanBuilder.cpp) with a gap of their own.
constexpr double kLabelAboveLeadingEdge = 8.5;
constexpr double kLabelHeight = 3.5;

} // namespace

std::vector<double> InnerBends(const geo::Path& path) {
  std::vector<double> xs;
  for (std::size_t i = 1; i + 1 < path.size(); ++i)
    xs.push_back(path[i].x);
  return xs;
}

std::vector<Break> BreaksOf(const PanelView& view) {
  std::vector<Break> breaks;
  for (std::size_t i = 1; i < view.wing.size(); ++i)
    if (view.wing[i].dihedral != 0)
      breaks.push_back({view.wing[i].from, view.wing[i].dihedral, view.wing[i].squareBreak});
  return breaks;
}

double RibStripHalfWidth(const PanelView& view, double x, double thickness) {
  const ribset::BreakAt at = ribset::BreakOf(view.wing, x);
  if (at.dihedral == 0 || at.square)
    return thickness / 2;
  return thickness / 2 / std::cos(at.dihedral / 2 * std::numbers::pi / 180);
}

void AddBreakLines(Plan& plan, const PanelView& view) {
  const Edge leading = LeadingOf(view), trailing = TrailingOf(view);
  for (const Break& at : BreaksOf(view)) {
    plan.lines.push_back({Kind::BreakLine, {{at.x, leading(at.x)}, {at.x, trailing(at.x)}}, false});
    plan.labels.push_back({Kind::BreakLine,
                           {at.x, leading(at.x) + kLabelAboveLeadingEdge},
                           kLabelHeight,
                           90,
                           Align::Start,
                           "V-Form " + GermanNumber(at.dihedral) + "°"});
  }
}

} // namespace velkori::plan
