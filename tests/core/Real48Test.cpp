/*
 * Checks that Real48 keeps a long double rounded to 40 fraction bits, with exact halves rounded
 * away from zero. It turns magnitudes below 2^-128 and negative zero into plain zero, raises
 * OverflowError from 2^127 up, and yields six bytes that FromBytes turns back into the same value.
 */
#include "core/Real48.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using velkori::Real48;

namespace {
long double Pow2(int e) {
  return std::ldexp(1.0L, e);
}
} // namespace

TEST(Real48, StoreRoundsToFortyBitsHalvesAwayFromZero) {
  // The cases need a 64-bit significand: with fewer bits, 1 + 2^-40 + 2^-63 would reach Real48 as
  // the exact half, so that case would not test what it names.
  ASSERT_EQ(std::numeric_limits<long double>::digits, 64);
  struct Case {
    const char* name;
    long double in;
    long double stored;
  } cases[] = {
      {"exact value stays", 0.375L, 0.375L},
      {"below half rounds down", 1 + Pow2(-41), 1},
      {"exact half rounds away", 1 + Pow2(-40), 1 + Pow2(-39)},
      {"negative half rounds away", -(1 + Pow2(-40)), -(1 + Pow2(-39))},
      {"just above half rounds up", 1 + Pow2(-40) + Pow2(-63), 1 + Pow2(-39)},
      {"odd last bit half rounds away, not to even", 1 + Pow2(-39) + Pow2(-40), 1 + Pow2(-38)},
      {"smallest magnitude kept", Pow2(-128), Pow2(-128)},
      {"below the smallest stores zero", Pow2(-129), 0},
      {"negative tiny stores zero", -Pow2(-130), 0},
      {"largest value kept", Pow2(127) - Pow2(127 - 40), Pow2(127) - Pow2(127 - 40)},
      {"negative zero stores plain zero", -0.0L, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Real48 r(c.in);
    EXPECT_EQ(static_cast<long double>(r), c.stored);
    // A zero result must come back without its sign, also for inputs such as -2^-130 or -0.
    EXPECT_FALSE(std::signbit(static_cast<long double>(r)) && c.stored == 0);
  }
}

TEST(Real48, ReachingTwoToThe127RaisesOverflow) {
  // 2^127 - 2^86 lies exactly halfway between the largest kept value 2^127 - 2^87 and 2^127, so
  // rounding away from zero gives 2^127 and overflows.
  for (long double v : {Pow2(127), -Pow2(127), Pow2(127) - Pow2(127 - 41), 1e39L}) {
    EXPECT_THROW_MSG(Real48{v}, velkori::OverflowError, "Überlauf bei Fließkommaoperation");
  }
}

TEST(Real48, BytesAreTheSixByteLayout) {
  // 0.1 as the classic 6-byte real: exponent 0x7D, fraction rounded up in the last bit.
  EXPECT_EQ(Real48(0.1L).Bytes(),
            (std::array<std::uint8_t, 6>{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
  EXPECT_EQ(Real48(1.0L).Bytes(), (std::array<std::uint8_t, 6>{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Real48(-1.5L).Bytes(), (std::array<std::uint8_t, 6>{0x81, 0, 0, 0, 0, 0xC0}));
  EXPECT_EQ(Real48(0.0L).Bytes(), (std::array<std::uint8_t, 6>{}));
  for (long double v : {0.1L, -123.456L, Pow2(-128), 0.0013L}) {
    const Real48 r(v);
    EXPECT_EQ(static_cast<long double>(Real48::FromBytes(r.Bytes())), static_cast<long double>(r));
  }
}
