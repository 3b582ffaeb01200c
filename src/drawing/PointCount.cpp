/*
 * Returns P.Count unchanged unless it exceeds kMaxPoints, which raises RangeError.
 */
#include "drawing/PointCount.h"

#include "core/Errors.h"

int PointCount(const TProfil& P) {
  if (P.Count > kMaxPoints) {
    throw velkori::RangeError();
  }
  return P.Count;
}
