#include "geometry/Resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkori::geo {

double SurfaceAt(const Path& surface, double x) {
  if (surface.empty())
    return 0;
  if (x <= surface.front().x)
    return surface.front().y;
  for (std::size_t i = 1; i < surface.size(); ++i) {
    const Point a = surface[i - 1], b = surface[i];
    if (x <= b.x) {
      if (b.x == a.x)
        return a.y;
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  }
  return surface.back().y;
}

// SurfaceAt takes the first point at or past x; for rising x that point
// never moves back, so the walk goes on from where it stopped.
double SurfaceCursor::At(double x) {
  if (surface_.empty())
    return 0;
  if (x <= surface_.front().x)
    return surface_.front().y;
  while (next_ < surface_.size() && surface_[next_].x < x)
    ++next_;
  if (next_ == surface_.size())
    return surface_.back().y;
  const Point a = surface_[next_ - 1], b = surface_[next_];
  if (b.x == a.x)
    return a.y;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

std::vector<double> ResampleSurface(const Path& surface, const std::vector<double>& xs) {
  std::vector<double> ys;
  ys.reserve(xs.size());
  if (std::is_sorted(xs.begin(), xs.end())) {
    SurfaceCursor cursor(surface);
    for (double x : xs)
      ys.push_back(cursor.At(x));
    return ys;
  }
  for (double x : xs)
    ys.push_back(SurfaceAt(surface, x));
  return ys;
}

std::vector<double> MergedStations(const std::vector<std::vector<double>>& given, int cosinePoints,
                                   double maxGap) {
  std::vector<double> xs;
  for (const std::vector<double>& list : given)
    xs.insert(xs.end(), list.begin(), list.end());
  if (xs.empty())
    return xs;
  std::sort(xs.begin(), xs.end());
  const double low = xs.front(), span = xs.back() - xs.front();
  for (int i = 1; i < cosinePoints; ++i)
    xs.push_back(low + span * 0.5 * (1 - std::cos(std::numbers::pi * i / cosinePoints)));
  std::sort(xs.begin(), xs.end());
  std::vector<double> merged;
  for (double x : xs) {
    if (!merged.empty() && x - merged.back() < 1e-12)
      continue;
    // Fill a wide gap evenly so that the blend between two files with few
    // points still follows both.
    if (!merged.empty() && maxGap > 0) {
      const double from = merged.back();
      const int pieces = static_cast<int>(std::ceil((x - from) / maxGap));
      for (int k = 1; k < pieces; ++k)
        merged.push_back(from + (x - from) * k / pieces);
    }
    merged.push_back(x);
  }
  return merged;
}

} // namespace velkori::geo
