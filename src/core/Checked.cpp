/*
 * Wraps long double and 32-bit integer operations so that division by zero, overflow, invalid
 * arguments and out-of-range indices raise the program's error types.
 */
#include "core/Checked.h"

#include "core/Errors.h"

#include <cmath>

namespace velkori {

long double Divide(long double dividend, long double divisor) {
  if (divisor == 0.0L) {
    // A NaN dividend over zero counts as 0 / 0; any other dividend, infinite ones included, raises
    // ZeroDivideError.
    if (dividend == 0.0L || std::isnan(dividend)) {
      throw InvalidOpError();
    }
    throw ZeroDivideError();
  }
  const long double quotient = dividend / divisor;
  // Only a finite dividend is checked, so an infinite dividend over a finite divisor passes
  // through as infinity.
  if (std::isinf(quotient) && !std::isinf(dividend)) {
    throw OverflowError();
  }
  return quotient;
}

long double SquareRoot(long double value) {
  if (value < 0.0L || std::isnan(value)) {
    throw InvalidOpError();
  }
  return std::sqrt(value);
}

std::int32_t Trunc(long double value) {
  if (std::isnan(value)) {
    throw InvalidOpError();
  }
  const long double truncated = std::trunc(value);
  // The range is checked after truncation, so −2147483648.9 becomes −2147483648 and is accepted.
  if (truncated < -2147483648.0L || truncated > 2147483647.0L) {
    throw InvalidOpError();
  }
  return static_cast<std::int32_t>(truncated);
}

std::int32_t AddInt(std::int32_t a, std::int32_t b) {
  std::int32_t result = 0;
  // The builtin stores the wrapped sum and reports whether it wrapped.
  if (__builtin_add_overflow(a, b, &result)) {
    throw IntOverflowError();
  }
  return result;
}

std::int32_t SubInt(std::int32_t a, std::int32_t b) {
  std::int32_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) {
    throw IntOverflowError();
  }
  return result;
}

std::int32_t MulInt(std::int32_t a, std::int32_t b) {
  std::int32_t result = 0;
  if (__builtin_mul_overflow(a, b, &result)) {
    throw IntOverflowError();
  }
  return result;
}

void CheckIndex(long long index, std::size_t size) {
  // The sign is tested first, so only a non-negative index is cast and compared with size.
  if (index < 0 || static_cast<unsigned long long>(index) >= size) {
    throw RangeError();
  }
}

void CheckListIndex(long long index, std::size_t size) {
  if (index < 0 || static_cast<unsigned long long>(index) >= size) {
    throw ListIndexError(index);
  }
}

} // namespace velkori
