/*
 * Converts millimetre geometry to Clipper's integer coordinates, runs one offset or boolean
 * operation, and converts the result back. Each polygon result passes through FromPaths, which
 * sorts Clipper's flat list of rings into outers and holes by the sign of their area and gives
 * each hole to the smallest outer that holds its first point. Offset unions its input before
 * offsetting, and the boolean operations read both operands with non-zero fill. Open polylines are
 * clipped into a PolyTree, and only its open paths are returned.
 */
#include "geometry/Clip.h"

#include <clipper.hpp>

#include <cmath>
#include <vector>

namespace velkori::geo {
namespace {

namespace CL = ClipperLib;

CL::IntPoint ToClip(Point p) {
  // Rounded to the nearest clip unit: 12.3456789 mm is 12345678.9 units and becomes 12345679, so
  // anything finer than half a nanometre is lost.
  return {static_cast<CL::cInt>(std::llround(p.x * kClipUnitsPerMm)),
          static_cast<CL::cInt>(std::llround(p.y * kClipUnitsPerMm))};
}

Point FromClip(const CL::IntPoint& p) {
  return {static_cast<double>(p.X) / kClipUnitsPerMm, static_cast<double>(p.Y) / kClipUnitsPerMm};
}

CL::Path ToClip(const Path& path) {
  CL::Path out;
  out.reserve(path.size());
  for (Point p : path)
    out.push_back(ToClip(p));
  return out;
}

Path FromClip(const CL::Path& path) {
  Path out;
  out.reserve(path.size());
  for (const CL::IntPoint& p : path)
    out.push_back(FromClip(p));
  return out;
}

CL::Paths ToClip(const Polygons& polygons) {
  CL::Paths out;
  // Outers and holes go in as separate paths of one flat list, so the fill rule alone decides what
  // is covered, from each ring's direction.
  for (const Polygon& polygon : polygons) {
    out.push_back(ToClip(polygon.outer));
    for (const Path& hole : polygon.holes)
      out.push_back(ToClip(hole));
  }
  return out;
}

// Flat output (outers counter-clockwise, holes clockwise) sorted into
// polygons. Cheaper than Clipper's own tree: offsets of dense outlines give
// many short-lived loops, and the tree tests each against every other.
// Islands inside holes come out as outers of their own.
Polygons FromPaths(const CL::Paths& paths) {
  Polygons out;
  std::vector<double> areas;
  std::vector<const CL::Path*> holes;
  for (const CL::Path& path : paths) {
    // Clipper's area is positive for outers and negative for holes; a ring of zero area goes into
    // neither list and is dropped.
    const double area = CL::Area(path);
    if (area > 0) {
      out.push_back({FromClip(path), {}});
      areas.push_back(area);
    } else if (area < 0) {
      holes.push_back(&path);
    }
  }
  for (const CL::Path* hole : holes) {
    // The smallest outer that holds the hole's first point is its own.
    std::size_t best = out.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The area is compared first, so the point-in-polygon test runs only for a smaller
      // candidate; a point on the boundary returns -1, which counts as held.
      if ((best == out.size() || areas[i] < areas[best]) &&
          CL::PointInPolygon(hole->front(), ToClip(out[i].outer)) != 0)
        best = i;
    }
    // A hole that no outer holds is dropped.
    if (best < out.size())
      out[best].holes.push_back(FromClip(*hole));
  }
  return out;
}

CL::JoinType ToClip(JoinType join) {
  switch (join) {
  case JoinType::Round: return CL::jtRound;
  case JoinType::Miter: return CL::jtMiter;
  case JoinType::Square: return CL::jtSquare;
  }
  // Reached only by a value outside the three enumerators.
  return CL::jtRound;
}

CL::ClipperOffset MakeOffsetter(const OffsetOptions& options) {
  // The tolerance is scaled like the coordinates: the default 0.001 mm becomes 1000 units.
  return CL::ClipperOffset(options.miterLimit, options.arcTolerance * kClipUnitsPerMm);
}

Polygons Execute(CL::ClipType type, const Polygons& subject, const Polygons& clip) {
  CL::Clipper clipper;
  clipper.AddPaths(ToClip(subject), CL::ptSubject, true);
  clipper.AddPaths(ToClip(clip), CL::ptClip, true);
  CL::Paths solution;
  clipper.Execute(type, solution, CL::pftNonZero, CL::pftNonZero);
  return FromPaths(solution);
}

} // namespace

Polygons Offset(const Polygons& polygons, double distance, const OffsetOptions& options) {
  // Non-zero fill needs outers and holes turned opposite ways; union first so
  // that any input orientation works.
  const Polygons tidy = Union(polygons);
  CL::ClipperOffset offsetter = MakeOffsetter(options);
  offsetter.AddPaths(ToClip(tidy), ToClip(options.join), CL::etClosedPolygon);
  CL::Paths solution;
  // The distance is scaled too: -0.5 mm shrinks by 500000 units.
  offsetter.Execute(solution, distance * kClipUnitsPerMm);
  return FromPaths(solution);
}

Polygons Offset(const Polygon& polygon, double distance, const OffsetOptions& options) {
  return Offset(Polygons{polygon}, distance, options);
}

Polygons OffsetOpenPath(const Path& path, double distance, const OffsetOptions& options) {
  CL::ClipperOffset offsetter = MakeOffsetter(options);
  // Miter and Square joins both give square ends.
  const CL::EndType ends = options.join == JoinType::Round ? CL::etOpenRound : CL::etOpenSquare;
  offsetter.AddPath(ToClip(path), ToClip(options.join), ends);
  CL::Paths solution;
  offsetter.Execute(solution, distance * kClipUnitsPerMm);
  return FromPaths(solution);
}

Polygons Difference(const Polygons& subject, const Polygons& clip) {
  return Execute(CL::ctDifference, subject, clip);
}

Polygons Intersection(const Polygons& subject, const Polygons& clip) {
  return Execute(CL::ctIntersection, subject, clip);
}

Polygons Union(const Polygons& subject, const Polygons& clip) {
  return Execute(CL::ctUnion, subject, clip);
}

Paths ClipOpenPaths(const Paths& lines, const Polygons& clip, bool keepInside) {
  CL::Clipper clipper;
  for (const Path& line : lines)
    clipper.AddPath(ToClip(line), CL::ptSubject, false);
  clipper.AddPaths(ToClip(clip), CL::ptClip, true);
  // Open subject paths make Clipper return its result as a PolyTree, and OpenPathsFromPolyTree
  // takes the clipped polylines out of it.
  CL::PolyTree tree;
  clipper.Execute(keepInside ? CL::ctIntersection : CL::ctDifference, tree, CL::pftNonZero,
                  CL::pftNonZero);
  CL::Paths open;
  CL::OpenPathsFromPolyTree(tree, open);
  Paths out;
  for (const CL::Path& path : open)
    out.push_back(FromClip(path));
  return out;
}

Polygon RectanglePolygon(double minX, double minY, double maxX, double maxY) {
  // Corners go in counter-clockwise order for a y-up frame, so the shoelace area is positive, as
  // the Polygon convention asks.
  return {{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, {}};
}

} // namespace velkori::geo
