/*
 * Checks Offset, the Boolean operations and open-path clipping against areas and distances worked
 * by hand. Square and Circle build the inputs, and DistanceRange measures the results by brute
 * force rather than through the clipping code. Round joins are checked by area and by each
 * vertex's distance, miter joins by exact square areas, and holes by their orientation and by
 * point containment.
 */
#include "geometry/Clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velkori::geo;

namespace {

Polygon Square(double x0, double y0, double side) {
  return RectanglePolygon(x0, y0, x0 + side, y0 + side);
}

// Vertices at equal angles, counter-clockwise from (centre.x + radius, centre.y); the edges are
// chords, so they lie slightly inside the true circle.
Polygon Circle(Point centre, double radius, int points) {
  Polygon circle;
  for (int i = 0; i < points; ++i) {
    const double a = 2 * std::numbers::pi * i / points;
    circle.outer.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return circle;
}

// Largest and smallest distance of the result's vertices from the original
// outline: an offset by d keeps every vertex at d (round joins).
std::pair<double, double> DistanceRange(const Polygons& result, const Path& original) {
  // Starting low huge lets the first vertex set it; an empty result returns {1e300, 0}.
  double low = 1e300, high = 0;
  for (const Polygon& polygon : result)
    for (Point p : polygon.outer) {
      // true measures against the closed ring, including its closing side.
      const double d = DistanceToPath(p, original, true);
      low = std::min(low, d);
      high = std::max(high, d);
    }
  return {low, high};
}

} // namespace

TEST(Offset, SquareGrownAndShrunkByWorkedAreas) {
  const Polygon square = Square(0, 0, 10);
  // Round: the square, four 10 × 1 strips and a full circle of radius 1.
  const Polygons round = Offset(square, 1.0, {JoinType::Round, 2.0, 0.0001});
  ASSERT_EQ(round.size(), 1u);
  EXPECT_NEAR(Area(round), 140 + std::numbers::pi, 1e-3);
  const Polygons miter = Offset(square, 1.0, {JoinType::Miter, 2.0, 0.001});
  // A miter keeps square corners: 12 × 12 = 144.
  EXPECT_NEAR(Area(miter), 144.0, 1e-6);
  const Polygons shrunk = Offset(square, -1.0, {JoinType::Miter, 2.0, 0.001});
  // Shrunk by 1 on every side: 8 × 8 = 64.
  EXPECT_NEAR(Area(shrunk), 64.0, 1e-6);
  EXPECT_GT(SignedArea(shrunk.front().outer), 0) << "outer rings come counter-clockwise";
  // Shrinking by 5.5 exceeds half the 10 mm side, so nothing is left.
  EXPECT_TRUE(Offset(square, -5.5).empty()) << "a part that shrinks away disappears";
}

TEST(Offset, EveryVertexLiesAtTheDistanceFromTheOriginal) {
  // A lopsided triangle and a wavy ring: the distance is measured by brute
  // force against the original segments, not by Clipper.
  const Path triangle{{0, 0}, {50, 0}, {10, 8}};
  for (double d : {0.3, 1.5}) {
    // A negative distance shrinks inward, using the default join options.
    const auto [inLow, inHigh] = DistanceRange(Offset(Polygon{triangle, {}}, -d), triangle);
    EXPECT_NEAR(inLow, d, 2e-6) << d;
    EXPECT_NEAR(inHigh, d, 2e-6) << d;
    const auto [outLow, outHigh] =
        DistanceRange(Offset(Polygon{triangle, {}}, d, {JoinType::Round, 2, 0.001}), triangle);
    EXPECT_NEAR(outLow, d, 2e-6) << d;
    EXPECT_NEAR(outHigh, d, 2e-6) << d;
  }
  const Polygon circle = Circle({0, 0}, 10, 720);
  // With 720 vertices the chords sag about 1e-4 below radius 10, well inside the 1e-3 tolerance
  // around 8.
  const Polygons ring = Offset(circle, -2.0);
  ASSERT_EQ(ring.size(), 1u);
  for (Point p : ring.front().outer)
    EXPECT_NEAR(Length(p), 8.0, 1e-3);
}

TEST(Offset, HolesGrowWhenThePolygonShrinks) {
  Polygon framed = Square(0, 0, 10);
  framed.holes.push_back({{4, 4}, {4, 6}, {6, 6}, {6, 4}});
  // When the outline shrinks, the 2 × 2 hole grows by 1 on each side to 4 × 4 = 16, and the
  // outline becomes 8 × 8 = 64.
  const Polygons thinner = Offset(framed, -1.0, {JoinType::Miter, 2.0, 0.001});
  ASSERT_EQ(thinner.size(), 1u);
  ASSERT_EQ(thinner.front().holes.size(), 1u);
  EXPECT_NEAR(Area(thinner), 64.0 - 16.0, 1e-6);
}

TEST(Boolean, DifferenceIntersectionAndUnionOfSquares) {
  const Polygons big{Square(0, 0, 10)};
  const Polygons inner{Square(2, 2, 2)};
  const Polygons overlapping{Square(5, 5, 10)};

  const Polygons holed = Difference(big, inner);
  ASSERT_EQ(holed.size(), 1u);
  ASSERT_EQ(holed.front().holes.size(), 1u);
  // 100 − 2 × 2 = 96.
  EXPECT_NEAR(Area(holed), 96.0, 1e-9);
  EXPECT_LT(SignedArea(holed.front().holes.front()), 0) << "holes come clockwise";
  EXPECT_FALSE(Contains(holed.front(), {3, 3}));
  EXPECT_TRUE(Contains(holed.front(), {1, 1}));

  // The squares overlap on [5, 10]², giving 25; their union is 100 + 100 − 25 = 175.
  EXPECT_NEAR(Area(Intersection(big, overlapping)), 25.0, 1e-9);
  EXPECT_NEAR(Area(Union(big, overlapping)), 175.0, 1e-9);
  // Disjoint squares stay two separate polygons.
  EXPECT_EQ(Union(big, Polygons{Square(20, 0, 1)}).size(), 2u);

  // A band across the square cuts it in two.
  const Polygons halves = Difference(big, Polygons{RectanglePolygon(4, -1, 6, 11)});
  EXPECT_EQ(halves.size(), 2u);
  // The 2 mm band removes 2 × 10 = 20, leaving 80 in two pieces.
  EXPECT_NEAR(Area(halves), 80.0, 1e-9);
}

TEST(Boolean, SubMillimetreCoordinatesSurviveTheIntegerScale) {
  const Polygons a{RectanglePolygon(0.1234567, 0, 1.1234567, 1)};
  const Polygons cut = Intersection(a, Polygons{RectanglePolygon(0, 0, 0.5, 1)});
  ASSERT_EQ(cut.size(), 1u);
  const Box box = BoundsOf(cut);
  EXPECT_NEAR(box.minX, 0.1234567, 1e-6);
  EXPECT_NEAR(box.maxX, 0.5, 1e-9);
}

TEST(OpenPaths, LinesClippedToAnArea) {
  const Polygons square{Square(0, 0, 10)};
  // true keeps the part inside the square (x from 0 to 10); false keeps the two outside pieces,
  // [-5, 0] and [10, 15].
  const Paths inside = ClipOpenPaths({{{-5, 5}, {15, 5}}}, square, true);
  ASSERT_EQ(inside.size(), 1u);
  const Box box = BoundsOf(inside.front());
  EXPECT_NEAR(box.minX, 0, 1e-9);
  EXPECT_NEAR(box.maxX, 10, 1e-9);
  EXPECT_EQ(ClipOpenPaths({{{-5, 5}, {15, 5}}}, square, false).size(), 2u);

  const Polygons band = OffsetOpenPath({{0, 0}, {10, 0}}, 1.0, {JoinType::Square, 2, 0.001});
  // Square ends extend the 10 mm line by 1 at each end: 12 long × 2 wide = 24.
  EXPECT_NEAR(Area(band), 12.0 * 2.0, 1e-6);
}
