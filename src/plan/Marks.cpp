// The control surfaces' hinge lines and the building tabs' places.
#include "plan/PanelView.h"
#include "ribset/ControlSurfaces.h"
#include "ribset/Tabs.h"

namespace velkori::plan {
namespace {

// A tab's mark reaches this far past either side of its rib's strip, so
// that it shows beside the strip's own lines.
constexpr double kTabReach = 1.5;

} // namespace

void AddHingeLines(Plan& plan, const ribset::RibSetDesign& design) {
  for (const ribset::ControlSurface& surface : design.controlSurfaces)
    plan.lines.push_back({Kind::Hinge,
                          {{surface.from, -ribset::HingeAt(surface, design, surface.from)},
                           {surface.to, -ribset::HingeAt(surface, design, surface.to)}},
                          false});
}

void AddTabMarks(Plan& plan, const PanelView& view, const ribset::RibSet& set) {
  const Edge leading = LeadingOf(view), trailing = TrailingOf(view);
  for (const ribset::Rib& rib : set.ribs) {
    const double x = RootX(view) + rib.station;
    const double reach = RibStripHalfWidth(view, x, set.design.ribThickness) + kTabReach;
    // A share of the rib's chord (its frame turned by the washout) is the
    // same share of the chord in the plan.
    const auto planY = [&](double ribX) {
      const double share = ribset::TabPercent(rib, ribX) / 100;
      return leading(x) + (trailing(x) - leading(x)) * share;
    };
    for (const geo::Polygon& tab : rib.tabs) {
      const geo::Box box = geo::BoundsOf(tab.outer);
      const double front = planY(box.minX), back = planY(box.maxX);
      plan.lines.push_back(
          {Kind::Tab,
           {{x - reach, front}, {x + reach, front}, {x + reach, back}, {x - reach, back}},
           true});
    }
  }
}

} // namespace velkori::plan
