#include "ribset/Kerf.h"

#include "NacaRibs.h"
#include "geometry/Clip.h"
#include "ribset/Rib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// A NACA 2412 rib of 150 mm with a top and a bottom spar notch: the contour
// a rib set hands to the cutter, convex curves and notch corners both.
Rib NotchedRib(double topWidth, double bottomWidth) {
  RibSetDesign design = test::NacaPanel(150, 150, 1);
  design.spars = {{true, topWidth, 4, 40, 40}, {false, bottomWidth, 3, 90, 90}};
  return test::NacaRibs(design).front();
}

// Every ring of a set of polygons.
geo::Paths Rings(const geo::Polygons& polygons) {
  geo::Paths rings;
  for (const geo::Polygon& p : polygons) {
    rings.push_back(p.outer);
    rings.insert(rings.end(), p.holes.begin(), p.holes.end());
  }
  return rings;
}

// Shortest distance from p to any ring's segments, by brute force.
double DistanceToRings(geo::Point p, const geo::Paths& rings) {
  double best = 1e300;
  for (const geo::Path& ring : rings)
    best = std::min(best, geo::DistanceToPath(p, ring, true));
  return best;
}

// Smallest and largest distance from the kerf path to the exact contour,
// sampled at every vertex of the path and four points along each segment
// (where a rounded corner's chord strays farthest from its arc).
std::pair<double, double> KerfDistanceRange(const geo::Polygons& path, const geo::Polygons& exact) {
  const geo::Paths exactRings = Rings(exact);
  double low = 1e300, high = 0;
  for (const geo::Path& ring : Rings(path))
    for (std::size_t i = 0; i < ring.size(); ++i)
      for (double f : {0.0, 0.25, 0.5, 0.75}) {
        const geo::Point p = ring[i] + (ring[(i + 1) % ring.size()] - ring[i]) * f;
        const double d = DistanceToRings(p, exactRings);
        low = std::min(low, d);
        high = std::max(high, d);
      }
  return {low, high};
}

// The x where a ring crosses the horizontal line at y, sorted.
std::vector<double> CrossingsAt(const geo::Path& ring, double y) {
  std::vector<double> xs;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const geo::Point a = ring[i], b = ring[(i + 1) % ring.size()];
    if ((a.y < y) != (b.y < y))
      xs.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// The gap between the crossings either side of x.
double GapAround(const geo::Path& ring, double y, double x) {
  const std::vector<double> xs = CrossingsAt(ring, y);
  const auto after = std::upper_bound(xs.begin(), xs.end(), x);
  if (after == xs.begin() || after == xs.end())
    return -1;
  return *after - *(after - 1);
}

geo::Polygon FrameWithRoundHole() {
  geo::Polygon frame = geo::RectanglePolygon(0, 0, 60, 30);
  geo::Path hole;
  for (int i = 0; i < 180; ++i) { // clockwise, as holes run
    const double a = -2 * std::numbers::pi * i / 180;
    hole.push_back({30 + 12 * std::cos(a), 15 + 8 * std::sin(a)});
  }
  frame.holes.push_back(hole);
  return frame;
}

} // namespace

TEST(Kerf, PathRunsHalfTheKerfFromEveryContour) {
  const Rib rib = NotchedRib(5, 4);
  const geo::Polygons frame{FrameWithRoundHole()};
  for (double kerf : {0.05, 0.2, 0.45, 2.0}) {
    SCOPED_TRACE(kerf);
    for (const geo::Polygons* exact : {&rib.cut, &frame}) {
      const geo::Polygons path = KerfPath(*exact, kerf);
      ASSERT_EQ(path.size(), exact->size());
      ASSERT_EQ(Rings(path).size(), Rings(*exact).size()) << "holes stay holes";
      const auto [low, high] = KerfDistanceRange(path, *exact);
      EXPECT_NEAR(low, kerf / 2, 0.001);
      EXPECT_NEAR(high, kerf / 2, 0.001);
      // Outward, not inward: the part lies inside the path, the path inside
      // a part grown by the whole kerf.
      EXPECT_NEAR(geo::Area(geo::Difference(*exact, path)), 0, 1e-6);
      EXPECT_NEAR(geo::Area(geo::Difference(path, geo::Offset(*exact, kerf))), 0, 1e-6);
    }
  }
}

TEST(Kerf, HolesShrinkAndOutlinesGrow) {
  const geo::Polygons frame{FrameWithRoundHole()};
  const geo::Polygons path = KerfPath(frame, 1.0);
  ASSERT_EQ(path.front().holes.size(), 1u);
  const geo::Box hole = geo::BoundsOf(path.front().holes.front());
  EXPECT_NEAR(hole.Width(), 24 - 1.0, 0.001);
  EXPECT_NEAR(hole.Height(), 16 - 1.0, 0.001);
  const geo::Box outer = geo::BoundsOf(path.front().outer);
  EXPECT_NEAR(outer.Width(), 60 + 1.0, 1e-6);
  EXPECT_NEAR(outer.Height(), 30 + 1.0, 1e-6);
}

TEST(Kerf, NotchesNarrowByExactlyTheKerfWithSharpFloorCorners) {
  for (double width : {3.0, 5.0, 8.0}) {
    const Rib rib = NotchedRib(width, width - 1);
    const geo::Path& exact = rib.cut.front().outer;
    // Top notch: front wall 40 mm behind the leading edge, 4 deep; bottom
    // notch at 90 mm, 3 deep. Their floors from the contour at their middle.
    const double topFront = rib.leadingEdge.x + 40, bottomFront = rib.leadingEdge.x + 90;
    double topFloor = 0, bottomFloor = 0, unused = 0;
    ASSERT_TRUE(VerticalExtent(rib.cut, topFront + width / 2, topFloor, unused));
    ASSERT_TRUE(VerticalExtent(rib.cut, bottomFront + (width - 1) / 2, unused, bottomFloor));
    const double inTop = topFloor + 1, inBottom = bottomFloor - 1;
    ASSERT_NEAR(GapAround(exact, inTop, topFront + width / 2), width, 1e-6);
    ASSERT_NEAR(GapAround(exact, inBottom, bottomFront + (width - 1) / 2), width - 1, 1e-6);
    for (double kerf : {0.1, 0.3, 1.0}) {
      SCOPED_TRACE(testing::Message() << "width " << width << " kerf " << kerf);
      const geo::Path path = KerfPath(rib.cut, kerf).front().outer;
      EXPECT_NEAR(GapAround(path, inTop, topFront + width / 2), width - kerf, 1e-5);
      EXPECT_NEAR(GapAround(path, inBottom, bottomFront + (width - 1) / 2), width - 1 - kerf, 1e-5);
      // Sharp floor corners: where the floor's and the walls' offset lines
      // meet, half a kerf inside the notch, lies on the path; a rounded
      // corner would pass it at a distance.
      const double floorY = topFloor + kerf / 2;
      for (double wallX : {topFront + kerf / 2, topFront + width - kerf / 2})
        EXPECT_LT(geo::DistanceToPath({wallX, floorY}, path, true), 1e-5) << wallX;
    }
  }
}
