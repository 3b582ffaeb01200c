#pragma once
// Kerf compensation: the beam of a laser or the cutter of a router takes
// away a strip of material as wide as its kerf, centred on the path it
// follows. For the part to come out at its drawn size the path runs half a
// kerf outside every outer contour and half a kerf inside every hole.
#include "geometry/Geometry.h"

namespace velkori::ribset {

// The largest gap between a rounded corner's arc and its chords (mm): well
// below the 0.001 mm a part is measured to.
constexpr double kKerfArcTolerance = 0.0002;

// The path the beam follows for a part with the given contour: outer rings
// moved outward by kerf / 2, holes inward. Convex corners are rounded (the
// beam goes round them); concave ones, as the floor corners of a spar notch,
// stay sharp, so that every notch comes out exactly the kerf narrower in the
// path and exactly its drawn width in the wood. kerf 0 returns the contour.
geo::Polygons KerfPath(const geo::Polygons& contour, double kerf);

} // namespace velkori::ribset
