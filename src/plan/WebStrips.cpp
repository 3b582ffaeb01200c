// The shear webs of the plan: each part where it is glued, on the spars'
// face between its two ribs.
#include "plan/PanelView.h"
#include "ribset/Planking.h"

#include <algorithm>

namespace velkori::plan {
namespace {

std::size_t IndexOf(const ribset::RibSetDesign& design, int sparNumber) {
  return std::size_t(ribset::SparNamed(design.spars, sparNumber) - design.spars.data());
}

const ribset::Web* WebNumbered(const ribset::RibSetDesign& design, int number) {
  for (const ribset::Web& web : design.webs)
    if (web.number == number)
      return &web;
  return nullptr;
}

const ribset::Rib* RibNumbered(const std::vector<ribset::Rib>& ribs, int number) {
  for (const ribset::Rib& rib : ribs)
    if (rib.number == number)
      return &rib;
  return nullptr;
}

// The face the web is glued to: y up, so the foremost front wall is the
// highest, the rearmost rear wall the lowest.
Edge FaceOf(const ribset::Web& web, const PanelView& view, const ribset::RibSetDesign& design) {
  const std::size_t top = IndexOf(design, web.topSpar), bottom = IndexOf(design, web.bottomSpar);
  const geo::Path& topFront = view.sparFronts[top];
  const geo::Path& bottomFront = view.sparFronts[bottom];
  if (web.front)
    return [&topFront, &bottomFront](double x) {
      return std::max(EdgeAt(topFront, x), EdgeAt(bottomFront, x));
    };
  const double topWidth = design.spars[top].width, bottomWidth = design.spars[bottom].width;
  return [&topFront, &bottomFront, topWidth, bottomWidth](double x) {
    return std::min(EdgeAt(topFront, x) - topWidth, EdgeAt(bottomFront, x) - bottomWidth);
  };
}

} // namespace

void AddWebStrips(Plan& plan, const PanelView& view, const ribset::RibSet& set) {
  const ribset::RibSetDesign& design = set.design;
  for (const ribset::WebPart& part : set.webs) {
    const ribset::Web* web = WebNumbered(design, part.web);
    const ribset::Rib* inner = RibNumbered(set.ribs, part.inner);
    if (web == nullptr || inner == nullptr)
      continue;
    const Edge face = FaceOf(*web, view, design);
    // The web stands on the face and reaches away from the spars: forward
    // of a front face, back of a rear one.
    const Edge outside = Shifted(face, web->front ? web->thickness : -web->thickness);
    std::vector<double> bends = InnerBends(view.sparFronts[IndexOf(design, web->topSpar)]);
    const std::vector<double> more = InnerBends(view.sparFronts[IndexOf(design, web->bottomSpar)]);
    bends.insert(bends.end(), more.begin(), more.end());
    const double from = RootX(view) + inner->station + design.ribThickness / 2;
    plan.lines.push_back(
        {Kind::Web, StripBetween(outside, face, bends, from, from + part.length), true});
  }
}

} // namespace velkori::plan
