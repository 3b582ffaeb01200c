#include "ribset/LighteningHoles.h"

#include "NacaRibs.h"
#include "geometry/Clip.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// Least distance between two rings, by brute force over every vertex of
// each against every segment of the other (rings that do not cross).
double RingDistance(const geo::Path& a, const geo::Path& b) {
  double best = 1e300;
  for (geo::Point p : a)
    best = std::min(best, geo::DistanceToPath(p, b, true));
  for (geo::Point p : b)
    best = std::min(best, geo::DistanceToPath(p, a, true));
  return best;
}

// The web left around each hole: the least distance from any hole to any
// other ring of the rib (its contour with notches and edge cuts, other
// holes). A large value when there are no holes.
double LeastWeb(const geo::Polygons& cut) {
  double least = 1e300;
  for (const geo::Polygon& part : cut)
    for (std::size_t i = 0; i < part.holes.size(); ++i) {
      least = std::min(least, RingDistance(part.holes[i], part.outer));
      for (std::size_t j = i + 1; j < part.holes.size(); ++j)
        least = std::min(least, RingDistance(part.holes[i], part.holes[j]));
    }
  return least;
}

int HoleCount(const geo::Polygons& cut) {
  int count = 0;
  for (const geo::Polygon& part : cut)
    count += static_cast<int>(part.holes.size());
  return count;
}

} // namespace

TEST(LighteningHoles, WebKeptToEveryCutOnEveryRib) {
  RibSetDesign design = test::NacaPanel(220, 120, 6);
  design.noseStock = 6;
  design.tailStock = 10;
  struct Case {
    int count;
    double web;
  };
  for (const Case c : {Case{1, 4}, Case{2, 3}, Case{3, 4}, Case{5, 1.5}}) {
    for (Rib rib : test::NacaRibs(design)) {
      SCOPED_TRACE(testing::Message()
                   << c.count << " holes, web " << c.web << ", rib " << rib.number);
      const double solid = geo::Area(rib.cut);
      const int made = CutLighteningHoles(rib, design, {c.count, c.web});
      ASSERT_EQ(HoleCount(rib.cut), made);
      EXPECT_LE(made, c.count);
      if (rib.number == 1 && c.count <= 3) {
        EXPECT_EQ(made, c.count) << "the 220 mm root rib has room for them all";
      }
      EXPECT_GE(LeastWeb(rib.cut), c.web - 1e-6);
      EXPECT_EQ(rib.cut.size(), 1u) << "the rib stays in one piece";
      for (const geo::Polygon& part : rib.cut)
        for (const geo::Path& hole : part.holes) {
          EXPECT_LT(geo::SignedArea(hole), 0) << "holes run clockwise";
          const geo::Box box = geo::BoundsOf(hole);
          EXPECT_GE(std::min(box.Width(), box.Height()), kLeastHole - 1e-6);
        }
      if (made > 0) {
        EXPECT_LT(geo::Area(rib.cut), solid) << "lighter";
      }
    }
  }
}

TEST(LighteningHoles, NoneWhereTheRibIsTooThin) {
  // 6 % thick at 60 mm: 3.6 mm of wood, less than two webs of 2 mm.
  RibSetDesign design = test::NacaPanel(60, 60, 1);
  design.spars.clear();
  Rib rib = test::NacaRibs(design, "0006").front();
  const geo::Polygons before = rib.cut;
  EXPECT_EQ(CutLighteningHoles(rib, design, {3, 2}), 0);
  EXPECT_EQ(HoleCount(rib.cut), 0);
  EXPECT_EQ(geo::Area(rib.cut), geo::Area(before)) << "the rib left as it was";
  EXPECT_EQ(FewerHolesNote(rib, 0, 3),
            "Rippe 1: keine Erleichterungslöcher, die Rippe ist zu dünn.");
}

TEST(LighteningHoles, FewerWhereOnlyPartOfTheRibHasRoom) {
  // Twelve bays of a 120 mm rib, web 3: the bays at the thin trailing edge
  // have no room for a 3 mm hole, the thick middle ones have.
  RibSetDesign design = test::NacaPanel(120, 120, 1);
  Rib rib = test::NacaRibs(design).front();
  const int made = CutLighteningHoles(rib, design, {12, 3});
  EXPECT_GT(made, 0);
  EXPECT_LT(made, 12);
  EXPECT_GE(LeastWeb(rib.cut), 3 - 1e-6);
  EXPECT_EQ(FewerHolesNote(rib, made, 12),
            "Rippe 1: nur " + std::to_string(made) +
                " von 12 Erleichterungslöchern passen, die Rippe ist zu dünn.");
}
