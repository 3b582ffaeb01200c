#pragma once
// An airfoil section in doubles, both surfaces read off at the same chord
// positions, so that two sections can be blended point by point.
#include "geometry/Geometry.h"

#include <string>
#include <vector>

namespace velkori::ribset {

// Chord units on the section's chord line (x from 0 at the leading edge to 1
// at the trailing edge, as the airfoil reader leaves every section), y
// positive up.
struct Section {
  std::vector<double> x;
  std::vector<double> upper;
  std::vector<double> lower;
};

// An outline's points as two surfaces in rising x, each starting at the
// leading edge (the point of smallest x).
struct Surfaces {
  geo::Path upper;
  geo::Path lower;
};

// Raises RibSetError naming fileName when the points do not form an outline
// (fewer than three, no extent along the chord, a surface missing).
Surfaces SplitAtLeadingEdge(const geo::Path& points, const std::string& fileName);

// Both sections resampled at one set of chord positions: the x of every
// point of either file. Every file point being a sample, the resampled
// surfaces run through the file's own points and so along its straight
// segments; and between two positions both files are straight, so the blend
// of the resampled sections is the blend of the files themselves.
std::pair<Section, Section> CommonSections(const Surfaces& root, const Surfaces& tip);

// y = (1 - t)·root + t·tip at each position.
Section Blend(const Section& root, const Section& tip, double t);

// The closed outline in chord units, scaled: from the trailing edge over the
// upper surface to the leading edge and back along the lower one.
geo::Path OutlineRing(const Section& section, double chord);

// The mean line (midway between the surfaces), scaled.
geo::Path MeanLine(const Section& section, double chord);

} // namespace velkori::ribset
