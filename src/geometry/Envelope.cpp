/*
 * Builds, for each column of width w, the highest and lowest y of the rings over it, by walking
 * every ring edge and cutting it at the column borders. Columns are numbered globally as floor(x /
 * w), and first_ shifts those numbers into vector indices. LiftAbove compares two envelopes column
 * by column over their shared range.
 */
#include "geometry/Envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkori::geo {
namespace {

double YAt(Point a, Point b, double x) {
  // A vertical edge has no slope; its first end stands in.
  return a.x == b.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

} // namespace

Envelope::Envelope(const Paths& rings, double columnWidth) {
  const Box box = BoundsOf(rings);
  if (box.empty)
    return;
  // floor, not truncation, so that x = -0.5 with w = 1 falls in column -1, not 0.
  first_ = static_cast<int>(std::floor(box.minX / columnWidth));
  const int last = static_cast<int>(std::floor(box.maxX / columnWidth));
  const double inf = std::numeric_limits<double>::infinity();
  top_.assign(static_cast<std::size_t>(last - first_ + 1), -inf);
  bottom_.assign(top_.size(), inf);
  for (const Path& ring : rings)
    for (std::size_t i = 0; i < ring.size(); ++i) {
      // The modulo joins the last point to the first, closing the ring.
      const Point a = ring[i], b = ring[(i + 1) % ring.size()];
      const double low = std::min(a.x, b.x), high = std::max(a.x, b.x);
      const int from = static_cast<int>(std::floor(low / columnWidth));
      const int to = static_cast<int>(std::floor(high / columnWidth));
      // Within a column the edge is straight: its extremes lie at the ends
      // of the part of it over the column.
      for (int c = from; c <= to; ++c) {
        // For an edge from x = 0.5 to 2.5 with w = 1, column 0 takes [0.5, 1], column 1 takes [1,
        // 2] and column 2 takes [2, 2.5].
        const double x0 = std::max(low, c * columnWidth);
        const double x1 = std::min(high, (c + 1) * columnWidth);
        const double y0 = a.x == b.x ? a.y : YAt(a, b, x0);
        const double y1 = a.x == b.x ? b.y : YAt(a, b, x1);
        top_[Index(c)] = std::max({top_[Index(c)], y0, y1});
        bottom_[Index(c)] = std::min({bottom_[Index(c)], y0, y1});
      }
    }
}

bool LiftAbove(const Envelope& upper, int upperShift, const Envelope& lower, int lowerShift,
               double lowerY, double& lift) {
  // The shared columns form a half-open range; if it is empty the loop never runs and false comes
  // back.
  const int from = std::max(upper.FirstColumn() + upperShift, lower.FirstColumn() + lowerShift);
  const int to = std::min(upper.FirstColumn() + upper.ColumnCount() + upperShift,
                          lower.FirstColumn() + lower.ColumnCount() + lowerShift);
  bool found = false;
  for (int c = from; c < to; ++c) {
    const double top = lower.Top(c - lowerShift), bottom = upper.Bottom(c - upperShift);
    // A column that one of the shapes misses sets no requirement.
    if (std::isinf(top) || std::isinf(bottom))
      continue;
    // Lower's top 3 raised by lowerY 10, against upper's bottom 1, asks for a lift of 12.
    const double need = top + lowerY - bottom;
    lift = found ? std::max(lift, need) : need;
    found = true;
  }
  return found;
}

} // namespace velkori::geo
