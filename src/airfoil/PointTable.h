#pragma once
// The points of a coordinate file as written, before any reordering: the
// header, the rows of two numbers and, for Lednicer order, the counts.
#include "airfoil/CoordinateLines.h"
#include "geometry/Geometry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velkori::airfoil {

struct PointTable {
  std::string name;                                  // first header line; empty without a header
  geo::Path points;                                  // as the file lists them, in its units
  std::vector<int> lines;                            // the line of each point
  std::optional<std::pair<int, int>> lednicerCounts; // upper, lower
  bool decimalComma = false;
};

// Finds the points among the lines: everything before the first row of two
// numbers is the header, text after the last point a remark, "#" lines
// comments anywhere. Refuses (naming fileName and the line) a row of another
// count, text among the points, two tables, mixed decimal separators and
// Lednicer counts that do not match the rows.
PointTable ReadPointTable(const std::vector<CoordinateLine>& lines, const std::string& fileName);

// How often x runs from one end of its extent to the other: twice for one
// outline in either order, more for two tables one after the other.
int EndToEndRuns(const geo::Path& points);

} // namespace velkori::airfoil
