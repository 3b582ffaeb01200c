#include "ribset/NestSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkori::ribset {
namespace {

constexpr double kNothing = -std::numeric_limits<double>::infinity();
// Columns beyond each edge of the sheet that a halo may reach.
constexpr int kMarginColumns = 4;
// Columns sampled before the whole envelope is gone through: most places
// tried are too high, and a few columns tell so.
constexpr int kProbeStride = 16;

} // namespace

NestSheet::NestSheet(double width, double columnWidth, double bottom, double top)
    : columnWidth_(columnWidth), bottom_(bottom), top_(top), firstColumn_(-kMarginColumns) {
  const int columns = static_cast<int>(std::ceil(width / columnWidth)) + 2 * kMarginColumns;
  skyline_.assign(static_cast<std::size_t>(columns), kNothing);
  // Whole columns, the margins too: the figure may only ever be too large.
  freeArea_ = columns * FreeAbove(kNothing);
}

double NestSheet::SkylineAt(int column) const {
  const int index = column - firstColumn_;
  return index < 0 || index >= static_cast<int>(skyline_.size())
             ? kNothing
             : skyline_[static_cast<std::size_t>(index)];
}

double& NestSheet::SkylineAt(int column) {
  const int index = column - firstColumn_;
  // Only where a halo reaches beyond the margins: grow rather than lose it.
  if (index < 0) {
    skyline_.insert(skyline_.begin(), static_cast<std::size_t>(-index), kNothing);
    freeArea_ += -index * FreeAbove(kNothing);
    firstColumn_ = column;
  } else if (index >= static_cast<int>(skyline_.size())) {
    freeArea_ += (index + 1 - static_cast<int>(skyline_.size())) * FreeAbove(kNothing);
    skyline_.resize(static_cast<std::size_t>(index) + 1, kNothing);
  }
  return skyline_[static_cast<std::size_t>(column - firstColumn_)];
}

double NestSheet::FreeAbove(double skyline) const {
  return columnWidth_ * std::max(0.0, top_ - std::max(bottom_, skyline));
}

double NestSheet::RestingY(const geo::Envelope& envelope, int shift, double giveUpAbove) const {
  const int first = envelope.FirstColumn(), count = envelope.ColumnCount();
  const auto need = [&](int i) {
    const double bottom = envelope.Bottom(first + i);
    const double skyline = SkylineAt(shift + first + i);
    return std::isinf(bottom) || std::isinf(skyline) ? kNothing : skyline - bottom;
  };
  for (int i = 0; i < count; i += kProbeStride)
    if (need(i) > giveUpAbove)
      return need(i);
  double y = bottom_;
  for (int i = 0; i < count; ++i) {
    y = std::max(y, need(i));
    if (y > giveUpAbove)
      return y;
  }
  return y;
}

void NestSheet::Add(const geo::Envelope& envelope, int shift, double y) {
  const int first = envelope.FirstColumn();
  for (int i = 0; i < envelope.ColumnCount(); ++i) {
    const double top = envelope.Top(first + i);
    if (std::isinf(top))
      continue;
    double& skyline = SkylineAt(shift + first + i);
    const double before = FreeAbove(skyline);
    skyline = std::max(skyline, y + top);
    freeArea_ -= before - FreeAbove(skyline);
  }
}

} // namespace velkori::ribset
