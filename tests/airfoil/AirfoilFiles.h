#pragma once
// Coordinate files of one outline in the variants real files come in: the
// tests write each and expect the same section back.
#include "support/Naca.h"

#include <string>
#include <utility>
#include <vector>

namespace velkori::test {

using Points = std::vector<std::pair<double, double>>;

struct FileStyle {
  bool nameLine = true;
  bool percent = false;  // numbers in percent of the chord, 4 decimals
  bool comma = false;    // decimal commas
  bool reversed = false; // lower surface first
  bool lednicer = false; // count line, each surface from the leading edge
  std::string lineEnd = "\n";
  std::string separator = " ";
  std::string before;      // bytes before the name line (a byte order mark)
  std::string afterHeader; // lines after the name line (a description, comments)
  std::string after;       // bytes after the last point (a remark, a Ctrl-Z)
};

// The points of a NACA section from the tests' own formula, as floating
// values, from the trailing edge over the upper surface.
Points SeligPoints(const std::string& digits, int count);

// The points turned by degrees about (0.5, 0) and moved by (dx, dy): a file
// not on its chord line.
Points Tilted(const Points& points, double degrees, double dx, double dy);

// Points with `extra` more put evenly on each straight piece.
Points Densified(const Points& points, int extra);

// The bytes of a file of the Selig-order points in the given style. The
// leading edge is the point of smallest x; Lednicer order writes it at the
// start of both surfaces, as such files do.
std::string FileText(const std::string& name, const Points& selig, const FileStyle& style);

} // namespace velkori::test
