#pragma once
// A surface given as a polyline over x, read off at other x positions.
#include "geometry/Geometry.h"

#include <cstddef>
#include <vector>

namespace velkori::geo {

// y of the polyline at x, joining its points by straight lines. The points
// run in rising x (equal x allowed: a vertical step takes its first point);
// outside their range the nearest end point's y holds.
double SurfaceAt(const Path& surface, double x);

// SurfaceAt for positions asked in rising order, found by walking on from
// the last answer: a whole surface read off in time linear in its points.
class SurfaceCursor {
public:
  explicit SurfaceCursor(const Path& surface) : surface_(surface) {}
  // The same y as SurfaceAt(surface, x); x not below the one asked before.
  double At(double x);

private:
  const Path& surface_;
  std::size_t next_ = 1; // the first point whose x may be at or past the asked x
};

// y at each of xs.
std::vector<double> ResampleSurface(const Path& surface, const std::vector<double>& xs);

// Sorted x positions that include every given x and, between the smallest
// and the largest, cosinePoints - 1 cosine-spaced positions (denser at both
// ends; none for 0), and no gap wider than maxGap (none for 0). Values
// closer than 1e-12 count as one.
std::vector<double> MergedStations(const std::vector<std::vector<double>>& given, int cosinePoints,
                                   double maxGap);

} // namespace velkori::geo
