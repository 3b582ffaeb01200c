#pragma once
// An edge of the top view as a polyline from root to tip in rising x, read
// at any x along the span.
#include "geometry/Geometry.h"

namespace velkori::plan {

// The edge's y at x: straight between its points, and carried on straight
// beyond its ends (a rib strip at the root reaches half its thickness past
// the root's line).
double EdgeAt(const geo::Path& edge, double x);

// The edge moved by dy (a strip's other side, a stock's inner edge).
geo::Path Shifted(const geo::Path& edge, double dy);

// The closed strip between two edges over [fromX, toX]: along the first
// edge, back along the second, with a corner wherever either edge bends in
// between.
geo::Path StripBetween(const geo::Path& first, const geo::Path& second, double fromX, double toX);

} // namespace velkori::plan
