#include "ribset/Rib.h"

#include "geometry/Clip.h"
#include "ribset/RibSetError.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"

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
  const Surfaces s = SplitAtLeadingEdge(test::ProfilPoints(p), "p.dat");
  return CommonSections(s, s);
}

RibSetDesign Design(double rootChord, double tipChord, double span, int ribs) {
  RibSetDesign design;
  design.rootProfile = "p.dat";
  design.rootChord = rootChord;
  design.tipChord = tipChord;
  design.span = span;
  design.ribCount = ribs;
  return design;
}

std::vector<Rib> Build(const RibSetDesign& design, const TProfil& p) {
  const auto [root, tip] = Sections(p);
  return BuildRibs(design, root, tip, "s.vrs");
}

// The message of a set whose two ribs fail alike: a line for each.
std::string BothRibs(const std::string& first) {
  std::string second = first;
  second.replace(second.find("Rippe 1:"), 8, "Rippe 2:");
  return first + "\n" + second;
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
  RibSetDesign design = Design(200, 120, 600, 13);
  design.sweep = 30;
  const std::vector<Rib> ribs = Build(design, kDiamond);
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

  design.stations = {0, 40, 95, 160, 600};
  const std::vector<Rib> listed = Build(design, kDiamond);
  ASSERT_EQ(listed.size(), 5u);
  EXPECT_DOUBLE_EQ(listed[2].station, 95);
  EXPECT_NEAR(listed[2].chord, 200 - 80 * 95.0 / 600, 1e-12);
}

TEST(Ribs, WashoutTurnsAboutThePivotNoseDown) {
  RibSetDesign design = Design(200, 200, 500, 3);
  design.washout = 4;
  design.pivot = 25;
  const std::vector<Rib> ribs = Build(design, kDiamond);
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
  RibSetDesign design = Design(100, 100, 100, 2);
  design.spars = {{true, 5, 3, 20, 40}, {false, 4, 2, 50, 50}};
  const std::vector<Rib> ribs = Build(design, kWedge);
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

TEST(Ribs, TaperingSparsNotchEachRibAsDeepAsTheirHeightThere) {
  // Stations 0, 25, 50, 100: t = 0, ¼, ½, 1.
  RibSetDesign design = Design(100, 100, 100, 2);
  design.stations = {0, 25, 50, 100};
  Spar top{true, 5, 4, 20, 20};
  top.tipDepth = 2; // 4 → 2 mm
  Spar bottom{false, 4, 1, 50, 50};
  bottom.tipDepth = 3; // 1 → 3 mm
  design.spars = {top, bottom};
  const std::vector<Rib> ribs = Build(design, kWedge);
  ASSERT_EQ(ribs.size(), 4u);
  struct Expected {
    double topDepth, bottomDepth;
  };
  const Expected expected[] = {{4, 1}, {3.5, 1.5}, {3, 2}, {2, 3}};
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    SCOPED_TRACE(ribs[i].station);
    // The top notch's floor lies its depth below the higher wall (25/3 at
    // x = 25 on the wedge's rising side); the bottom one above the flat.
    EXPECT_NEAR(Top(ribs[i].cut, 22.5), 25.0 / 3 - expected[i].topDepth, 1e-6);
    EXPECT_NEAR(Bottom(ribs[i].cut, 52), expected[i].bottomDepth, 1e-6);
    EXPECT_NEAR(SparDepthAt(design.spars[0], ribs[i].t), expected[i].topDepth, 1e-12);
  }
  // Without TiefeRand the height stays as it is at the root.
  EXPECT_EQ(SparDepthAt(Spar{true, 5, 4, 20, 20}, 1), 4);
}

TEST(Ribs, EdgeStockCutsSquareToTheBoard) {
  RibSetDesign design = Design(100, 100, 100, 1);
  design.noseStock = 10;
  design.tailStock = 15;
  const Rib rib = Build(design, kWedge).front();
  const geo::Box box = geo::BoundsOf(rib.cut);
  EXPECT_NEAR(box.minX, 10, 1e-6);
  EXPECT_NEAR(box.maxX, 85, 1e-6);
  // The cut faces are vertical: full height at both ends.
  EXPECT_NEAR(Top(rib.cut, 10), 10.0 / 3, 1e-6);
  EXPECT_NEAR(Top(rib.cut, 85), 10 * 15 / 70.0, 1e-6);
  // The outline is still drawn whole.
  EXPECT_NEAR(geo::BoundsOf(rib.outline).minX, 0, 1e-9);
}

TEST(Ribs, ThinTailIsCutSquareToTheChordWhereItReachesTheLeastThickness) {
  // The wedge's tail is 10·(100 − x)/70 mm thick. Planked 0,5 mm all round,
  // the top line moves down 0,5/cos(atan(1/7)) = 0,5·√50/7 and the bottom up 0,5.
  const double planked = 89.5 - 0.5 * std::sqrt(50.0);
  struct Case {
    const char* name;
    double least, planking, washout, end;
  };
  const Case cases[] = {
      {"no least thickness: the tail as drawn", 0, 0, 0, 100},
      {"bare wedge 1 mm", 1, 0, 0, 93},
      {"bare wedge 2 mm", 2, 0, 0, 86},
      {"planked wedge 1 mm", 1, 0.5, 0, planked},
      {"turned by the washout, still square to its chord", 1, 0, 8, 93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibSetDesign design = Design(100, 100, 100, 1);
    design.minTailThickness = c.least;
    design.plankTop = design.plankBottom = c.planking;
    design.washout = c.washout; // whole at the tip, where the rib is built
    auto [root, tip] = Sections(kWedge);
    Rib rib = BuildRib(design, root, tip, 1, 100, "s.vrs");
    // Back to the chord frame: the end face is then upright.
    const geo::Transform back =
        geo::Transform::Rotation(-c.washout * std::numbers::pi / 180, rib.pivot);
    geo::Polygons unturned;
    for (const geo::Polygon& p : rib.cut)
      unturned.push_back(back.Apply(p));
    const geo::Box box = geo::BoundsOf(unturned);
    EXPECT_NEAR(box.maxX, c.end, 1e-4);
    if (c.least > 0) {
      // Just inside the face (the polygon library keeps 0,1 µm): 1/7 mm thicker per mm.
      const double x = box.maxX - 1e-3;
      EXPECT_NEAR(Top(unturned, x) - Bottom(unturned, x), c.least, 5e-4);
      // Square: the end face's two corners lie at the same x.
      int atEnd = 0;
      for (geo::Point p : unturned.front().outer)
        atEnd += std::abs(p.x - c.end) < 1e-4;
      EXPECT_EQ(atEnd, 2);
    }
  }
  RibSetDesign design = Design(100, 100, 100, 2);
  design.minTailThickness = 11;
  EXPECT_THROW_MSG(Build(design, kWedge), RibSetError,
                   BothRibs("s.vrs: Rippe 1: [Endleiste] Mindestdicke (11 mm) ist dicker als die "
                            "ganze Rippe."));
}

// Flat top and bottom 10 mm from the chord line between 20 and 180 mm of a
// 200 mm chord: depths there are plain differences in y.
const TProfil kFlat = test::MakeProfil(
    {{1, 0}, {0.9, 0.05}, {0.1, 0.05}, {0, 0}, {0.1, -0.05}, {0.9, -0.05}, {1, 0}});

TEST(Ribs, PlankedStretchesAndCapStripsEachAtTheirDepthWithSquareSteps) {
  RibSetDesign design = Design(200, 200, 100, 1);
  design.plankTop = 1.5;
  design.plankBottom = 1;
  design.capTop = 3;
  design.capBottom = 2;
  // Spar notch 100-106 mm on top, 4 mm deep from the planked contour.
  design.spars = {{true, 6, 4, 100, 100}};
  design.plankedTop = std::vector<Stretch>{{{0, 0}, {0, 1}}, {{85, 0}, {100, 0}}};
  design.plankedBottom = std::vector<Stretch>{{{0, 0}, {30, 0}}};
  const Rib rib = Build(design, kFlat).front();
  ASSERT_EQ(rib.cut.size(), 1u);
  struct Depth {
    double from, to; // mm along the chord, steps excluded
    bool top;
    double depth;
  };
  const Depth depths[] = {
      // 2 mm off the flats' ends, where the true offset turns the corner deeper.
      {22, 100, true, 1.5},  // D-box to the spar
      {106, 170, true, 3},   // cap strip behind the spar's rear wall
      {170, 178, true, 1.5}, // sheeting at the trailing edge
      {22, 60, false, 1},    // planked below to 30 %
      {60, 178, false, 2},   // cap strip below from there
  };
  for (const Depth& d : depths)
    for (double x = d.from + 0.25; x < d.to; x += 0.5) {
      SCOPED_TRACE(x);
      const geo::Point p{x, d.top ? Top(rib.cut, x) : Bottom(rib.cut, x)};
      EXPECT_NEAR(d.top ? 10 - p.y : p.y + 10, d.depth, 1e-4);
      // Brute force over the outline's segments, not through the polygon
      // library: the contour lies its depth from the outline.
      EXPECT_NEAR(geo::DistanceToPath(p, rib.outline, true), d.depth, 1e-4);
    }
  // The steps: square at 170 mm (85 %) and at 60 mm (30 %), along the
  // spar's rear wall at 106 mm, where the notch floor (8,5 − 4) meets the cap.
  EXPECT_NEAR(Top(rib.cut, 169.99), 7, 1e-3);
  EXPECT_NEAR(Top(rib.cut, 170.01), 8.5, 1e-3);
  EXPECT_NEAR(Bottom(rib.cut, 59.99), -9, 1e-3);
  EXPECT_NEAR(Bottom(rib.cut, 60.01), -8, 1e-3);
  EXPECT_NEAR(Top(rib.cut, 105.99), 4.5, 1e-3);
  EXPECT_NEAR(Top(rib.cut, 106.01), 7, 1e-3);
  // The template's inner lines lie at each stretch's depth.
  for (const geo::Path& line : rib.lines)
    for (geo::Point p : line)
      for (const Depth& d : depths)
        if (geo::Contains(rib.outline, p) && p.x > d.from + 0.5 && p.x < d.to - 0.5 &&
            (p.y > 0) == d.top) {
          EXPECT_NEAR(geo::DistanceToPath(p, rib.outline, true), d.depth, 1e-3) << p.x;
        }
}

TEST(Ribs, PlankedStretchesRefusedNamingKeyAndRib) {
  struct Case {
    const char* name;
    std::vector<Stretch> top;
    const char* message;
  };
  const Case cases[] = {
      {"spar's rear wall (53 %) ahead of 60 %",
       {{{60, 0}, {0, 1}}},
       "s.vrs: Rippe 1: [Rippensatz] BeplanktOben: der Bereich 60-Holm1 endet nicht hinter "
       "seinem Anfang."},
      {"overlapping",
       {{{0, 0}, {0, 1}}, {{50, 0}, {100, 0}}},
       "s.vrs: Rippe 1: [Rippensatz] BeplanktOben: die Bereiche 0-Holm1 und 50-100 überschneiden "
       "sich."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibSetDesign design = Design(200, 200, 100, 2);
    design.plankTop = 1;
    design.capTop = 0.5;
    design.spars = {{true, 6, 4, 100, 100}};
    design.plankedTop = c.top;
    EXPECT_THROW_MSG(Build(design, kFlat), RibSetError, BothRibs(c.message));
  }
}

TEST(Ribs, CapStripsThatCutTheRibInTwoAreRefused) {
  // The wedge is 10·(100 − x)/70 mm thick behind its apex: at 79 mm 3 mm,
  // less than 2 + 1,5 of cap strips, while the sheeting behind 80 mm
  // (0,5 + 0,5) leaves a loose tail.
  RibSetDesign design = Design(100, 100, 100, 1);
  design.plankTop = design.plankBottom = 0.5;
  design.capTop = 2;
  design.capBottom = 1.5;
  design.plankedTop = std::vector<Stretch>{{{0, 0}, {30, 0}}, {{80, 0}, {100, 0}}};
  design.plankedBottom = std::vector<Stretch>{{{0, 0}, {30, 0}}, {{80, 0}, {100, 0}}};
  EXPECT_THROW_MSG(Build(design, kWedge), RibSetError,
                   "s.vrs: Rippe 1: Beplankung und Aufleimer schneiden die Rippe durch.");
}

TEST(Ribs, TemplateLabelNamesHowManyPiecesToCut) {
  RibSetDesign design = Design(100, 100, 100, 2);
  design.copies = 2;
  const std::vector<Rib> ribs = Build(design, kWedge);
  EXPECT_EQ(TemplateLabel(ribs[0]), "2× Rippe 1 · 100 mm · Station 0 mm");
  EXPECT_EQ(TemplateLabel(ribs[1]), "2× Rippe 2 · 100 mm · Station 100 mm");
  // Each piece cut is one rib.
  EXPECT_EQ(ribs[1].label, "Rippe 2 · 100 mm · Station 100 mm");
  design.copies = 1;
  EXPECT_EQ(TemplateLabel(Build(design, kWedge)[1]), "Rippe 2 · 100 mm · Station 100 mm");
}

TEST(Ribs, PlankingIsATrueInwardOffsetOfEachSide) {
  const TProfil naca = test::SampleProfile();
  for (const auto& [top, bottom] :
       {std::pair{1.5, 1.5}, std::pair{2.0, 1.0}, std::pair{0.0, 1.0}}) {
    SCOPED_TRACE(std::to_string(top) + "/" + std::to_string(bottom));
    RibSetDesign design = Design(200, 200, 100, 1);
    design.plankTop = top;
    design.plankBottom = bottom;
    const Rib rib = Build(design, naca).front();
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
  const Rib rib = Build(Design(100, 100, 100, 1), kDiamond).front();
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
    void (*change)(RibSetDesign&);
    std::string message;
  };
  // Both ribs alike but where the tip differs. The wedge rises 1/3 mm per
  // mm to 10 mm at 30 mm: 6,67 mm high at a spar's front wall at 20 mm,
  // 8,33 mm at its back wall at 25 mm; a top notch is measured from the
  // higher wall, a bottom one up to the lower.
  const Case cases[] = {
      {"notch through the rib",
       [](RibSetDesign& s) {
         s.spars = {{true, 5, 9, 20, 20}};
       },
       BothRibs("s.vrs: Rippe 1: Holm 1 ist 9 mm hoch, die Rippe ist dort nur 8,33 mm hoch.")},
      {"bottom notch through the rib",
       [](RibSetDesign& s) {
         s.spars = {{false, 5, 8, 20, 20}};
       },
       BothRibs("s.vrs: Rippe 1: Holm 1 ist 8 mm hoch, die Rippe ist dort nur 6,67 mm hoch.")},
      {"top notch under planking",
       [](RibSetDesign& s) {
         s.plankTop = 1;
         s.spars = {{true, 5, 9, 20, 20}};
       },
       "s.vrs: Rippe 1: Holm 1 ist 9 mm hoch, unter der Beplankung bleiben nur "},
      {"notch behind the trailing edge",
       [](RibSetDesign& s) {
         s.spars = {{true, 5, 1, 98, 98}};
       },
       BothRibs("s.vrs: Rippe 1: Holm 1 liegt außerhalb der Rippe.")},
      {"second spar moves out at the tip",
       [](RibSetDesign& s) {
         s.spars = {{true, 5, 1, 20, 20}, {true, 5, 1, 30, 99}};
       },
       "s.vrs: Rippe 2: Holm 2 liegt außerhalb der Rippe."},
      {"edge stock meets", [](RibSetDesign& s) { s.noseStock = 60, s.tailStock = 40; },
       BothRibs("s.vrs: Rippe 1: Nasen- und Endleiste lassen nichts von der Rippe übrig.")},
      // The wedge's incircle at 100 mm: radius 1000 / (100 + 70,71 + 30,41) = 4,97 mm.
      {"planking of half the rib's height", [](RibSetDesign& s) { s.plankTop = s.plankBottom = 5; },
       BothRibs("s.vrs: Rippe 1: die Beplankung lässt nichts von der Rippe übrig.")},
      // The wedge is 10 mm high at 100 mm, 7,5 mm at the tip's 75 mm.
      {"top planking over half the height", [](RibSetDesign& s) { s.plankTop = 6; },
       BothRibs("s.vrs: Rippe 1: die Beplankung oben (6 mm) ist dicker als die halbe Rippenhöhe "
                "(5 mm).")},
      {"bottom planking over half the tip's height",
       [](RibSetDesign& s) { s.tipChord = 75, s.plankBottom = 4; },
       "s.vrs: Rippe 2: die Beplankung unten (4 mm) ist dicker als die halbe Rippenhöhe (3,75 "
       "mm)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibSetDesign design = Design(100, 100, 100, 2);
    c.change(design);
    try {
      Build(design, kWedge);
      ADD_FAILURE() << "no error";
    } catch (const RibSetError& error) {
      // Under planking the figure depends on the offset's shape: only the
      // wording is checked here.
      const std::string text = error.what();
      if (c.message.ends_with("nur "))
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
      else
        EXPECT_EQ(text, c.message);
    }
  }
}

TEST(Ribs, EveryFailingRibIsAFaultWithItsOutlineAndTheSparAtFault) {
  // Tapered from 100 to 50 mm: the 6 mm spar at 20-25 mm fits the root
  // (8,33 mm there), not the tip, where the wedge's apex is 5 mm high at
  // 15 mm and falls to 5·30/35 = 4,29 mm at 20 mm and 5·25/35 = 3,57 mm at
  // 25 mm. Its notch takes all of that height: 5 · (4,29 + 3,57) / 2 mm².
  RibSetDesign design = Design(100, 50, 100, 2);
  design.spars = {{true, 5, 6, 20, 20}};
  const auto [root, tip] = Sections(kWedge);
  const RibsAndFaults built = BuildRibsAndFaults(design, root, tip, "s.vrs");
  ASSERT_EQ(built.ribs.size(), 1u);
  EXPECT_EQ(built.ribs[0].number, 1);
  ASSERT_EQ(built.faults.size(), 1u);
  const RibFault& fault = built.faults[0];
  EXPECT_EQ(fault.number, 2);
  EXPECT_EQ(fault.message,
            "s.vrs: Rippe 2: Holm 1 ist 6 mm hoch, die Rippe ist dort nur 4,29 mm hoch.");
  EXPECT_NEAR(geo::Area(geo::Polygons{{fault.outline, {}}}), 50 * 5 / 2.0, 1e-6);
  EXPECT_NEAR(geo::Area(fault.culprit), 5 * (30.0 / 7 + 25.0 / 7) / 2, 1e-6);
  // Built as a whole, the set refuses with that rib's line.
  EXPECT_THROW_MSG(BuildRibs(design, root, tip, "s.vrs"), RibSetError, fault.message);
}

TEST(Ribs, ProfilePointNoWingHasIsRefusedNamingTheRib) {
  // 1e12 chords high at 100 mm: far beyond the polygon library's integer range.
  const TProfil tall = test::MakeProfil({{1, 0}, {0.3, 1e12}, {0, 0}, {1, 0}});
  EXPECT_THROW_MSG(Build(Design(100, 100, 100, 2), tall), RibSetError,
                   BothRibs("s.vrs: Rippe 1: ein Profilpunkt liegt 100000000000000 mm von der "
                            "Nase entfernt, mehr als die 100000 mm, die eine Rippe haben kann."));
  // Just within: a 10 m chord with a point one chord high.
  const TProfil high = test::MakeProfil({{1, 0}, {0.3, 1}, {0, 0}, {1, 0}});
  EXPECT_EQ(Build(Design(10000, 10000, 100, 1), high).size(), 1u);
}

namespace {

// y of a file surface at x, by straight lines between its points, the
// points taken from the file in the order they come (independent of the
// code under test): the run from the first point to the nose, or from the
// nose to the last.
double FileSurfaceAt(const TProfil& p, bool upper, double x) {
  int nose = 0;
  for (int i = 1; i < p.Count; ++i)
    if (p.X[i].Value() < p.X[nose].Value())
      nose = i;
  // NacaOutline lists the upper surface first.
  const int from = upper ? 0 : nose, to = upper ? nose : p.Count - 1;
  // Ahead of this file's nose (the other file's lies further ahead) its
  // nose holds.
  if (x <= p.X[nose].Value())
    return p.Y[nose].Value();
  for (int i = from; i < to; ++i) {
    const double x0 = p.X[i].Value(), x1 = p.X[i + 1].Value();
    if ((x - x0) * (x - x1) <= 0 && x0 != x1)
      return p.Y[i].Value() + (p.Y[i + 1].Value() - p.Y[i].Value()) * (x - x0) / (x1 - x0);
  }
  ADD_FAILURE() << "x " << x << " outside the file";
  return 0;
}

} // namespace

TEST(Ribs, OutlineIsTheBlendOfTheFilesTurnedByTheWashout) {
  const TProfil root = test::MakeProfil(test::NacaOutline(test::NacaDigits("2412"), 200));
  const TProfil tip = test::MakeProfil(test::NacaOutline(test::NacaDigits("4415"), 37));
  RibSetDesign design = Design(240, 160, 800, 5);
  design.washout = 3;
  design.pivot = 30;
  const auto [a, b] = CommonSections(SplitAtLeadingEdge(test::ProfilPoints(root), "w.dat"),
                                     SplitAtLeadingEdge(test::ProfilPoints(tip), "r.dat"));
  const std::vector<Rib> ribs = BuildRibs(design, a, b, "s.vrs");
  for (const Rib& rib : ribs) {
    SCOPED_TRACE(rib.number);
    const double t = rib.station / 800, chord = 240 - 80 * t, theta = 3 * t;
    // Turned back about the pivot by Schraenkung·t worked out here, not taken from the rib.
    const geo::Transform back =
        geo::Transform::Rotation(-theta * std::numbers::pi / 180, {0.3 * chord, 0});
    double worst = 0;
    for (geo::Point p : back.Apply(rib.outline)) {
      const double x = p.x / chord;
      // Each point lies on the blend of the upper or of the lower surfaces.
      double nearest = 1e300;
      for (bool upper : {true, false}) {
        const double expected =
            ((1 - t) * FileSurfaceAt(root, upper, x) + t * FileSurfaceAt(tip, upper, x)) * chord;
        nearest = std::min(nearest, std::abs(p.y - expected));
      }
      worst = std::max(worst, nearest);
    }
    EXPECT_LT(worst, 1e-6) << "mm";
    // And the outline reaches from the files' nose to their tail, times the chord.
    const geo::Box box = geo::BoundsOf(back.Apply(rib.outline));
    double nose = 1, tail = 0;
    for (const TProfil* p : {&root, &tip})
      for (int i = 0; i < p->Count; ++i) {
        nose = std::min(nose, p->X[i].Value());
        tail = std::max(tail, p->X[i].Value());
      }
    EXPECT_NEAR(box.minX, nose * chord, 1e-9);
    EXPECT_NEAR(box.maxX, tail * chord, 1e-9);
  }
}
