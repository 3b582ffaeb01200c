#include "vector/LabelRoom.h"

#include "geometry/Clip.h"

#include <algorithm>
#include <cmath>

namespace velkori::vec {
namespace {

constexpr double kStep = 1; // mm between the columns tried

// The heights both span lists hold.
std::vector<std::pair<double, double>> Common(const std::vector<std::pair<double, double>>& a,
                                              const std::vector<std::pair<double, double>>& b) {
  std::vector<std::pair<double, double>> out;
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const double from = std::max(a[i].first, b[j].first), to = std::min(a[i].second, b[j].second);
    if (from < to)
      out.push_back({from, to});
    (a[i].second < b[j].second ? i : j) += 1;
  }
  return out;
}

double Length(const std::vector<std::pair<double, double>>& spans) {
  double sum = 0;
  for (const auto& [from, to] : spans)
    sum += to - from;
  return sum;
}

} // namespace

LabelRoom::LabelRoom(geo::Polygons room) : room_(std::move(room)), bounds_(geo::BoundsOf(room_)) {
  for (double x = bounds_.minX; x <= bounds_.maxX; x += kStep)
    columns_.push_back(SpansAt(x));
}

LabelRoom::Spans LabelRoom::SpansAt(double x) const {
  std::vector<double> crossings;
  const auto visit = [&](const geo::Path& ring) {
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
      const geo::Point a = ring[i], b = ring[(i + 1) % n];
      // Half-open, so that a line through a corner counts it once.
      if ((a.x <= x) != (b.x <= x))
        crossings.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
  };
  for (const geo::Polygon& polygon : room_) {
    visit(polygon.outer);
    for (const geo::Path& hole : polygon.holes)
      visit(hole);
  }
  std::sort(crossings.begin(), crossings.end());
  Spans spans;
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
    spans.push_back({crossings[i], crossings[i + 1]});
  return spans;
}

// The heights free at every column under a box from left to left + width.
LabelRoom::Spans LabelRoom::FreeAlong(std::size_t firstColumn, double left, double width) const {
  Spans free = columns_[firstColumn];
  for (std::size_t i = firstColumn + 1;
       i < columns_.size() && bounds_.minX + kStep * double(i) < left + width; ++i)
    free = Common(free, columns_[i]);
  return Common(free, SpansAt(left + width));
}

// The columns a box may start at, the box's middle nearest the fullest
// column first, so that a label sits where the rib is fullest.
std::vector<std::size_t> LabelRoom::ColumnsByFullness(double width) const {
  std::size_t fullest = 0;
  for (std::size_t i = 1; i < columns_.size(); ++i)
    if (Length(columns_[i]) > Length(columns_[fullest]))
      fullest = i;
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < columns_.size() && kStep * double(i) + width <= bounds_.Width(); ++i)
    starts.push_back(i);
  const double middle = kStep * double(fullest) - width / 2;
  std::stable_sort(starts.begin(), starts.end(), [&](std::size_t a, std::size_t b) {
    return std::abs(kStep * double(a) - middle) < std::abs(kStep * double(b) - middle);
  });
  return starts;
}

bool LabelRoom::Holds(double left, double bottom, double width, double height) const {
  const geo::Polygons box{geo::RectanglePolygon(left, bottom, left + width, bottom + height)};
  return geo::Area(geo::Difference(box, room_)) == 0;
}

std::optional<geo::Point> LabelRoom::Place(double width, double height) const {
  for (std::size_t start : ColumnsByFullness(width)) {
    const double left = bounds_.minX + kStep * double(start);
    Spans free = FreeAlong(start, left, width);
    // The tallest free height first: the label in its middle keeps clearest.
    std::sort(free.begin(), free.end(),
              [](const auto& a, const auto& b) { return a.second - a.first > b.second - b.first; });
    for (const auto& [from, to] : free) {
      if (to - from < height)
        break;
      const double bottom = (from + to) / 2 - height / 2;
      if (Holds(left, bottom, width, height))
        return geo::Point{left, bottom};
    }
  }
  return std::nullopt;
}

} // namespace velkori::vec
