/*
 * Reads a polyline edge at any x by straight interpolation, and outlines the strip between two
 * edge functions with corners only at its ends and the bends inside them.
 */
#include "plan/EdgeLine.h"

#include <algorithm>

namespace velkori::plan {

double EdgeAt(const geo::Path& edge, double x) {
  if (edge.size() == 1)
    return edge.front().y;
  std::size_t i = 1;
  // An x past either end keeps the end segment: for (0,0),(10,-5) and x = 20, y is -10.
  while (i + 1 < edge.size() && edge[i].x < x)
    ++i;
  const geo::Point a = edge[i - 1], b = edge[i];
  if (b.x == a.x)
    return a.y;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

Edge Shifted(const Edge& edge, double dy) {
  return [edge, dy](double x) { return edge(x) + dy; };
}

geo::Path StripBetween(const Edge& first, const Edge& second, const std::vector<double>& bends,
                       double fromX, double toX) {
  std::vector<double> xs{fromX, toX};
  for (double x : bends)
    if (x > fromX && x < toX)
      xs.push_back(x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  geo::Path strip;
  for (double x : xs)
    strip.push_back({x, first(x)});
  for (auto x = xs.rbegin(); x != xs.rend(); ++x)
    strip.push_back({*x, second(*x)});
  return strip;
}

} // namespace velkori::plan
