#pragma once
// NACA four-digit sections from their published formula: the one source of
// realistic profiles for the tests, the benchmarks and the example files.
#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace velkori::test {

struct NacaSection {
  double MaxCamber = 0; // chord units
  double CamberAt = 0;  // chord units from the leading edge
  double Thickness = 0; // chord units
};

// Four digits as the series names them: "2412" is 2 % camber at 40 % chord, 12 % thick.
NacaSection NacaDigits(const std::string& Digits);

// Points as the coordinate files list them: (x, y) in chord units.
using Outline = std::vector<std::pair<long double, long double>>;

// Count points, cosine-spaced, from the trailing edge over the upper surface to
// the leading edge and back over the lower one; the upper surface takes the
// odd point. The thickness polynomial is the closed trailing-edge variant
// (last coefficient -0.1036), so the first and the last point are both (1, 0).
// The values are computed in double, in the order of the example generator
// that wrote the shipped files, so that those come out byte for byte.
Outline NacaOutline(const NacaSection& Section, int Count);

// A coordinate file's bytes: the name line, then one "x y" line a point, each
// ended with CR LF. Percent files (.KOO) take 4 decimals of percent, chord
// files 6 decimals of chord units, each number right-aligned in 9 places.
std::string CoordinateFileText(const std::string& NameLine, const Outline& Points, bool Percent);

// Writes the profiles a list names into Folder, one line a file:
//   FILE-NAME DIGITS POINTS NAME-LINE
// Files ending in .koo (any case) are percent files. Blank lines and lines
// starting with # are passed over. Throws std::runtime_error on a bad line or
// a file that cannot be written; returns the file names written.
std::vector<std::string> WriteProfiles(std::istream& List, const std::string& Folder);

} // namespace velkori::test
