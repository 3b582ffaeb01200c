#pragma once
// The checks an outline on its chord line must pass to be cut.
#include "airfoil/Airfoil.h"

#include <optional>

namespace velkori::airfoil {

// Surfaces may cross or touch in the last 2 % of the chord: a thin trailing
// edge written with few digits does, and the rib closes it there anyway.
constexpr double kTrailingEdgeZone = 0.98;

// Where two segments of the outline cross or touch ahead of the trailing
// edge zone, or nothing. Surfaces that swap (the upper one below the lower
// one) cross where they swap, so this finds that too. Segments are swept in
// x, so an outline whose surfaces lie apart costs time in proportion to its
// points.
std::optional<geo::Point> FirstCrossing(const geo::Path& outline);

// The upper surface from the leading edge to the trailing edge, and the
// lower one likewise.
geo::Path UpperSurface(const Airfoil& airfoil);
geo::Path LowerSurface(const Airfoil& airfoil);

} // namespace velkori::airfoil
