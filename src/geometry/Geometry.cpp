/*
 * Implements the vector helpers, bounding boxes, shoelace areas, distances from points to paths,
 * Douglas-Peucker simplification, point-in-ring tests and affine transforms. A Box stays empty
 * until its first point, which sets every bound at once, and boxes of paths, polygons and lists
 * merge through Box::Add. Polygon functions build on the ring functions: area and containment take
 * the outer ring and then correct for the holes. Transforms compose with Then, and mirroring
 * transforms reverse polygon rings to keep their orientation.
 */
#include "geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkori::geo {

double Dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}
double Cross(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}
double Length(Point v) {
  // hypot avoids overflow and underflow in the squared terms.
  return std::hypot(v.x, v.y);
}
double Distance(Point a, Point b) {
  return Length(b - a);
}

void Box::Add(Point p) {
  if (empty) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    empty = false;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

void Box::Add(const Box& other) {
  if (other.empty)
    return;
  // Adding two opposite corners merges the other box whole.
  Add(Point{other.minX, other.minY});
  Add(Point{other.maxX, other.maxY});
}

bool Box::Overlaps(const Box& other) const {
  if (empty || other.empty)
    return false;
  // Strict comparisons: boxes that only touch along an edge or a corner do not overlap.
  return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
}

Box BoundsOf(const Path& path) {
  Box box;
  for (Point p : path)
    box.Add(p);
  return box;
}

Box BoundsOf(const Paths& paths) {
  Box box;
  for (const Path& path : paths)
    box.Add(BoundsOf(path));
  return box;
}

Box BoundsOf(const Polygon& polygon) {
  // Holes lie inside the outer ring and cannot widen the box.
  return BoundsOf(polygon.outer);
}

Box BoundsOf(const Polygons& polygons) {
  Box box;
  for (const Polygon& polygon : polygons)
    box.Add(BoundsOf(polygon));
  return box;
}

double SignedArea(const Path& ring) {
  double twice = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i)
    twice += Cross(ring[i], ring[(i + 1) % n]);
  // The unit square (0,0), (1,0), (1,1), (0,1) gives cross products 0, 1, 1, 0, so twice the area
  // is 2 and the area is 1.
  return twice / 2;
}

double Area(const Polygon& polygon) {
  // The absolute values make the result independent of ring direction.
  double area = std::abs(SignedArea(polygon.outer));
  for (const Path& hole : polygon.holes)
    area -= std::abs(SignedArea(hole));
  return area;
}

double Area(const Polygons& polygons) {
  double area = 0;
  for (const Polygon& polygon : polygons)
    area += Area(polygon);
  return area;
}

double PathLength(const Path& path, bool closed) {
  double length = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    length += Distance(path[i - 1], path[i]);
  // A two-point path is not closed, so its one segment is not counted twice.
  if (closed && path.size() > 2)
    length += Distance(path.back(), path.front());
  return length;
}

double DistanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double lengthSquared = Dot(ab, ab);
  if (lengthSquared == 0)
    return Distance(p, a);
  // The projection is clamped to the segment: p = (3,1), a = (0,0), b = (2,0) gives t = 1.5,
  // clamped to 1, and a distance of √2 from (2,0).
  const double t = std::clamp(Dot(p - a, ab) / lengthSquared, 0.0, 1.0);
  return Distance(p, a + ab * t);
}

double DistanceToPath(Point p, const Path& path, bool closed) {
  if (path.empty())
    return std::numeric_limits<double>::infinity();
  if (path.size() == 1)
    return Distance(p, path.front());
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < path.size(); ++i)
    best = std::min(best, DistanceToSegment(p, path[i - 1], path[i]));
  if (closed)
    best = std::min(best, DistanceToSegment(p, path.back(), path.front()));
  return best;
}

Path Simplify(const Path& path, double tolerance, bool closed) {
  if (path.size() < 3)
    return path;
  // A ring is split at its first point and at the point farthest from it.
  Path open = path;
  // Repeating the first point makes the closing edge part of a span; the copy is left out again
  // when the result is built.
  if (closed)
    open.push_back(path.front());
  std::vector<bool> keep(open.size(), false);
  keep.front() = keep.back() = true;
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, open.size() - 1}};
  if (closed) {
    // Splitting at the farthest point guarantees two spans whose endpoints differ.
    std::size_t far = 1;
    for (std::size_t i = 1; i + 1 < open.size(); ++i)
      if (Distance(open[i], open[0]) > Distance(open[far], open[0]))
        far = i;
    keep[far] = true;
    spans = {{0, far}, {far, open.size() - 1}};
  }
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    double worst = 0;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double d = DistanceToSegment(open[i], open[first], open[last]);
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    // Otherwise every interior point of the span is dropped.
    if (worst > tolerance) {
      keep[at] = true;
      spans.push_back({first, at});
      spans.push_back({at, last});
    }
  }
  Path out;
  for (std::size_t i = 0; i < open.size() - (closed ? 1 : 0); ++i)
    if (keep[i])
      out.push_back(open[i]);
  return out;
}

bool Contains(const Path& ring, Point p) {
  if (ring.size() < 3)
    return false;
  // A point on an edge counts as inside: the ray test alone would decide it
  // by rounding.
  if (DistanceToPath(p, ring, true) == 0)
    return true;
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point a = ring[i], b = ring[j];
    // The half-open test on y skips horizontal edges, so b.y - a.y is never zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool Contains(const Polygon& polygon, Point p) {
  if (!Contains(polygon.outer, p))
    return false;
  for (const Path& hole : polygon.holes)
    if (Contains(hole, p) && DistanceToPath(p, hole, true) > 0)
      return false;
  return true;
}

Transform Transform::Translation(double dx, double dy) {
  return {1, 0, 0, 1, dx, dy};
}

Transform Transform::Rotation(double angleRadians, Point pivot) {
  const double cosA = std::cos(angleRadians), sinA = std::sin(angleRadians);
  // The translation terms keep the pivot fixed: Apply(pivot) returns the pivot itself.
  return {cosA,
          sinA,
          -sinA,
          cosA,
          pivot.x - cosA * pivot.x + sinA * pivot.y,
          pivot.y - sinA * pivot.x - cosA * pivot.y};
}

Transform Transform::Scaling(double sx, double sy, Point pivot) {
  return {sx, 0, 0, sy, pivot.x - sx * pivot.x, pivot.y - sy * pivot.y};
}

Point Transform::Apply(Point p) const {
  return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
}

Path Transform::Apply(const Path& path) const {
  Path out;
  out.reserve(path.size());
  for (Point p : path)
    out.push_back(Apply(p));
  return out;
}

Polygon Transform::Apply(const Polygon& polygon) const {
  Polygon out{Apply(polygon.outer), {}};
  for (const Path& hole : polygon.holes)
    out.holes.push_back(Apply(hole));
  // A mirroring transform turns the rings round; keep outer CCW, holes CW.
  if (a * d - b * c < 0) {
    std::reverse(out.outer.begin(), out.outer.end());
    for (Path& hole : out.holes)
      std::reverse(hole.begin(), hole.end());
  }
  return out;
}

Transform Transform::Then(const Transform& n) const {
  // Each coefficient is next applied to this; the x coefficient of next after this is n.a·a +
  // n.c·b.
  return {n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
          n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

} // namespace velkori::geo
