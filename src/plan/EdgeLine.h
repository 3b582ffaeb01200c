#pragma once
// An edge of the top view read at any x along the span, and the strips
// between two edges.
#include "geometry/Geometry.h"

#include <functional>
#include <vector>

namespace velkori::plan {

// An edge's y at x.
using Edge = std::function<double(double x)>;

// A polyline's y at x (its points in rising x): straight between its
// points, and carried on straight beyond its ends.
double EdgeAt(const geo::Path& edge, double x);

// The edge moved by dy (a strip's other side, a stock's inner edge).
Edge Shifted(const Edge& edge, double dy);

// The closed strip between two edges over [fromX, toX]: along the first
// edge, back along the second, with a corner at fromX, toX and at each of
// bends between them (where an edge curves or breaks).
geo::Path StripBetween(const Edge& first, const Edge& second, const std::vector<double>& bends,
                       double fromX, double toX);

} // namespace velkori::plan
