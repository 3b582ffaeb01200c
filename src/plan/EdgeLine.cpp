#include "plan/EdgeLine.h"

#include <algorithm>

namespace velkori::plan {

double EdgeAt(const geo::Path& edge, double x) {
  if (edge.size() == 1)
    return edge.front().y;
  std::size_t i = 1;
  while (i + 1 < edge.size() && edge[i].x < x)
    ++i;
  const geo::Point a = edge[i - 1], b = edge[i];
  if (b.x == a.x)
    return a.y;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

geo::Path Shifted(const geo::Path& edge, double dy) {
  geo::Path moved = edge;
  for (geo::Point& p : moved)
    p.y += dy;
  return moved;
}

namespace {

// fromX, the x of every bend of either edge strictly between, and toX. An
// edge's ends are no bends: it runs on straight beyond them.
std::vector<double> Corners(const geo::Path& first, const geo::Path& second, double fromX,
                            double toX) {
  std::vector<double> xs{fromX, toX};
  for (const geo::Path* edge : {&first, &second})
    for (std::size_t i = 1; i + 1 < edge->size(); ++i)
      if ((*edge)[i].x > fromX && (*edge)[i].x < toX)
        xs.push_back((*edge)[i].x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

} // namespace

geo::Path StripBetween(const geo::Path& first, const geo::Path& second, double fromX, double toX) {
  const std::vector<double> xs = Corners(first, second, fromX, toX);
  geo::Path strip;
  for (double x : xs)
    strip.push_back({x, EdgeAt(first, x)});
  for (auto x = xs.rbegin(); x != xs.rend(); ++x)
    strip.push_back({*x, EdgeAt(second, *x)});
  return strip;
}

} // namespace velkori::plan
