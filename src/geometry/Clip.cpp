#include "geometry/Clip.h"

#include <clipper.hpp>

#include <cmath>

namespace velkori::geo {
namespace {

namespace CL = ClipperLib;

CL::IntPoint ToClip(Point p) {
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
  for (const Polygon& polygon : polygons) {
    out.push_back(ToClip(polygon.outer));
    for (const Path& hole : polygon.holes)
      out.push_back(ToClip(hole));
  }
  return out;
}

// Outer rings of the tree become polygons with their holes; islands inside
// holes become polygons of their own. Clipper gives outers CCW (in y-up
// terms, positive area) and holes CW.
void Collect(const CL::PolyNode& node, Polygons& out) {
  for (const CL::PolyNode* outer : node.Childs) {
    Polygon polygon{FromClip(outer->Contour), {}};
    for (const CL::PolyNode* hole : outer->Childs) {
      polygon.holes.push_back(FromClip(hole->Contour));
      Collect(*hole, out);
    }
    out.push_back(std::move(polygon));
  }
}

Polygons FromTree(const CL::PolyTree& tree) {
  Polygons out;
  Collect(tree, out);
  return out;
}

CL::JoinType ToClip(JoinType join) {
  switch (join) {
  case JoinType::Round: return CL::jtRound;
  case JoinType::Miter: return CL::jtMiter;
  case JoinType::Square: return CL::jtSquare;
  }
  return CL::jtRound;
}

CL::ClipperOffset MakeOffsetter(const OffsetOptions& options) {
  return CL::ClipperOffset(options.miterLimit, options.arcTolerance * kClipUnitsPerMm);
}

Polygons Execute(CL::ClipType type, const Polygons& subject, const Polygons& clip) {
  CL::Clipper clipper;
  clipper.AddPaths(ToClip(subject), CL::ptSubject, true);
  clipper.AddPaths(ToClip(clip), CL::ptClip, true);
  CL::PolyTree tree;
  clipper.Execute(type, tree, CL::pftNonZero, CL::pftNonZero);
  return FromTree(tree);
}

} // namespace

Polygons Offset(const Polygons& polygons, double distance, const OffsetOptions& options) {
  // Non-zero fill needs outers and holes turned opposite ways; union first so
  // that any input orientation works.
  const Polygons tidy = Union(polygons);
  CL::ClipperOffset offsetter = MakeOffsetter(options);
  offsetter.AddPaths(ToClip(tidy), ToClip(options.join), CL::etClosedPolygon);
  CL::PolyTree tree;
  offsetter.Execute(tree, distance * kClipUnitsPerMm);
  return FromTree(tree);
}

Polygons Offset(const Polygon& polygon, double distance, const OffsetOptions& options) {
  return Offset(Polygons{polygon}, distance, options);
}

Polygons OffsetOpenPath(const Path& path, double distance, const OffsetOptions& options) {
  CL::ClipperOffset offsetter = MakeOffsetter(options);
  const CL::EndType ends = options.join == JoinType::Round ? CL::etOpenRound : CL::etOpenSquare;
  offsetter.AddPath(ToClip(path), ToClip(options.join), ends);
  CL::PolyTree tree;
  offsetter.Execute(tree, distance * kClipUnitsPerMm);
  return FromTree(tree);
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
  return {{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, {}};
}

} // namespace velkori::geo
