#pragma once
// The checks an outline on its chord line must pass to be cut.
#include "airfoil/Airfoil.h"

#include <optional>

namespace velkori::airfoil {

// Surfaces may cross or touch in the last 2 % of the chord: a thin trailing
// edge written with few digits does, and the rib closes it there anyway.
constexpr double kTrailingEdgeZone = 0.98;

// Where two segments of the outline cross or touch ahead of the trailing
// edge zone, or nothing. Segments are swept in x, so an outline whose
// surfaces lie apart costs time in proportion to its points.
std::optional<geo::Point> FirstCrossing(const geo::Path& outline);

// The x of the first of the outline's chord positions ahead of the trailing
// edge zone where the upper surface lies below the lower one, or nothing.
std::optional<double> UpperBelowLower(const Airfoil& airfoil);

// The upper surface from the leading edge to the trailing edge, and the
// lower one likewise.
geo::Path UpperSurface(const Airfoil& airfoil);
geo::Path LowerSurface(const Airfoil& airfoil);

} // namespace velkori::airfoil
