/*
 * Checks the basic geometry functions against figures worked by hand: signed area and area with
 * holes, path length, point containment (edges count as inside), distance to segments and paths,
 * and transforms including rotation about a pivot, composition and mirroring. It also covers
 * bounding-box overlap, where touching does not count, and Simplify's tolerance bound. Square
 * builds counter-clockwise rings used throughout.
 */
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velkori::geo;

namespace {

Polygon Square(double x0, double y0, double side) {
  return {{{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}}, {}};
}

} // namespace

TEST(Area, WorkedFiguresOfRingsAndPolygonsWithHoles) {
  const Path triangle{{0, 0}, {4, 0}, {0, 3}};
  // Legs of 4 and 3 give 6; reversing the ring flips the sign, so counter-clockwise is positive.
  EXPECT_DOUBLE_EQ(SignedArea(triangle), 6.0);
  EXPECT_DOUBLE_EQ(SignedArea(Path(triangle.rbegin(), triangle.rend())), -6.0);

  Polygon framed = Square(0, 0, 10);
  framed.holes.push_back({{2, 2}, {2, 5}, {4, 5}, {4, 2}}); // clockwise, 2 × 3
  // 100 − 2 × 3 = 94; adding the separate 1 × 1 square gives 95.
  EXPECT_DOUBLE_EQ(Area(framed), 94.0);
  EXPECT_DOUBLE_EQ(Area(Polygons{framed, Square(20, 0, 1)}), 95.0);
  // Sides 4 + 5 + 3 = 12 when closed.
  EXPECT_DOUBLE_EQ(PathLength(triangle, true), 12.0);
  EXPECT_DOUBLE_EQ(PathLength(triangle, false), 9.0); // 4 + 5, no closing side
}

TEST(Contains, PointsInsideOnTheEdgeInHolesAndOutside) {
  Polygon framed = Square(0, 0, 10);
  framed.holes.push_back({{2, 2}, {2, 5}, {4, 5}, {4, 2}});
  struct Case {
    const char* name;
    Point p;
    bool inside;
  };
  const Case cases[] = {
      {"middle of the solid part", {7, 7}, true},
      {"on the outer edge", {10, 5}, true},
      {"on a corner", {0, 0}, true},
      {"inside the hole", {3, 3}, false},
      {"on the hole's edge (material)", {2, 3}, true},
      {"left of the square", {-0.001, 5}, false},
      {"above the square", {5, 10.001}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Contains(framed, c.p), c.inside) << c.name;

  // A concave ring: the notch of a U.
  const Path u{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
  // (3, 4) lies in the notch between x = 2 and x = 4 above y = 2, which is outside the U.
  EXPECT_FALSE(Contains(u, {3, 4}));
  EXPECT_TRUE(Contains(u, {1, 4}));
  EXPECT_TRUE(Contains(u, {5, 4}));
}

TEST(Distance, ToSegmentsAndPaths) {
  EXPECT_DOUBLE_EQ(DistanceToSegment({5, 3}, {0, 0}, {10, 0}), 3.0);
  // Past the end, the nearest point is (10, 0): √(3² + 4²) = 5.
  EXPECT_DOUBLE_EQ(DistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5.0); // past the end
  const Path open{{0, 0}, {10, 0}, {10, 10}};
  // Open path: 5 to the first side, 8 to the second. Closed, the side from (10, 10) to (0, 0) on y
  // = x is nearer: |2 − 5| / √2 = √4.5.
  EXPECT_DOUBLE_EQ(DistanceToPath({2, 5}, open, false), 5.0);
  EXPECT_DOUBLE_EQ(DistanceToPath({2, 5}, open, true), std::sqrt(4.5));
}

TEST(Transform, RotationAboutAPivotTranslationAndComposition) {
  const double quarter = std::numbers::pi / 2;
  // (10, 0) sits at (5, −5) from the pivot; a quarter turn counter-clockwise gives (5, 5), so the
  // point lands at (10, 10).
  const Point turned = Transform::Rotation(quarter, {5, 5}).Apply({10, 0});
  EXPECT_NEAR(turned.x, 10.0, 1e-12);
  EXPECT_NEAR(turned.y, 10.0, 1e-12);
  // The pivot stays put.
  const Point pivot = Transform::Rotation(0.3, {2, -7}).Apply({2, -7});
  EXPECT_NEAR(pivot.x, 2.0, 1e-12);
  EXPECT_NEAR(pivot.y, -7.0, 1e-12);
  // 30° turns (1, 0) to (cos 30°, sin 30°).
  const Point thirty = Transform::Rotation(std::numbers::pi / 6).Apply({1, 0});
  EXPECT_NEAR(thirty.x, std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(thirty.y, 0.5, 1e-12);

  const Transform moveThenTurn =
      Transform::Translation(3, 0).Then(Transform::Rotation(quarter, {0, 0}));
  // Then applies the translation first, then the rotation.
  const Point p = moveThenTurn.Apply({1, 0}); // (4, 0) turned: (0, 4)
  EXPECT_NEAR(p.x, 0.0, 1e-12);
  EXPECT_NEAR(p.y, 4.0, 1e-12);

  // Mirroring keeps outer rings counter-clockwise.
  const Polygon mirrored = Transform::Scaling(-1, 1).Apply(Square(0, 0, 2));
  // Scaling x by −1 alone would make the ring clockwise; a positive area shows that Apply on a
  // Polygon keeps outer rings counter-clockwise.
  EXPECT_DOUBLE_EQ(SignedArea(mirrored.outer), 4.0);
}

TEST(Box, BoundsAndOverlap) {
  const Box box = BoundsOf(Path{{1, 2}, {-3, 5}, {4, -1}});
  EXPECT_DOUBLE_EQ(box.minX, -3);
  EXPECT_DOUBLE_EQ(box.maxX, 4);
  EXPECT_DOUBLE_EQ(box.minY, -1);
  EXPECT_DOUBLE_EQ(box.maxY, 5);
  EXPECT_DOUBLE_EQ(box.Width(), 7);
  EXPECT_TRUE(box.Overlaps(BoundsOf(Square(3, 4, 2))));
  // The first box spans x from −3 to 4 and the square from 4 to 6: they share only the line x = 4.
  EXPECT_FALSE(box.Overlaps(BoundsOf(Square(4, 0, 2)))); // touching only
  EXPECT_TRUE(Box{}.empty);
}

TEST(Simplify, DropsOnlyPointsWithinTheTolerance) {
  // A quarter circle of 1,000 points, radius 100: with 0.001 mm every
  // original point stays within 0.001 mm of the result, and far fewer remain.
  Path arc;
  // 1,001 points from angle 0 to π/2 inclusive.
  for (int i = 0; i <= 1000; ++i) {
    const double a = std::numbers::pi / 2 * i / 1000;
    arc.push_back({100 * std::cos(a), 100 * std::sin(a)});
  }
  const Path lean = Simplify(arc, 0.001, false);
  EXPECT_LT(lean.size(), 400u);
  EXPECT_EQ(lean.front(), arc.front());
  EXPECT_EQ(lean.back(), arc.back());
  // Every original point must stay within the tolerance of the simplified open path.
  for (Point p : arc)
    EXPECT_LE(DistanceToPath(p, lean, false), 0.001 + 1e-12);
  // Straight runs lose their inner points; a ring keeps its corners.
  const Path square{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}};
  // With closed set to true, (0, 5) is tested between (0, 10) and the wrapped (0, 0), so it drops
  // as well as (5, 0).
  const Path corners = Simplify(square, 1e-9, true);
  EXPECT_EQ(corners, (Path{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}
