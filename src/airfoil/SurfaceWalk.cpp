/*
 * Gathers the x of every point on both surfaces, sorted and with each value once, and asks each
 * surface's cursor for its height there. This way visit sees both surfaces at the same x.
 */
#include "airfoil/SurfaceWalk.h"

#include "geometry/Resample.h"

#include <algorithm>

namespace velkori::airfoil {

void WalkSurfaces(const geo::Path& upper, const geo::Path& lower,
                  const std::function<void(double x, double upper, double lower)>& visit) {
  std::vector<double> xs;
  xs.reserve(upper.size() + lower.size());
  for (const geo::Path* surface : {&upper, &lower})
    for (geo::Point p : *surface)
      xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  // unique removes only neighbours, so the sort before it is what makes each x appear once.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  geo::SurfaceCursor onUpper(upper), onLower(lower);
  for (double x : xs)
    visit(x, onUpper.At(x), onLower.At(x));
}

} // namespace velkori::airfoil
