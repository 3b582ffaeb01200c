#pragma once
// How far a contour read back from a file strays from the one it was written
// from, once the two are moved so that their boxes' corners meet (the file's
// frame differs from the model's by that shift alone).
#include "geometry/Geometry.h"

#include <algorithm>

namespace velkori::test {

inline double ContourMismatch(const geo::Path& read, const geo::Path& model) {
  const geo::Box a = geo::BoundsOf(read), b = geo::BoundsOf(model);
  const geo::Point shift{b.minX - a.minX, b.minY - a.minY};
  double worst = 0;
  for (geo::Point p : read)
    worst = std::max(worst, geo::DistanceToPath(p + shift, model, true));
  for (geo::Point p : model)
    worst = std::max(worst, geo::DistanceToPath(p - shift, read, true));
  return worst;
}

} // namespace velkori::test
