#pragma once
// Bad input to a rib set: the German message names the file, the key or the
// rib, so that the user finds what to mend.
#include "core/Errors.h"

namespace velkori::ribset {

class RibSetError : public AppError {
public:
  using AppError::AppError;
};

} // namespace velkori::ribset
