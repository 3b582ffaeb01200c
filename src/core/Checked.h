#pragma once
// Arithmetic that raises the program's errors instead of producing infinities,
// NaNs or wrapped integers.
#include <cstddef>
#include <cstdint>

namespace velkori {

// Real division: non-zero / 0 raises ZeroDivideError, 0 / 0 InvalidOpError.
long double Divide(long double dividend, long double divisor);
// Square root; a negative argument raises InvalidOpError.
long double SquareRoot(long double value);
// Truncation toward zero into 32 bits; NaN or out of range raises InvalidOpError.
std::int32_t Trunc(long double value);

// Guarded 32-bit integer operations; overflow raises IntOverflowError.
std::int32_t AddInt(std::int32_t a, std::int32_t b);
std::int32_t SubInt(std::int32_t a, std::int32_t b);
std::int32_t MulInt(std::int32_t a, std::int32_t b);

// Array bounds: an index outside 0 .. size-1 raises RangeError.
void CheckIndex(long long index, std::size_t size);

// Reading a list at a missing index raises ListIndexError with that index.
void CheckListIndex(long long index, std::size_t size);

} // namespace velkori
