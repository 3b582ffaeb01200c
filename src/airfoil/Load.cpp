/*
 * An existing file always wins over a NACA name: the section is generated only when exists reports
 * nothing at the path and its last component reads as NACA digits.
 */
#include "airfoil/Load.h"

#include "airfoil/Naca.h"
#include "airfoil/Reader.h"

#include <filesystem>
#include <system_error>

namespace velkori::airfoil {

Airfoil LoadAirfoil(const std::string& path, const std::string& who) {
  const std::filesystem::path file(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    if (const auto digits = NacaDigitsOf(file.filename().string()))
      return NacaAirfoil(*digits, who.empty() ? path : who);
  }
  return ReadAirfoilFile(path, who);
}

} // namespace velkori::airfoil
