#pragma once
// The upper and lower envelope of a set of rings over columns of a fixed
// width: for each column [i·w, (i+1)·w] of the rings' own frame, the highest
// and the lowest point of the rings over it. Each column holds the extreme
// over its whole width, so a shape resting on another by columns never
// dips into it between two samples. A packer drops shapes onto each other
// with it, at x positions on the same grid of columns.
#include "geometry/Geometry.h"

#include <vector>

namespace velkori::geo {

class Envelope {
public:
  Envelope(const Paths& rings, double columnWidth);

  int FirstColumn() const { return first_; }
  int ColumnCount() const { return static_cast<int>(top_.size()); }
  // -infinity (top) or +infinity (bottom) where the rings miss the column.
  double Top(int column) const { return top_[Index(column)]; }
  double Bottom(int column) const { return bottom_[Index(column)]; }

private:
  std::size_t Index(int column) const { return static_cast<std::size_t>(column - first_); }

  int first_ = 0;
  std::vector<double> top_, bottom_;
};

// How high shape `upper`, moved right by upperShift columns, must stand at
// least so that in every column it lies wholly above shape `lower`, moved
// right by lowerShift columns and up by lowerY; false when no column holds
// both.
bool LiftAbove(const Envelope& upper, int upperShift, const Envelope& lower, int lowerShift,
               double lowerY, double& lift);

} // namespace velkori::geo
