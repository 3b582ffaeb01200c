/*
 * Formats numbers in two ways. GermanNumber rounds to a given count of places, strips trailing
 * zeros and uses a comma; it serves messages. FileNumber writes the shortest text that reads back
 * to the same value, using std::to_chars, which ignores the locale.
 */
#include "ribset/GermanNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velkori::ribset {
namespace {

std::string Fixed(double value, int decimals, char separator) {
  // Half away from zero, as a reader rounds: 62,25 shows as 62,3.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  std::string text = buffer;
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    std::size_t end = text.size();
    // Trailing zeros are stripped first, then a bare point, so 2.50 becomes 2,5 and 100.0 becomes
    // 100.
    while (end > point + 1 && text[end - 1] == '0')
      --end;
    if (end == point + 1)
      --end;
    text.resize(end);
    if (end > point)
      text[point] = separator;
  }
  // A value of -0.04 at one place prints as -0.0, which is stripped to -0; it is shown as 0
  // instead.
  if (text == "-0")
    text = "0";
  return text;
}

} // namespace

std::string GermanNumber(double value, int decimals) {
  return Fixed(value, decimals, ',');
}

std::string FileNumber(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

} // namespace velkori::ribset
