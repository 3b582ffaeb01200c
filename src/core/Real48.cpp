#include "core/Real48.h"

#include "core/Errors.h"

#include <cmath>

namespace velkori {

namespace {
constexpr int kSignificantBits = 40;
constexpr int kMinExponent = -128; // smallest magnitude 2^-128
constexpr int kMaxExponent = 127;  // magnitudes reaching 2^127 overflow
} // namespace

long double RoundToReal48(long double value) {
  if (std::isnan(value)) {
    throw InvalidOpError();
  }
  if (std::isinf(value)) {
    throw OverflowError();
  }
  if (value == 0.0L) {
    return 0.0L; // no negative zero: a zero exponent byte is the value 0
  }
  int exponent = 0;
  const long double fraction = std::frexp(value, &exponent); // 0.5 <= |fraction| < 1
  // The scaled fraction has at most 64 significant bits, so this is exact;
  // roundl rounds halves away from zero.
  const long double scaled = std::round(std::ldexp(fraction, kSignificantBits));
  const long double rounded = std::ldexp(scaled, exponent - kSignificantBits);
  const long double magnitude = std::fabs(rounded);
  if (magnitude >= std::ldexp(1.0L, kMaxExponent)) {
    throw OverflowError();
  }
  if (magnitude < std::ldexp(1.0L, kMinExponent)) {
    return 0.0L;
  }
  return rounded;
}

Real48::Real48(long double value) : value_(static_cast<double>(RoundToReal48(value))) {}

std::array<std::uint8_t, 6> Real48::Bytes() const {
  std::array<std::uint8_t, 6> bytes{};
  if (value_ == 0.0) {
    return bytes;
  }
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value_), &exponent); // value = f * 2^e
  // Stored form: 1.fff * 2^(exp - 129), so the byte is e + 128.
  bytes[0] = static_cast<std::uint8_t>(exponent + 128);
  auto bits = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificantBits));
  bits &= (std::uint64_t{1} << 39) - 1; // drop the implicit leading one
  for (int i = 1; i < 6; ++i) {
    bytes[i] = static_cast<std::uint8_t>(bits >> (8 * (i - 1)));
  }
  if (value_ < 0) {
    bytes[5] |= 0x80;
  }
  return bytes;
}

Real48 Real48::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
  if (bytes[0] == 0) {
    return Real48();
  }
  std::uint64_t bits = 0;
  for (int i = 5; i >= 1; --i) {
    bits = (bits << 8) | bytes[i];
  }
  const bool negative = (bits >> 39) & 1;
  bits = (bits & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
  const long double magnitude = std::ldexp(static_cast<long double>(bits), bytes[0] - 129 - 39);
  return Real48(negative ? -magnitude : magnitude);
}

} // namespace velkori
