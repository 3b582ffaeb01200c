#pragma once
// Offsets and cut-outs of polygons, over Clipper (libpolyclipping). Clipper
// works on integer coordinates: millimetres are scaled by kClipUnitsPerMm
// (1 nm resolution) and rounded, so results agree with exact geometry to
// about 1e-6 mm; 64-bit coordinates leave room for several kilometres.
#include "geometry/Geometry.h"

namespace velkori::geo {

constexpr double kClipUnitsPerMm = 1e6;

enum class JoinType { Round, Miter, Square };

struct OffsetOptions {
  JoinType join = JoinType::Round;
  // Miter joins: how far a corner may reach, in multiples of the distance,
  // before it is squared off.
  double miterLimit = 2.0;
  // Round joins: the largest gap between the arc and its chords (mm).
  double arcTolerance = 0.001;
};

// Grows (distance > 0) or shrinks (< 0) closed polygons, holes included, by
// distance mm. Parts that shrink away disappear.
Polygons Offset(const Polygons& polygons, double distance, const OffsetOptions& options = {});
Polygons Offset(const Polygon& polygon, double distance, const OffsetOptions& options = {});
// A polyline widened to a band distance mm either side (ends squared off
// for Miter/Square, rounded for Round).
Polygons OffsetOpenPath(const Path& path, double distance, const OffsetOptions& options = {});

// Boolean operations on areas (non-zero fill of each operand).
Polygons Difference(const Polygons& subject, const Polygons& clip);
Polygons Intersection(const Polygons& subject, const Polygons& clip);
Polygons Union(const Polygons& subject, const Polygons& clip = {});

// The parts of open polylines inside (Intersection) or outside (Difference)
// the clip area.
Paths ClipOpenPaths(const Paths& lines, const Polygons& clip, bool keepInside);

// A polygon of one rectangle, counter-clockwise.
Polygon RectanglePolygon(double minX, double minY, double maxX, double maxY);

} // namespace velkori::geo
