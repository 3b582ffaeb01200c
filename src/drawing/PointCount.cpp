#include "drawing/PointCount.h"

#include "platform/Errors.h"

int PointCount(const TProfil& P) {
  if (P.Count > kMaxPoints) {
    throw velkori::RangeError();
  }
  return P.Count;
}
