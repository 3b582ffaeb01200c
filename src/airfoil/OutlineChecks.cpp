/*
 * Finds where an outline crosses or touches itself by a sweep in x, and splits the outline into
 * its two surfaces at leadingEdge. FirstCrossing sorts the segments by their left end. It keeps in
 * an active set those whose x-span can still reach the current one, and Meeting tests the current
 * segment only against these, skipping direct neighbours. UpperSurface and LowerSurface both
 * include the leading-edge point.
 */
#include "airfoil/OutlineChecks.h"

#include <algorithm>
#include <numeric>

namespace velkori::airfoil {
namespace {

struct Segment {
  geo::Point a, b;
  std::size_t index;
  double minX() const { return std::min(a.x, b.x); }
  double maxX() const { return std::max(a.x, b.x); }
};

int Side(geo::Point a, geo::Point b, geo::Point p) {
  const double c = geo::Cross(b - a, p - a);
  // The sign of the cross product: 1 left of a→b, −1 right, 0 exactly on its line; that exact 0 is
  // what lets a touch count.
  return (c > 0) - (c < 0);
}

bool Within(geo::Point a, geo::Point b, geo::Point p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Where the two segments meet (a touching end point counts), or nothing.
std::optional<geo::Point> Meeting(const Segment& s, const Segment& t) {
  const int d1 = Side(t.a, t.b, s.a), d2 = Side(t.a, t.b, s.b);
  const int d3 = Side(s.a, s.b, t.a), d4 = Side(s.a, s.b, t.b);
  // Strictly opposite sides in both directions is a proper crossing; k runs from 0 at s.a to 1 at
  // s.b.
  if (d1 * d2 < 0 && d3 * d4 < 0) {
    const geo::Point r = s.b - s.a, q = t.b - t.a;
    const double k = geo::Cross(t.a - s.a, q) / geo::Cross(r, q);
    return s.a + r * k;
  }
  if (d1 == 0 && Within(t.a, t.b, s.a))
    return s.a;
  if (d2 == 0 && Within(t.a, t.b, s.b))
    return s.b;
  if (d3 == 0 && Within(s.a, s.b, t.a))
    return t.a;
  if (d4 == 0 && Within(s.a, s.b, t.b))
    return t.b;
  return std::nullopt;
}

} // namespace

std::optional<geo::Point> FirstCrossing(const geo::Path& outline) {
  std::vector<Segment> segments;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i)
    segments.push_back({outline[i], outline[i + 1], i});
  std::sort(segments.begin(), segments.end(),
            [](const Segment& s, const Segment& t) { return s.minX() < t.minX(); });
  std::vector<const Segment*> active;
  for (const Segment& s : segments) {
    // A segment ending before s starts can meet no later segment either, since these start at
    // least as far right, so it leaves the active set.
    std::erase_if(active, [&s](const Segment* t) { return t->maxX() < s.minX(); });
    for (const Segment* t : active) {
      const std::size_t gap = s.index > t->index ? s.index - t->index : t->index - s.index;
      if (gap == 1)
        continue; // neighbours share their common point
      const std::optional<geo::Point> at = Meeting(s, *t);
      if (at && at->x < kTrailingEdgeZone)
        return at;
    }
    active.push_back(&s);
  }
  return std::nullopt;
}

geo::Path UpperSurface(const Airfoil& airfoil) {
  geo::Path upper(airfoil.outline.begin(),
                  airfoil.outline.begin() + static_cast<std::ptrdiff_t>(airfoil.leadingEdge) + 1);
  std::reverse(upper.begin(), upper.end());
  return upper;
}

geo::Path LowerSurface(const Airfoil& airfoil) {
  return geo::Path(airfoil.outline.begin() + static_cast<std::ptrdiff_t>(airfoil.leadingEdge),
                   airfoil.outline.end());
}

} // namespace velkori::airfoil
