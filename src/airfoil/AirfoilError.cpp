/*
 * Throws a refusal as an AirfoilError that reads file name, colon, reason.
 */
#include "airfoil/AirfoilError.h"

namespace velkori::airfoil {

void Refuse(const std::string& fileName, const std::string& what) {
  throw AirfoilError(fileName + ": " + what);
}

} // namespace velkori::airfoil
