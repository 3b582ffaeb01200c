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
      const int made = CutLighteningHoles(rib, design, {c.count, c.web}).made;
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
  const HolesCut cut = CutLighteningHoles(rib, design, {3, 2});
  EXPECT_EQ(cut.made, 0);
  EXPECT_EQ(HoleCount(rib.cut), 0);
  EXPECT_EQ(geo::Area(rib.cut), geo::Area(before)) << "the rib left as it was";
}

TEST(LighteningHoles, TheNoteSaysWhatTookTheRoom) {
  // Each rib is 120 mm long; with three bays each is 40 mm.
  struct Case {
    const char* digits;
    std::vector<Spar> spars;
    HoleSettings holes;
    std::string note;
  };
  const std::vector<Case> cases = {
      // 1.2 mm of wood at its thickest: not even a 3 mm hole without a web.
      {"0001", {}, {3, 1}, "Rippe 1: keine Erleichterungslöcher, die Rippe ist zu dünn."},
      // 14.4 mm of wood: two 60 mm bays with room for a hole each, but only
      // 2.4 mm left inside two webs of 6 mm.
      {"0012",
       {},
       {2, 6},
       "Rippe 1: keine Erleichterungslöcher, der Steg von 6 mm lässt keinen Platz."},
      // Spars 36 mm wide from 42 mm over the middle bay (their columns
      // 41–80 mm leave 0.5 mm of it): the front and rear bays keep their holes.
      {"0015",
       {{true, 36, 2, 42, 42}},
       {3, 1},
       "Rippe 1: nur 2 von 3 Erleichterungslöchern passen, der Holm lässt keinen Platz."},
      {"0015",
       {{true, 36, 2, 42, 42}, {false, 36, 2, 42, 42}},
       {3, 1},
       "Rippe 1: nur 2 von 3 Erleichterungslöchern passen, die Holme lassen keinen Platz."},
      // Twelve bays of 10 mm: holes in the four front bays and at 80–100 mm;
      // the spar columns fill 40–80 mm, at 100–110 mm the rib is 5.3 mm
      // high, less than a hole inside two webs, and at 110–120 mm it is
      // thinner than a hole.
      {"0015",
       {{true, 30, 2, 45, 45}},
       {12, 1.5},
       "Rippe 1: nur 6 von 12 Erleichterungslöchern passen, der Holm und der Steg von 1,5 mm "
       "lassen keinen Platz und die Rippe ist zu dünn."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    RibSetDesign design = test::NacaPanel(120, 120, 1);
    design.spars = c.spars;
    Rib rib = test::NacaRibs(design, c.digits).front();
    const HolesCut cut = CutLighteningHoles(rib, design, c.holes);
    ASSERT_EQ(HoleCount(rib.cut), cut.made);
    EXPECT_EQ(FewerHolesNote(rib, cut, c.holes, design.spars.size()), c.note);
  }
}
