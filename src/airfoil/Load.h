#pragma once
// A profile as a rib set names it: a coordinate file, or for a name such as
// "NACA 2412" with no file of that name, the generated section.
#include "airfoil/Airfoil.h"

#include <string>

namespace velkori::airfoil {

// Reads path; when no file lies there and its file name is a NACA name,
// generates that section. Messages start with who (path when empty).
Airfoil LoadAirfoil(const std::string& path, const std::string& who = {});

} // namespace velkori::airfoil
