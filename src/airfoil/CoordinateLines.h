#pragma once
// The lines of a coordinate file, each classified: blank, comment, a row of
// numbers, or text.
#include <string>
#include <string_view>
#include <vector>

namespace velkori::airfoil {

enum class LineKind { Blank, Comment, Numbers, Text };

struct CoordinateLine {
  int number = 0; // from 1, as an editor counts lines
  LineKind kind = LineKind::Blank;
  std::string text;           // trimmed
  std::vector<double> values; // Numbers: every token's value
  bool decimalPoint = false;  // Numbers: some token has a "."
  bool decimalComma = false;  // Numbers: some token has a ","
};

// A number token: an optional sign, digits with at most one "." or ",", an
// optional exponent. Sets value and which separator it used (0 for none).
bool ParseNumberToken(std::string_view token, double& value, char& separator);

// The file's bytes split into lines (CR LF, LF or CR; a UTF-8 byte order
// mark dropped; a byte 26 ends the data), blanks and tabs separating tokens.
std::vector<CoordinateLine> ClassifyLines(std::string_view bytes);

} // namespace velkori::airfoil
