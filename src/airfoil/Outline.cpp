#include "airfoil/Outline.h"

#include "airfoil/AirfoilError.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkori::airfoil {
namespace {

// An extent counts as chord units (or percent) when it starts within a
// fifth of the unit of 0 and ends within a fifth of it of 1 (or 100):
// wide enough for a tilted or shifted chord, far from the other unit.
bool ExtentFits(double minX, double maxX, double unit) {
  return std::abs(minX) <= 0.2 * unit && std::abs(maxX - unit) <= 0.2 * unit;
}

double UnitOf(const geo::Path& points, const std::string& fileName) {
  const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](geo::Point a, geo::Point b) { return a.x < b.x; });
  const double unit = ExtentFits(lo->x, hi->x, 1) ? 1 : ExtentFits(lo->x, hi->x, 100) ? 100 : 0;
  if (unit > 0) {
    // No airfoil reaches half its chord above or below it: such a point is a
    // typing mistake that would turn the chord line on its end.
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](geo::Point a, geo::Point b) { return a.y < b.y; });
    if (std::abs(low->y) > 0.5 * unit || std::abs(high->y) > 0.5 * unit)
      Refuse(fileName, "y reicht von " + GermanNumber(low->y, 4) + " bis " +
                           GermanNumber(high->y, 4) + "; ein Profil reicht höchstens eine halbe " +
                           "Sehne über oder unter die Sehne");
    return unit;
  }
  Refuse(fileName, "x reicht von " + GermanNumber(lo->x, 4) + " bis " + GermanNumber(hi->x, 4) +
                       "; erwartet wird etwa 0 bis 1 (Sehnenlängen) oder 0 bis 100 (Prozent)");
}

geo::Path FromLednicer(const geo::Path& points, std::size_t upperCount) {
  geo::Path outline(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(upperCount));
  std::reverse(outline.begin(), outline.end());
  outline.insert(outline.end(), points.begin() + static_cast<std::ptrdiff_t>(upperCount),
                 points.end());
  // Both surfaces start at the leading edge: one point, not a repeat.
  if (upperCount < points.size() && outline[upperCount - 1] == outline[upperCount])
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(upperCount));
  return outline;
}

// Twice the signed area: positive for Selig order, which runs counter-clockwise.
double Orientation(const geo::Path& points) {
  double sum = 0;
  for (std::size_t i = 0, n = points.size(); i < n; ++i)
    sum += geo::Cross(points[i], points[(i + 1) % n]);
  return sum;
}

} // namespace

geo::Path SeligOrder(const PointTable& table, const std::string& fileName, Airfoil& airfoil) {
  const double unit = UnitOf(table.points, fileName);
  airfoil.percent = unit == 100;
  geo::Path points =
      table.lednicerCounts
          ? FromLednicer(table.points, static_cast<std::size_t>(table.lednicerCounts->first))
          : table.points;
  for (geo::Point& p : points)
    p = {p.x / unit, p.y / unit};
  airfoil.order = table.lednicerCounts ? Order::Lednicer : Order::Selig;
  if (Orientation(points) < 0) {
    std::reverse(points.begin(), points.end());
    if (!table.lednicerCounts)
      airfoil.order = Order::SeligReversed;
  }
  return points;
}

std::size_t DropRepeatedPoints(geo::Path& points) {
  const auto end = std::unique(points.begin(), points.end());
  const auto dropped = static_cast<std::size_t>(points.end() - end);
  points.erase(end, points.end());
  return dropped;
}

void PutOnChordLine(const geo::Path& points, Airfoil& airfoil) {
  const geo::Point trailing = (points.front() + points.back()) * 0.5;
  std::size_t nose = 0;
  double farthest = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = geo::Distance(points[i], trailing);
    if (d > farthest) {
      farthest = d;
      nose = i;
    }
  }
  // With the chord d from nose to tail, x' = q·d / |d|², y' = d×q / |d|²:
  // exact for a file already on its chord line.
  const geo::Point chord = trailing - points[nose];
  const double squared = geo::Dot(chord, chord);
  airfoil.outline.clear();
  airfoil.outline.reserve(points.size());
  for (geo::Point p : points) {
    const geo::Point q = p - points[nose];
    airfoil.outline.push_back({geo::Dot(q, chord) / squared, geo::Cross(chord, q) / squared});
  }
  airfoil.leadingEdge = nose;
  airfoil.turnedDegrees = -std::atan2(chord.y, chord.x) * 180 / std::numbers::pi;
  airfoil.scaled = 1 / std::sqrt(squared);
}

} // namespace velkori::airfoil
