// The planked stretches (D-box) of the plan.
#include "plan/EdgeLine.h"
#include "plan/PanelView.h"
#include "ribset/Planking.h"

#include "geometry/Clip.h"

#include <algorithm>
#include <cmath>

namespace velkori::plan {
namespace {

// Hatching 10 mm apart: close enough to read as a surface, open enough to
// leave the ribs beneath it plain.
constexpr double kHatchSpacing = 10;

// Where one end of a stretch lies along the span: a percentage of the
// local chord, or a spar's front wall (a start) or rear wall (an end).
Edge EndLine(const ribset::StretchEnd& end, bool start, const PanelView& view,
             const ribset::RibSetDesign& design) {
  if (const ribset::Spar* spar = ribset::SparNamed(design.spars, end.spar)) {
    const geo::Path& front = view.sparFronts[std::size_t(spar - design.spars.data())];
    const double behind = start ? 0 : spar->width;
    return [&front, behind](double x) { return EdgeAt(front, x) - behind; };
  }
  const Edge leading = LeadingOf(view), trailing = TrailingOf(view);
  const double share = end.percent / 100;
  return [leading, trailing, share](double x) {
    return leading(x) + (trailing(x) - leading(x)) * share;
  };
}

// Lines at 45°, rising (slope +1) or falling, clipped to the ring; their
// phase fixed at the origin, so that the halves of a plan match.
geo::Paths Hatching(const geo::Path& ring, double slope) {
  const geo::Box box = geo::BoundsOf(ring);
  const double step = kHatchSpacing * std::sqrt(2.0);
  // Each line is y = slope·x + c over the box's width.
  const double low = std::min(box.minY - slope * box.minX, box.minY - slope * box.maxX);
  const double high = std::max(box.maxY - slope * box.minX, box.maxY - slope * box.maxX);
  geo::Paths lines;
  for (double k = std::ceil(low / step); k * step <= high; ++k) {
    const double c = k * step;
    lines.push_back({{box.minX, slope * box.minX + c}, {box.maxX, slope * box.maxX + c}});
  }
  geo::Polygon area{ring, {}};
  if (geo::SignedArea(area.outer) < 0)
    std::reverse(area.outer.begin(), area.outer.end());
  return geo::ClipOpenPaths(lines, {area}, true);
}

void AddSide(Plan& plan, const PanelView& view, const ribset::RibSetDesign& design,
             const ribset::Stretches& stretches, double slope) {
  if (!stretches)
    return;
  for (const ribset::Stretch& stretch : *stretches) {
    const geo::Path ring =
        StripBetween(EndLine(stretch.from, true, view, design),
                     EndLine(stretch.to, false, view, design), view.bends, RootX(view), TipX(view));
    plan.lines.push_back({Kind::Planked, ring, true});
    for (geo::Path& line : Hatching(ring, slope))
      plan.lines.push_back({Kind::Planked, std::move(line), false});
  }
}

} // namespace

void AddPlankedStretches(Plan& plan, const PanelView& view, const ribset::RibSetDesign& design) {
  AddSide(plan, view, design, design.plankedTop, 1);
  AddSide(plan, view, design, design.plankedBottom, -1);
}

} // namespace velkori::plan
