#include "ribset/Kerf.h"

#include "geometry/Clip.h"

namespace velkori::ribset {

geo::Polygons KerfPath(const geo::Polygons& contour, double kerf) {
  if (kerf <= 0)
    return contour;
  // Clipper's round join only rounds convex corners; at a concave corner the
  // two offset edges meet at their intersection, which keeps it sharp.
  return geo::Offset(contour, kerf / 2, {geo::JoinType::Round, 2.0, kKerfArcTolerance});
}

} // namespace velkori::ribset
