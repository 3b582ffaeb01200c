#pragma once
// Both surfaces read off together at every chord position either has.
#include "geometry/Geometry.h"

#include <functional>

namespace velkori::airfoil {

// Calls visit(x, upper, lower) for each x of either surface, in rising x,
// each surface joined by straight lines between its points.
void WalkSurfaces(const geo::Path& upper, const geo::Path& lower,
                  const std::function<void(double x, double upper, double lower)>& visit);

} // namespace velkori::airfoil
