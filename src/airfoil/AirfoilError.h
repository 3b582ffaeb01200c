#pragma once
// A file the airfoil reader refuses: the German message names the file and,
// where there is one, the line.
#include "core/Errors.h"

#include <string>

namespace velkori::airfoil {

class AirfoilError : public AppError {
public:
  using AppError::AppError;
};

// Raises AirfoilError "FILE: WHAT".
[[noreturn]] void Refuse(const std::string& fileName, const std::string& what);

} // namespace velkori::airfoil
