#pragma once
// Plane geometry in double-precision millimetres: points, paths (open
// polylines or closed rings), polygons with holes, boxes and affine
// transforms. No Qt, no polygon library: the cut-outs live in Clip.h.
#include <vector>

namespace velkori::geo {

struct Point {
  double x = 0;
  double y = 0;
};

inline Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double k) {
  return {a.x * k, a.y * k};
}
inline Point operator*(double k, Point a) {
  return a * k;
}
inline bool operator==(Point a, Point b) {
  return a.x == b.x && a.y == b.y;
}

double Dot(Point a, Point b);
double Cross(Point a, Point b);
double Length(Point v);
double Distance(Point a, Point b);

// A sequence of points. As a ring its last point joins its first (the first
// point is not repeated); as a polyline it is open.
using Path = std::vector<Point>;
using Paths = std::vector<Path>;

// An outer ring, counter-clockwise (positive area), and holes inside it,
// clockwise. The functions of Clip.h return polygons in this orientation.
struct Polygon {
  Path outer;
  Paths holes;
};
using Polygons = std::vector<Polygon>;

// An axis-parallel rectangle; empty until a point is added.
struct Box {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;

  void Add(Point p);
  void Add(const Box& other);
  double Width() const { return empty ? 0 : maxX - minX; }
  double Height() const { return empty ? 0 : maxY - minY; }
  bool Overlaps(const Box& other) const;
};

Box BoundsOf(const Path& path);
Box BoundsOf(const Paths& paths);
Box BoundsOf(const Polygon& polygon);
Box BoundsOf(const Polygons& polygons);

// The shoelace area of a ring: positive when counter-clockwise.
double SignedArea(const Path& ring);
// The area a polygon covers: its outer ring less its holes.
double Area(const Polygon& polygon);
double Area(const Polygons& polygons);
// Length of a polyline (closed adds the closing segment).
double PathLength(const Path& path, bool closed);

// Whether p lies inside the ring (even-odd; a point on the boundary counts
// as inside).
bool Contains(const Path& ring, Point p);
// Inside the outer ring and not strictly inside any hole.
bool Contains(const Polygon& polygon, Point p);

double DistanceToSegment(Point p, Point a, Point b);
// Shortest distance from p to the path's segments.
double DistanceToPath(Point p, const Path& path, bool closed);

// The path with the points left out that lie within tolerance of the line
// between their kept neighbours (Douglas-Peucker): every dropped point stays
// within tolerance of the result. A ring keeps its first point.
Path Simplify(const Path& path, double tolerance, bool closed);

// x' = a·x + c·y + e, y' = b·x + d·y + f (the usual 2×3 affine matrix).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Transform Identity() { return {}; }
  static Transform Translation(double dx, double dy);
  // Counter-clockwise by angleRadians about pivot.
  static Transform Rotation(double angleRadians, Point pivot = {});
  static Transform Scaling(double sx, double sy, Point pivot = {});

  Point Apply(Point p) const;
  Path Apply(const Path& path) const;
  Polygon Apply(const Polygon& polygon) const;
  // First this, then next.
  Transform Then(const Transform& next) const;
};

} // namespace velkori::geo
