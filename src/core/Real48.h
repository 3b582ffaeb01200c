#pragma once
// The 6-byte real in which coordinates and the print job's working values are
// kept: 40 significant bits, exponent range 2^-128 .. just under 2^127.
// Arithmetic happens in long double (80-bit extended on x86-64); only storing
// into a Real48 rounds, to nearest with halves away from zero.
#include <array>
#include <cstdint>

namespace velkori {

class Real48 {
public:
  constexpr Real48() = default;
  // Storing rounds; a result that reaches 2^127 raises OverflowError.
  Real48(long double value); // NOLINT(google-explicit-constructor): a store, like an assignment
  Real48(double value) : Real48(static_cast<long double>(value)) {}
  Real48(int value) : Real48(static_cast<long double>(value)) {}

  operator long double() const { return value_; } // NOLINT: values take part in arithmetic
  double Value() const { return value_; }

  // The six stored bytes, least significant first: exponent byte (bias 129),
  // 39 fraction bits, sign in the top bit of the last byte.
  std::array<std::uint8_t, 6> Bytes() const;
  static Real48 FromBytes(const std::array<std::uint8_t, 6>& bytes);

private:
  double value_ = 0.0; // a 40-bit significand fits a double exactly
};

// The rounding of a store, without the Real48 wrapper.
long double RoundToReal48(long double value);

} // namespace velkori
