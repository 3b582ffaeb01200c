/*
 * Turns doubles into text through std::to_chars, which does not depend on the locale. It writes
 * fixed notation, removes trailing zeros and a bare point with Trimmed, and turns "-0" into "0".
 * GermanNumber rounds first and then swaps the point for a comma.
 */
#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velkori {
namespace {

// Fixed notation never needs more than 309 digits before the point and 1074
// after it for a double.
using Buffer = std::array<char, 1500>;

// "2.500" becomes "2.5" and "3.000" becomes "3".
std::string Trimmed(std::string text) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    std::size_t end = text.size();
    while (end > point + 1 && text[end - 1] == '0')
      --end;
    if (end == point + 1)
      --end;
    text.resize(end);
  }
  if (text == "-0")
    text = "0";
  return text;
}

std::string Fixed(double value, int decimals) {
  Buffer buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return Trimmed(std::string(buffer.data(), result.ptr));
}

} // namespace

// Non-finite values are written as "0".
std::string FileNumber(double value) {
  if (!std::isfinite(value))
    return "0";
  Buffer buffer;
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return Trimmed(std::string(buffer.data(), result.ptr));
}

std::string FileNumber(double value, int decimals) {
  return std::isfinite(value) ? Fixed(value, decimals) : "0";
}

std::string GermanNumber(double value, int decimals) {
  // Half away from zero, as a reader rounds: 62,25 shows as 62,3.
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // When scaling overflows, the value goes through unscaled, and to_chars rounds it. For example,
  // -0.04 at 1 decimal scales to -0.4 and rounds to -0, which gives "-0.0", then "-0", then "0".
  const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : value;
  std::string text = Fixed(rounded, decimals);
  const std::size_t point = text.find('.');
  if (point != std::string::npos)
    text[point] = ',';
  return text;
}

} // namespace velkori
