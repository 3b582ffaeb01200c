#include "geometry/Envelope.h"

#include "geometry/Clip.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velkori::geo;

namespace {

Path Square(double side) {
  return {{0, 0}, {side, 0}, {side, side}, {0, side}};
}

// A V: apex at (5, 0), arms up to (0, 10) and (10, 10).
Path Vee() {
  return {{0, 10}, {5, 0}, {10, 10}};
}

} // namespace

TEST(Envelope, ColumnsHoldTheExtremesOverTheirWholeWidth) {
  const Envelope vee({Vee()}, 1.0);
  EXPECT_EQ(vee.FirstColumn(), 0);
  EXPECT_EQ(vee.ColumnCount(), 11); // x = 10 opens a last column
  EXPECT_DOUBLE_EQ(vee.Bottom(4), 0) << "the apex lies at the column's right edge";
  EXPECT_DOUBLE_EQ(vee.Bottom(5), 0);
  EXPECT_DOUBLE_EQ(vee.Bottom(0), 8) << "the arm over [0, 1] falls from 10 to 8";
  EXPECT_DOUBLE_EQ(vee.Top(0), 10);
  EXPECT_DOUBLE_EQ(vee.Top(2), 10) << "the closing edge at y = 10 spans every column";
  const Envelope shifted({Vee()}, 0.5);
  EXPECT_EQ(shifted.FirstColumn(), 0);
  EXPECT_DOUBLE_EQ(shifted.Bottom(9), 0.0);
  EXPECT_DOUBLE_EQ(shifted.Bottom(8), 1.0);
}

TEST(Envelope, LiftKeepsShapesApartAndMissesWhatLiesBeside) {
  const Envelope square({Square(10)}, 0.5), vee({Vee()}, 0.5);
  double lift = 0;
  ASSERT_TRUE(LiftAbove(vee, 0, square, 0, 2.0, lift));
  EXPECT_DOUBLE_EQ(lift, 12.0) << "the apex rests on the square's top, itself 2 up";
  // Moved 6 mm right, the V's left arm (falling 2 mm a millimetre) passes
  // the square's right corner: exactly it must rise 8 mm (the arm is 2 mm
  // above its foot at x = 10); the columns ask at most the arm's fall over
  // one column more.
  ASSERT_TRUE(LiftAbove(vee, 12, square, 0, 0, lift));
  EXPECT_GE(lift, 8.0);
  EXPECT_LE(lift, 8.0 + 2 * 0.5);
  // Whatever the shift, the lifted V never overlaps the square.
  for (int shift = -20; shift <= 20; ++shift) {
    if (!LiftAbove(vee, shift, square, 0, 0, lift))
      continue;
    const Polygon placed{Transform::Translation(shift * 0.5, lift).Apply(Vee()), {}};
    EXPECT_EQ(Area(Intersection({placed}, {Polygon{Square(10), {}}})), 0) << shift;
  }
  EXPECT_FALSE(LiftAbove(vee, 21, square, 0, 0, lift)) << "side by side, no column shared";
}
