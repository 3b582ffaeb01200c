#pragma once
// NACA sections from the published equations of the 4-digit and 5-digit
// series, for a profile named "NACA 2412" that has no file.
#include "airfoil/Airfoil.h"

#include <optional>
#include <string>

namespace velkori::airfoil {

// Points a surface at least; cosine spacing puts them densest at both edges.
constexpr int kNacaPointsPerSurface = 120;

// The digits of a name such as "NACA 2412", "naca23012" or "NACA 0012"
// (four or five digits, blanks around them allowed), or nothing.
std::optional<std::string> NacaDigitsOf(const std::string& name);

// The section of four digits (MPTT: camber M %, at P tenths, TT % thick)
// or five (2PQTT: the mean lines 210 to 250, reflexed 221 to 251), named
// "NACA DIGITS". The trailing edge is closed by the thickness polynomial's
// closed-edge coefficient (-0.1036 for -0.1015), so both surfaces end at
// (1, 0). The thickness is laid off square to the mean line. Refuses other
// digits with an AirfoilError naming who.
Airfoil NacaAirfoil(const std::string& digits, const std::string& who,
                    int pointsPerSurface = kNacaPointsPerSurface);

} // namespace velkori::airfoil
