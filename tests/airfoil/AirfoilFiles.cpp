/*
 * Test helpers that make airfoil coordinate files. NACA outlines become Selig-ordered points,
 * which can then be tilted or densified. FileText writes them in the Selig or Lednicer layout,
 * with the FileStyle choosing the number format, decimal comma, separator, line ends, header lines
 * and point order.
 */
#include "AirfoilFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace velkori::test {
namespace {

// In percent style the value is scaled by 100 with 4 decimals, so 0.012345 becomes "1.2345";
// otherwise it gets 6 decimals. The comma option swaps the decimal point afterwards.
std::string Number(double value, const FileStyle& style) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, style.percent ? "%.4f" : "%.6f",
                style.percent ? value * 100 : value);
  std::string text = buffer;
  if (style.comma)
    std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string Row(std::pair<double, double> p, const FileStyle& style) {
  return Number(p.first, style) + style.separator + Number(p.second, style) + style.lineEnd;
}

} // namespace

Points SeligPoints(const std::string& digits, int count) {
  Points points;
  for (const auto& [x, y] : NacaOutline(NacaDigits(digits), count))
    points.emplace_back(static_cast<double>(x), static_cast<double>(y));
  return points;
}

// Turns the points counterclockwise about (0.5, 0) and then shifts them. Example: at 90 degrees
// with no shift, (1, 0) goes to (0.5, 0.5).
Points Tilted(const Points& points, double degrees, double dx, double dy) {
  const double a = degrees * std::numbers::pi / 180;
  Points out;
  for (const auto& [x, y] : points)
    out.emplace_back(0.5 + (x - 0.5) * std::cos(a) - y * std::sin(a) + dx,
                     (x - 0.5) * std::sin(a) + y * std::cos(a) + dy);
  return out;
}

// Each segment yields its start point and then extra evenly spaced points before its end, and the
// last point closes the list: (n-1)(extra+1)+1 points. With extra 1, the segment from (0,0) to
// (1,0) yields (0,0) and (0.5,0).
Points Densified(const Points& points, int extra) {
  Points out;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const auto [x0, y0] = points[i];
    const auto [x1, y1] = points[i + 1];
    for (int k = 0; k <= extra; ++k) {
      const double t = static_cast<double>(k) / (extra + 1);
      out.emplace_back(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
  }
  out.push_back(points.back());
  return out;
}

std::string FileText(const std::string& name, const Points& selig, const FileStyle& style) {
  std::string text = style.before;
  if (style.nameLine)
    text += name + style.lineEnd;
  text += style.afterHeader;
  Points points = selig;
  // The reversal applies only to the Selig layout; the Lednicer branch below reads the unreversed
  // selig points.
  if (style.reversed)
    std::reverse(points.begin(), points.end());
  if (!style.lednicer) {
    for (const auto& p : points)
      text += Row(p, style);
    return text + style.after;
  }
  // The nose is the pair with the smallest x, with ties going to the smaller y.
  const auto nose =
      static_cast<std::size_t>(std::min_element(selig.begin(), selig.end()) - selig.begin());
  Points upper(selig.begin(), selig.begin() + static_cast<std::ptrdiff_t>(nose) + 1);
  std::reverse(upper.begin(), upper.end());
  const Points lower(selig.begin() + static_cast<std::ptrdiff_t>(nose), selig.end());
  // Both halves include the nose. Example: five points with the nose at index 2 give the header
  // "3. 3.", followed by an empty line.
  text += std::to_string(upper.size()) + ". " + std::to_string(lower.size()) + "." + style.lineEnd +
          style.lineEnd;
  for (const auto& p : upper)
    text += Row(p, style);
  text += style.lineEnd;
  for (const auto& p : lower)
    text += Row(p, style);
  return text + style.after;
}

} // namespace velkori::test
