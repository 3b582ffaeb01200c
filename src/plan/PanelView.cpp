#include "plan/PanelView.h"

#include "ribset/TopView.h"

namespace velkori::plan {
namespace {

geo::Path Upward(geo::Path path) {
  for (geo::Point& p : path)
    p.y = -p.y;
  return path;
}

} // namespace

PanelView PanelViewOf(const ribset::RibSetDesign& design) {
  const ribset::TopView top = ribset::TopViewOf(design);
  PanelView view{Upward(top.leadingEdge), Upward(top.trailingEdge), {}};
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

} // namespace velkori::plan
