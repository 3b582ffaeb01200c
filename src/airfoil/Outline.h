#pragma once
// From the points a file lists to one outline on its chord line.
#include "airfoil/Airfoil.h"
#include "airfoil/PointTable.h"

#include <string>

namespace velkori::airfoil {

// Fewer points than this make no section worth cutting.
constexpr std::size_t kMinimumPoints = 10;

// The table's points in Selig order (from the trailing edge over the upper
// surface and back under it), in chord units; sets order and percent.
// Refuses an extent that is neither chord units nor percent.
geo::Path SeligOrder(const PointTable& table, const std::string& fileName, Airfoil& airfoil);

// Drops each point equal to the one before it; returns how many.
std::size_t DropRepeatedPoints(geo::Path& points);

// Turns and scales the outline so that the midpoint of its first and last
// point lies at (1, 0) and the point farthest from it at (0, 0); sets
// outline, leadingEdge, turnedDegrees and scaled.
void PutOnChordLine(const geo::Path& points, Airfoil& airfoil);

} // namespace velkori::airfoil
