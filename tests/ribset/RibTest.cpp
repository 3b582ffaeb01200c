#include "ribset/Rib.h"

#include "geometry/Clip.h"
#include "ribset/RibSetError.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// Flat bottom, apex 10 % high at 30 % chord: every figure below is worked
// out by hand from these three straight lines.
const TProfil kWedge = test::MakeProfil({{1, 0}, {0.3, 0.1}, {0, 0}, {1, 0}});
// Symmetric diamond, 10 % thick each side at half chord.
const TProfil kDiamond = test::MakeProfil({{1, 0}, {0.5, 0.1}, {0, 0}, {0.5, -0.1}, {1, 0}});

std::pair<Section, Section> Sections(const TProfil& p) {
  const Surfaces s = SplitAtLeadingEdge(p, "p.dat");
  return CommonSections(s, s);
}

RibSetSpec Spec(double rootChord, double tipChord, double span, int ribs) {
  RibSetSpec spec;
  spec.rootProfile = "p.dat";
  spec.rootChord = rootChord;
  spec.tipChord = tipChord;
  spec.span = span;
  spec.ribCount = ribs;
  return spec;
}

std::vector<Rib> Build(const RibSetSpec& spec, const TProfil& p) {
  const auto [root, tip] = Sections(p);
  return BuildRibs(spec, root, tip, "s.vrs");
}

double Top(const geo::Polygons& cut, double x) {
  double top = 0, bottom = 0;
  EXPECT_TRUE(VerticalExtent(cut, x, top, bottom)) << x;
  return top;
}

double Bottom(const geo::Polygons& cut, double x) {
  double top = 0, bottom = 0;
  EXPECT_TRUE(VerticalExtent(cut, x, top, bottom)) << x;
  return bottom;
}

// Midway between the outline's top and bottom at x.
double Middle(const geo::Path& outline, double x) {
  const geo::Polygons shape{geo::Polygon{outline, {}}};
  return (Top(shape, x) + Bottom(shape, x)) / 2;
}

geo::Point Farthest(const geo::Path& ring, geo::Point from) {
  geo::Point best = ring.front();
  for (geo::Point p : ring)
    if (geo::Distance(p, from) > geo::Distance(best, from))
      best = p;
  return best;
}

} // namespace

TEST(Ribs, ChordStationSweepAndLabelOfEveryRib) {
  RibSetSpec spec = Spec(200, 120, 600, 13);
  spec.sweep = 30;
  const std::vector<Rib> ribs = Build(spec, kDiamond);
  ASSERT_EQ(ribs.size(), 13u);
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ribs[i].number, i + 1);
    EXPECT_DOUBLE_EQ(ribs[i].station, 50.0 * i);
    EXPECT_NEAR(ribs[i].chord, 200 - 80.0 * i / 12, 1e-12);
    EXPECT_NEAR(ribs[i].leadingEdgeOffset, 30.0 * i / 12, 1e-12);
    // The outline spans the chord (no washout): from 0 to the chord.
    const geo::Box box = geo::BoundsOf(ribs[i].outline);
    EXPECT_NEAR(box.minX, 0, 1e-9);
    EXPECT_NEAR(box.maxX, ribs[i].chord, 1e-9);
    EXPECT_NEAR(box.maxY, 0.1 * ribs[i].chord, 1e-9);
  }
  EXPECT_EQ(ribs[0].label, "Rippe 1 · 200 mm · Station 0 mm");
  EXPECT_EQ(ribs[2].label, "Rippe 3 · 186,7 mm · Station 100 mm");
  EXPECT_EQ(RibLabel(3, 200 - 100.0 / 6, 100), "Rippe 3 · 183,3 mm · Station 100 mm");
  EXPECT_EQ(RibLabel(12, 99.95, 62.25), "Rippe 12 · 100 mm · Station 62,3 mm");

  spec.stations = {0, 40, 95, 160, 600};
  const std::vector<Rib> listed = Build(spec, kDiamond);
  ASSERT_EQ(listed.size(), 5u);
  EXPECT_DOUBLE_EQ(listed[2].station, 95);
  EXPECT_NEAR(listed[2].chord, 200 - 80 * 95.0 / 600, 1e-12);
}

TEST(Ribs, WashoutTurnsAboutThePivotNoseDown) {
  RibSetSpec spec = Spec(200, 200, 500, 3);
  spec.washout = 4;
  spec.pivot = 25;
  const std::vector<Rib> ribs = Build(spec, kDiamond);
  const geo::Point pivot{50, 0};
  const double expected[] = {0, 2, 4};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double theta = expected[i] * std::numbers::pi / 180;
    // The trailing edge is the outline's point farthest from the pivot, 150 mm
    // behind it on the chord before the turn.
    const geo::Point tail = Farthest(ribs[i].outline, pivot);
    EXPECT_NEAR(geo::Distance(tail, pivot), 150, 1e-9);
    EXPECT_NEAR(std::atan2(tail.y, tail.x - 50) * 180 / std::numbers::pi, expected[i], 1e-9);
    // The nose went down by the same angle, 50 mm ahead of the pivot.
    EXPECT_NEAR(ribs[i].leadingEdge.x, 50 - 50 * std::cos(theta), 1e-9);
    EXPECT_NEAR(ribs[i].leadingEdge.y, -50 * std::sin(theta), 1e-9);
    EXPECT_NEAR(geo::DistanceToPath(ribs[i].leadingEdge, ribs[i].outline, true), 0, 1e-9);
    // The cut contour turned with it.
    EXPECT_NEAR(geo::Area(ribs[i].cut), 200 * 20 / 2.0 * 2, 1e-3);
  }
}

TEST(Ribs, SparNotchesAtTheirStationWidthAndDepth) {
  RibSetSpec spec = Spec(100, 100, 100, 2);
  spec.spars = {{true, 5, 3, 20, 40}, {false, 4, 2, 50, 50}};
  const std::vector<Rib> ribs = Build(spec, kWedge);
  // Root: top wall heights 20/3 and 25/3, floor 25/3 - 3 below the higher.
  const geo::Polygons& root = ribs[0].cut;
  ASSERT_EQ(root.size(), 1u);
  EXPECT_NEAR(Top(root, 22.5), 25.0 / 3 - 3, 1e-6);
  EXPECT_NEAR(Top(root, 19.9), 19.9 / 3, 1e-6) << "ahead of the notch";
  EXPECT_NEAR(Top(root, 25.1), 25.1 / 3, 1e-6) << "behind the notch";
  EXPECT_NEAR(Bottom(root, 52), 2, 1e-6);
  EXPECT_NEAR(Bottom(root, 49.9), 0, 1e-6);
  EXPECT_NEAR(Bottom(root, 54.1), 0, 1e-6);
  // Area: the wedge's 500 less 37.5 - 5·(25/3 - 3) at the top and 4·2 below.
  EXPECT_NEAR(geo::Area(root), 500 - (37.5 - 5 * (25.0 / 3 - 3)) - 8, 1e-4);
  // Tip: the top notch moved to 40 mm, on the falling side of the wedge.
  const double higher = 10 * (100 - 40) / 70.0;
  EXPECT_NEAR(Top(ribs[1].cut, 42.5), higher - 3, 1e-6);
  EXPECT_NEAR(Top(ribs[1].cut, 39.9), 10 * (100 - 39.9) / 70.0, 1e-6);
}

TEST(Ribs, EdgeStockCutsSquareToTheBoard) {
  RibSetSpec spec = Spec(100, 100, 100, 1);
  spec.noseStock = 10;
  spec.tailStock = 15;
  const Rib rib = Build(spec, kWedge).front();
  const geo::Box box = geo::BoundsOf(rib.cut);
  EXPECT_NEAR(box.minX, 10, 1e-6);
  EXPECT_NEAR(box.maxX, 85, 1e-6);
  // The cut faces are vertical: full height at both ends.
  EXPECT_NEAR(Top(rib.cut, 10), 10.0 / 3, 1e-6);
  EXPECT_NEAR(Top(rib.cut, 85), 10 * 15 / 70.0, 1e-6);
  // The outline is still drawn whole.
  EXPECT_NEAR(geo::BoundsOf(rib.outline).minX, 0, 1e-9);
}

TEST(Ribs, PlankingIsATrueInwardOffsetOfEachSide) {
  const TProfil naca = test::SampleProfile();
  for (const auto& [top, bottom] :
       {std::pair{1.5, 1.5}, std::pair{2.0, 1.0}, std::pair{0.0, 1.0}}) {
    SCOPED_TRACE(std::to_string(top) + "/" + std::to_string(bottom));
    RibSetSpec spec = Spec(200, 200, 100, 1);
    spec.plankTop = top;
    spec.plankBottom = bottom;
    const Rib rib = Build(spec, naca).front();
    ASSERT_EQ(rib.cut.size(), 1u);
    int checked = 0;
    for (geo::Point p : rib.cut.front().outer) {
      const double middle = Middle(rib.outline, p.x);
      if (p.x < 20 || p.x > 180 || std::abs(p.y - middle) < 3)
        continue; // where the sides meet, the contour steps from one thickness to the other
      // Brute force over the outline's segments, not through the polygon library.
      EXPECT_NEAR(geo::DistanceToPath(p, rib.outline, true), p.y > middle ? top : bottom, 0.002);
      ++checked;
    }
    EXPECT_GT(checked, 50);
    // The inner lines are drawn at the planking too.
    for (const geo::Path& line : rib.lines)
      for (geo::Point p : line)
        if (geo::Contains(rib.outline, p) && p.x > 20 && p.x < 180) {
          const double expected = p.y > Middle(rib.outline, p.x) ? top : bottom;
          EXPECT_NEAR(geo::DistanceToPath(p, rib.outline, true), expected, 0.002);
        }
  }
}

TEST(Ribs, MarksAtBothEdgesStopShortOfThem) {
  const Rib rib = Build(Spec(100, 100, 100, 1), kDiamond).front();
  // Outward along the board, up and down: 5 mm to 15 mm from the edge point.
  const geo::Paths expected = {{{-5, 0}, {-15, 0}},   {{0, 5}, {0, 15}},
                               {{0, -5}, {0, -15}},   {{105, 0}, {115, 0}},
                               {{100, 5}, {100, 15}}, {{100, -5}, {100, -15}}};
  ASSERT_EQ(rib.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_NEAR(rib.lines[i][k].x, expected[i][k].x, 1e-9) << i;
      EXPECT_NEAR(rib.lines[i][k].y, expected[i][k].y, 1e-9) << i;
    }
}

TEST(Ribs, RefusesWhatWouldLeaveNoRibNamingTheRib) {
  struct Case {
    const char* name;
    void (*change)(RibSetSpec&);
    const char* message;
  };
  const Case cases[] = {
      {"notch through the rib",
       [](RibSetSpec& s) {
         s.spars = {{true, 5, 9, 20, 20}};
       },
       "s.vrs: Rippe 1: Holm 1 schneidet die Rippe durch."},
      {"bottom notch through the rib",
       [](RibSetSpec& s) {
         s.spars = {{false, 5, 8, 20, 20}};
       },
       "s.vrs: Rippe 1: Holm 1 schneidet die Rippe durch."},
      {"notch behind the trailing edge",
       [](RibSetSpec& s) {
         s.spars = {{true, 5, 1, 98, 98}};
       },
       "s.vrs: Rippe 1: Holm 1 liegt außerhalb der Rippe."},
      {"second spar moves out at the tip",
       [](RibSetSpec& s) {
         s.spars = {{true, 5, 1, 20, 20}, {true, 5, 1, 30, 99}};
       },
       "s.vrs: Rippe 2: Holm 2 liegt außerhalb der Rippe."},
      {"edge stock meets", [](RibSetSpec& s) { s.noseStock = 60, s.tailStock = 40; },
       "s.vrs: Rippe 1: Nasen- und Endleiste lassen nichts von der Rippe übrig."},
      {"planking thicker than the rib", [](RibSetSpec& s) { s.plankTop = s.plankBottom = 6; },
       "s.vrs: Rippe 1: die Beplankung lässt nichts von der Rippe übrig."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibSetSpec spec = Spec(100, 100, 100, 2);
    c.change(spec);
    EXPECT_THROW_MSG(Build(spec, kWedge), RibSetError, c.message);
  }
}
