#include "ribset/RibSplit.h"
#include "ribset/Tabs.h"
#include "ribset/TopView.h"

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

// Flat top and bottom 10 mm from the chord line between 10 and 90 % of the
// chord: a tab's foot and a cut's place are plain figures there.
const TProfil kFlat = test::MakeProfil(
    {{1, 0}, {0.9, 0.05}, {0.1, 0.05}, {0, 0}, {0.1, -0.05}, {0.9, -0.05}, {1, 0}});

RibSetDesign Design(double rootChord, double tipChord, int ribs) {
  RibSetDesign design;
  design.rootProfile = "p.dat";
  design.rootChord = rootChord;
  design.tipChord = tipChord;
  design.span = 100;
  design.ribCount = ribs;
  return design;
}

std::vector<Rib> Build(const RibSetDesign& design) {
  const Surfaces s = SplitAtLeadingEdge(test::ProfilPoints(kFlat), "p.dat");
  const auto [root, tip] = CommonSections(s, s);
  return BuildRibs(design, root, tip, "s.vrs");
}

std::vector<Rib> WithTabs(const RibSetDesign& design, std::vector<std::string>* notes = nullptr) {
  std::vector<Rib> ribs = Build(design);
  std::vector<std::string> lines;
  AddTabs(ribs, *design.board, design.spars, notes ? *notes : lines, "s.vrs");
  return ribs;
}

bool Inside(const geo::Polygons& parts, geo::Point p) {
  for (const geo::Polygon& part : parts)
    if (geo::Contains(part, p))
      return true;
  return false;
}

// The parts turned back by the rib's washout: its chord line on the x axis.
geo::Polygons Unturned(const geo::Polygons& parts, const Rib& rib) {
  const geo::Transform back =
      geo::Transform::Rotation(-rib.washout * std::numbers::pi / 180, rib.pivot);
  geo::Polygons out;
  for (const geo::Polygon& p : parts)
    out.push_back(back.Apply(p));
  return out;
}

} // namespace

TEST(Tabs, CentresWidthsAndFeetOnTheBoardUnderAFlatBottom) {
  RibSetDesign design = Design(200, 200, 1);
  design.board = BuildingBoard{false, 3, {25, 75}, 6, 0};
  const Rib rib = WithTabs(design).front();
  ASSERT_EQ(rib.cut.size(), 1u);
  // The bottom at −10: the board 3 mm below, each tab 6 mm wide about its centre.
  ASSERT_TRUE(rib.board);
  EXPECT_NEAR(*rib.board, -13, 1e-9);
  EXPECT_NEAR(geo::BoundsOf(rib.cut).minY, -13, 1e-6);
  for (double centre : {50.0, 150.0}) {
    SCOPED_TRACE(centre);
    for (const auto& [p, inside] : std::vector<std::pair<geo::Point, bool>>{
             {{centre - 2.99, -12.99}, true},
             {{centre + 2.99, -12.99}, true},
             {{centre - 3.01, -12.99}, false},
             {{centre + 3.01, -12.99}, false},
             {{centre, -13.01}, false},
             {{centre - 2.99, -10.01}, true}, // joined to the rib: one outline
         })
      EXPECT_EQ(Inside(rib.cut, p), inside) << p.x << " " << p.y;
  }
  EXPECT_NEAR(geo::Area(rib.tabs), 2 * 6 * 3.1, 1e-6);
  // Facing up: the board above the top, the tabs hanging up to it.
  design.board->top = true;
  const Rib up = WithTabs(design).front();
  EXPECT_NEAR(*up.board, 13, 1e-9);
  EXPECT_TRUE(Inside(up.cut, {50, 12.99}));
  EXPECT_FALSE(Inside(up.cut, {50, -10.5}));
}

TEST(Tabs, NeckNarrowsTheTabOverOneAndAHalfMillimetresWhereItMeetsTheRib) {
  RibSetDesign design = Design(200, 200, 1);
  design.board = BuildingBoard{false, 3, {50}, 6, 2};
  const Rib rib = WithTabs(design).front();
  ASSERT_EQ(rib.cut.size(), 1u);
  // Body 97-103 from −13 to −11,5, neck 99-101 from there to the rib at −10.
  struct Probe {
    geo::Point at;
    bool inside;
  };
  const Probe probes[] = {
      {{97.01, -11.51}, true},  {{102.99, -11.51}, true}, {{97.01, -11.49}, false},
      {{98.99, -10.5}, false},  {{99.01, -10.5}, true},   {{100.99, -10.5}, true},
      {{101.01, -10.5}, false}, {{100, -12.99}, true},    {{96.99, -12}, false},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(Inside(rib.cut, p.at), p.inside) << p.at.x << " " << p.at.y;
}

TEST(Tabs, EveryRibOfAWashedOutTaperedPanelStandsOnOneBoard) {
  // 4° washout at the tip about 25 %: the tip's lowest point is its bottom
  // flat's front corner (20, −10) turned about (50, 0):
  // y = −30·sin 4° − 10·cos 4°.
  RibSetDesign design = Design(200, 200, 2);
  design.washout = 4;
  design.board = BuildingBoard{false, 3, {25, 75}, 6, 0};
  const std::vector<Rib> ribs = WithTabs(design);
  const double a = 4 * std::numbers::pi / 180;
  const double level = -30 * std::sin(a) - 10 * std::cos(a) - 3;
  for (const Rib& rib : ribs) {
    SCOPED_TRACE(rib.number);
    EXPECT_NEAR(*rib.board, level, 1e-9);
    EXPECT_NEAR(geo::BoundsOf(rib.cut).minY, level, 1e-6);
  }
  // The tip's tab centres lie on its turned chord line: 25 % is the pivot,
  // 75 % lies 100 mm behind it.
  const Rib& tip = ribs.back();
  EXPECT_NEAR(TabCentre(tip, 25), 50, 1e-9);
  EXPECT_NEAR(TabCentre(tip, 75), 50 + 100 * std::cos(a), 1e-9);
  EXPECT_NEAR(TabPercent(tip, TabCentre(tip, 75)), 75, 1e-9);
  const double behind = TabCentre(tip, 75);
  EXPECT_TRUE(Inside(tip.cut, {behind + 2.99, level + 0.01}));
  EXPECT_FALSE(Inside(tip.cut, {behind + 3.01, level + 0.01}));
}

TEST(Tabs, MovedOffNotchesHolesAndTheSplitWithANoteNamingTheRib) {
  struct Case {
    const char* name;
    double percent;
    double centre; // where it stands
    const char* note;
  };
  const Case cases[] = {
      {"bottom notch 47-52 mm", 25, 56,
       "Rippe 1: die Helling-Stütze bei 25 % träfe eine Holmaussparung und steht bei 28 %."},
      {"hole 60-80 mm", 36, 84,
       "Rippe 1: die Helling-Stütze bei 36 % träfe ein Erleichterungsloch und steht bei 42 %."},
      {"split 146-154 mm", 74, 142,
       "Rippe 1: die Helling-Stütze bei 74 % träfe den Ruderspalt und steht bei 71 %."},
      {"ahead of the nose", 0.5, 3,
       "Rippe 1: die Helling-Stütze bei 0,5 % reichte über die Rippe hinaus und steht bei "
       "1,5 %."},
      {"beyond the tail", 99.5, 197,
       "Rippe 1: die Helling-Stütze bei 99,5 % reichte über die Rippe hinaus und steht bei "
       "98,5 %."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibSetDesign design = Design(200, 200, 1);
    design.spars = {{false, 5, 3, 47, 47}, {true, 5, 3, 47, 47}};
    design.controlSurfaces = {{0, 100, 50, 50, 1, 3, 4, 1}};
    design.board = BuildingBoard{false, 3, {c.percent}, 6, 0};
    std::vector<Rib> ribs = Build(design);
    ribs.front().cut.front().holes.push_back(
        {{60, -5}, {60, 5}, {80, 5}, {80, -5}}); // clockwise, as holes run
    std::vector<std::string> notes;
    AddTabs(ribs, *design.board, design.spars, notes, "s.vrs");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front(), c.note);
    const geo::Box tab = geo::BoundsOf(ribs.front().tabs);
    EXPECT_NEAR((tab.minX + tab.maxX) / 2, c.centre, 1e-6);
    EXPECT_NEAR(tab.Width(), 6, 1e-6);
  }
}

TEST(Tabs, TabBehindTheHingeJoinsTheControlSurfacesPart) {
  RibSetDesign design = Design(200, 200, 1);
  design.controlSurfaces = {{0, 100, 50, 50, 1, 3, 4, 1}};
  design.board = BuildingBoard{false, 3, {25, 85}, 6, 0};
  const Rib rib = WithTabs(design).front();
  ASSERT_EQ(rib.cut.size(), 1u);
  ASSERT_EQ(rib.controlSurface.size(), 1u);
  EXPECT_NEAR(geo::BoundsOf(rib.cut).minY, -13, 1e-6);
  EXPECT_NEAR(geo::BoundsOf(rib.controlSurface).minY, -13, 1e-6);
  EXPECT_TRUE(Inside(rib.controlSurface, {170, -12.99}));
  EXPECT_FALSE(Inside(rib.cut, {170, -12.99}));
}

TEST(Tabs, NoPlaceUnderTheRibOrTooThinARibAreRefusedNamingTheRib) {
  RibSetDesign design = Design(200, 200, 1);
  design.board = BuildingBoard{false, 3, {50}, 250, 0};
  EXPECT_THROW_MSG(WithTabs(design), RibSetError,
                   "s.vrs: Rippe 1: für die Helling-Stütze bei 50 % ist unter der Rippe kein "
                   "Platz.");
  // The tail runs out to nothing: 199,95-200 mm is no place to hold a rib by.
  design.board = BuildingBoard{false, 3, {100}, 0.1, 0};
  EXPECT_THROW_MSG(WithTabs(design), RibSetError,
                   "s.vrs: Rippe 1: die Helling-Stütze bei 100 %: die Rippe ist dort zu dünn.");
}

TEST(ControlSurfaces, CutSquareToTheChordAtHingeGapFalseSparAndStock) {
  // Depth 50 mm at the root, 30 mm at the tip (Bis = span); chords 200,
  // 150 and 100: hinges at 150, 110 and 70 mm; the wing part ends 1 + 3 mm
  // ahead, the rear part begins 4 mm behind.
  struct Case {
    double washout;
  };
  for (double washout : {0.0, 4.0, -3.0}) {
    SCOPED_TRACE(washout);
    RibSetDesign design = Design(200, 100, 3);
    design.washout = washout;
    design.controlSurfaces = {{0, 100, 50, 30, 1, 3, 4, 1}};
    const std::vector<Rib> ribs = Build(design);
    const double hinges[] = {150, 110, 70};
    for (std::size_t i = 0; i < ribs.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Rib& rib = ribs[i];
      ASSERT_EQ(rib.controlSurface.size(), 1u);
      const geo::Polygons wing = Unturned(rib.cut, rib);
      const geo::Polygons rear = Unturned(rib.controlSurface, rib);
      EXPECT_NEAR(geo::BoundsOf(wing).maxX, hinges[i] - 4, 1e-4);
      EXPECT_NEAR(geo::BoundsOf(rear).minX, hinges[i] + 4, 1e-4);
      // Square: the faces' corners share their x, top and bottom.
      for (const auto& [parts, x] : {std::pair{wing, hinges[i] - 4}, {rear, hinges[i] + 4}}) {
        int onFace = 0;
        for (geo::Point p : parts.front().outer)
          onFace += std::abs(p.x - x) < 1e-4;
        EXPECT_EQ(onFace, 2);
      }
      EXPECT_EQ(ControlSurfaceLabel(rib), "Rippe " + std::to_string(i + 1) + " R");
    }
  }
  // No surface over the rib: it stays whole.
  RibSetDesign design = Design(200, 100, 3);
  design.controlSurfaces = {{60, 100, 30, 30, 1, 0, 0, 1}};
  const std::vector<Rib> ribs = Build(design);
  EXPECT_TRUE(ribs[0].controlSurface.empty());
  EXPECT_TRUE(ribs[1].controlSurface.empty());
  EXPECT_FALSE(ribs[2].controlSurface.empty());
}

TEST(ControlSurfaces, RefusedNamingTheRib) {
  struct Case {
    const char* name;
    ControlSurface surface;
    std::string message;
  };
  // A top notch 140-146 mm on the 200 mm root, 40-46 mm... on the tip the same:
  // both ribs fail alike, each on its line.
  const std::string hinge =
      ": [Ruder1]: die Ruderachse liegt mit Spalt und Hilfsholm vor der Hinterwand von Holm 1.";
  const std::string stock = ": [Ruder1] lässt nichts vom Ruderteil übrig.";
  const Case cases[] = {
      {"deeper than the tip",
       {0, 100, 50, 120, 1, 0, 0, 1},
       "s.vrs: Rippe 2: [Ruder1] ist mit 120 mm tiefer als die Rippe (100 mm)."},
      {"false spar into the notch",
       {0, 100, 50, 50, 1, 4, 0, 1},
       "s.vrs: Rippe 1" + hinge + "\ns.vrs: Rippe 2" + hinge},
      {"stock eats the rear part",
       {0, 100, 50, 50, 0, 0, 50, 1},
       "s.vrs: Rippe 1" + stock + "\ns.vrs: Rippe 2" + stock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibSetDesign design = Design(200, 100, 2);
    design.spars = {{true, 6, 3, 140, 40}};
    design.controlSurfaces = {c.surface};
    EXPECT_THROW_MSG(Build(design), RibSetError, c.message);
  }
  // The wing part ending right at the rear wall is allowed.
  RibSetDesign design = Design(200, 100, 2);
  design.spars = {{true, 6, 3, 140, 40}};
  design.controlSurfaces = {{0, 100, 50, 50, 1, 3, 0, 1}};
  EXPECT_NO_THROW(Build(design));
}

TEST(ControlSurfaces, TopViewShowsTheHingeAndTheTabPositions) {
  // Root 200, tip 100 mm over 100 mm, swept 20 mm: at 20 mm the leading
  // edge lies 4 mm back and the chord is 180 mm, 50 mm deep there: 134;
  // at the tip 20 + 100 − 30 = 90. A tab at 25 %: 50 at the root, 20 + 25 at the tip.
  RibSetDesign design = Design(200, 100, 2);
  design.sweep = 20;
  design.controlSurfaces = {{20, 100, 50, 30, 1, 0, 0, 1}};
  design.board = BuildingBoard{false, 3, {25}, 6, 0};
  const TopView view = TopViewOf(design);
  ASSERT_EQ(view.hinges.size(), 1u);
  ASSERT_EQ(view.hinges[0].size(), 2u);
  EXPECT_NEAR(view.hinges[0][0].x, 20, 1e-9);
  EXPECT_NEAR(view.hinges[0][0].y, 134, 1e-9);
  EXPECT_NEAR(view.hinges[0][1].x, 100, 1e-9);
  EXPECT_NEAR(view.hinges[0][1].y, 90, 1e-9);
  ASSERT_EQ(view.tabs.size(), 1u);
  EXPECT_NEAR(view.tabs[0][0].y, 50, 1e-9);
  EXPECT_NEAR(view.tabs[0][1].y, 45, 1e-9);
  design.board.reset();
  design.controlSurfaces.clear();
  EXPECT_TRUE(TopViewOf(design).tabs.empty());
  EXPECT_TRUE(TopViewOf(design).hinges.empty());
}

TEST(Planking, TopViewShowsThePlankedStretchesBetweenEdgesAndSpars) {
  // Root 200, tip 100 mm over 100 mm, swept 20 mm; the spar's front wall at
  // 140 mm at the root and 20 + 40 = 60 at the tip, 6 mm wide. "0-Holm1"
  // runs from the leading edge to the rear wall (146, then 66), "Holm1-100"
  // from the front wall to the trailing edge (200, then 120).
  RibSetDesign design = Design(200, 100, 2);
  design.sweep = 20;
  design.spars = {{true, 6, 3, 140, 40}};
  design.plankedTop = std::vector<Stretch>{{{0, 0}, {0, 1}}};
  design.plankedBottom = std::vector<Stretch>{{{0, 1}, {100, 0}}};
  const TopView view = TopViewOf(design);
  ASSERT_EQ(view.plankedTop.size(), 1u);
  ASSERT_EQ(view.plankedBottom.size(), 1u);
  // Along the from-line root to tip, then back along the to-line.
  const geo::Path expectedTop{{0, 0}, {100, 20}, {100, 66}, {0, 146}};
  const geo::Path expectedBottom{{0, 140}, {100, 60}, {100, 120}, {0, 200}};
  for (const auto& [got, want] :
       {std::pair{&view.plankedTop[0], &expectedTop}, {&view.plankedBottom[0], &expectedBottom}}) {
    ASSERT_EQ(got->size(), want->size());
    for (std::size_t i = 0; i < want->size(); ++i) {
      EXPECT_NEAR((*got)[i].x, (*want)[i].x, 1e-9) << i;
      EXPECT_NEAR((*got)[i].y, (*want)[i].y, 1e-9) << i;
    }
  }
  // Planked over the whole chord: nothing to set apart.
  design.plankedTop.reset();
  EXPECT_TRUE(TopViewOf(design).plankedTop.empty());
}

TEST(ControlSurfaces, HingeRunsStraightOverACurvedTrailingEdge) {
  // An elliptical panel: the trailing edge curves, the hinge does not. At
  // its ends the surface has the depths given; halfway between, the hinge
  // lies halfway between its ends' places, the depth is whatever the
  // trailing edge leaves.
  RibSetDesign design = Design(200, 120, 2);
  design.planform.kind = PlanformKind::Elliptisch;
  const ControlSurface surface{20, 90, 50, 30, 1, 0, 0, 1};
  const PanelEnds ends = EndsOf(design);
  const auto trailing = [&](double s) {
    return LeadingEdgeAt(design.planform, ends, s) + ChordAt(design.planform, ends, s);
  };
  EXPECT_NEAR(DepthAt(surface, design, 20), 50, 1e-9);
  EXPECT_NEAR(DepthAt(surface, design, 90), 30, 1e-9);
  const double middle = (trailing(20) - 50 + trailing(90) - 30) / 2;
  EXPECT_NEAR(HingeAt(surface, design, 55), middle, 1e-9);
  EXPECT_NEAR(DepthAt(surface, design, 55), trailing(55) - middle, 1e-9);
  // Not the straight blend of the two depths: the trailing edge bulges.
  EXPECT_GT(std::abs(DepthAt(surface, design, 55) - 40), 0.5);
}
