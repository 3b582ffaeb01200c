// The building plan against figures worked by hand for one panel: 200 mm
// at the root, 120 mm at the tip, 600 mm span, the tip's leading edge 30 mm
// behind the root's, so that (y up, root's leading edge at 0)
//   leading edge  y = -x / 20
//   trailing edge y = -x / 20 - (200 - 2x / 15)
// with 4 mm nose stock, 8 mm tail stock, 3 mm ribs, and one spar 5 mm wide
// 50 mm behind the leading edge at the root and 35 mm at the tip.
#include "plan/PlanBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace velkori;
using namespace velkori::plan;

namespace {

constexpr double kExact = 1e-9;

ribset::RibSet Panel(ribset::PlanHalf half = ribset::PlanHalf::Right) {
  ribset::RibSetDesign d;
  d.rootChord = 200;
  d.tipChord = 120;
  d.span = 600;
  d.sweep = 30;
  d.stations = {0, 150, 400, 600};
  d.ribThickness = 3;
  d.noseStock = 4;
  d.tailStock = 8;
  ribset::Spar spar;
  spar.width = 5;
  spar.atRoot = 50;
  spar.atTip = 35;
  spar.number = 1;
  d.spars = {spar};
  d.plankedTop = std::vector<ribset::Stretch>{{{0, 0}, {0, 1}}};       // 0-Holm1
  d.plankedBottom = std::vector<ribset::Stretch>{{{70, 0}, {100, 0}}}; // 70-100
  d.planHalf = half;
  ribset::RibSet set;
  set.design = d;
  for (std::size_t i = 0; i < d.stations.size(); ++i) {
    ribset::Rib rib;
    rib.number = int(i) + 1;
    rib.station = d.stations[i];
    set.ribs.push_back(rib);
  }
  return set;
}

std::vector<const Line*> LinesOf(const Plan& plan, Kind kind, bool closed = true) {
  std::vector<const Line*> lines;
  for (const Line& line : plan.lines)
    if (line.kind == kind && line.closed == closed)
      lines.push_back(&line);
  return lines;
}

void ExpectRing(const geo::Path& ring, const geo::Path& expected) {
  ASSERT_EQ(ring.size(), expected.size());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    EXPECT_NEAR(ring[i].x, expected[i].x, kExact) << "corner " << i;
    EXPECT_NEAR(ring[i].y, expected[i].y, kExact) << "corner " << i;
  }
}

geo::Path MirrorOf(geo::Path ring) {
  for (geo::Point& p : ring)
    p.x = -p.x;
  return ring;
}

// Each rib's strip: 3 mm wide about its station, from behind the nose stock
// to ahead of the tail stock, its ends on the (swept, tapered) edges.
const geo::Path kRibStrips[] = {
    {{-1.5, -3.925}, {1.5, -4.075}, {1.5, -191.875}, {-1.5, -192.125}},
    {{148.5, -11.425}, {151.5, -11.575}, {151.5, -179.375}, {148.5, -179.625}},
    {{398.5, -23.925},
     {401.5, -24.075},
     {401.5, -20.075 - (200 - 2 * 401.5 / 15) + 8},
     {398.5, -19.925 - (200 - 2 * 398.5 / 15) + 8}},
    {{598.5, -33.925}, {601.5, -34.075}, {601.5, -141.875}, {598.5, -142.125}},
};

} // namespace

TEST(Plan, RibStripsStandOnTheirStationsBetweenTheEdgeStock) {
  const Plan plan = BuildRightHalf(Panel());
  const std::vector<const Line*> ribs = LinesOf(plan, Kind::Rib);
  ASSERT_EQ(ribs.size(), 4u);
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    SCOPED_TRACE("rib " + std::to_string(i + 1));
    ExpectRing(ribs[i]->points, kRibStrips[i]);
  }
}

TEST(Plan, EdgesStockAndSparsAsStripsRootToTip) {
  const Plan plan = BuildRightHalf(Panel());
  struct Case {
    Kind kind;
    bool closed;
    geo::Path expected;
  };
  const Case cases[] = {
      {Kind::LeadingEdge, false, {{0, 0}, {600, -30}}},
      {Kind::TrailingEdge, false, {{0, -200}, {600, -150}}},
      {Kind::NoseStock, true, {{0, 0}, {600, -30}, {600, -34}, {0, -4}}},
      {Kind::TailStock, true, {{0, -192}, {600, -142}, {600, -150}, {0, -200}}},
      {Kind::Spar, true, {{0, -50}, {600, -65}, {600, -70}, {0, -55}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    const std::vector<const Line*> lines = LinesOf(plan, c.kind, c.closed);
    ASSERT_EQ(lines.size(), 1u);
    ExpectRing(lines[0]->points, c.expected);
  }
}

// The top's D-box from the leading edge to the spar's rear wall, the
// bottom's from 70 % to the trailing edge; each hatched at 45° inside its
// outline, rising on the top and falling on the bottom, 10 mm apart.
TEST(Plan, PlankedStretchesOutlinedAndHatchedInside) {
  const Plan plan = BuildRightHalf(Panel());
  const std::vector<const Line*> outlines = LinesOf(plan, Kind::Planked);
  ASSERT_EQ(outlines.size(), 2u);
  const geo::Path top{{0, 0}, {600, -30}, {600, -70}, {0, -55}};
  const geo::Path bottom{{0, -140}, {600, -30 - 0.7 * 120}, {600, -150}, {0, -200}};
  ExpectRing(outlines[0]->points, top);
  ExpectRing(outlines[1]->points, bottom);
  int rising = 0, falling = 0;
  for (const Line* hatch : LinesOf(plan, Kind::Planked, false)) {
    ASSERT_EQ(hatch->points.size(), 2u);
    const geo::Point a = hatch->points[0], b = hatch->points[1];
    const double slope = (b.y - a.y) / (b.x - a.x);
    const geo::Path& ring = slope > 0 ? top : bottom;
    EXPECT_NEAR(std::abs(slope), 1, 1e-6);
    EXPECT_LT(geo::DistanceToPath(a, ring, true), 1e-5) << "ends on its outline";
    EXPECT_LT(geo::DistanceToPath(b, ring, true), 1e-5);
    // Lines y = ±x + k·10·√2: their offsets are whole steps.
    const double offset = (a.y - slope * a.x) / (10 * std::sqrt(2.0));
    EXPECT_NEAR(offset, std::round(offset), 1e-6);
    (slope > 0 ? rising : falling)++;
  }
  // A line y = x + c meets the top box for c between the corners' y - x,
  // -670 and 0: k from -47 to -1 (c = 0 only touches the root's nose); one
  // y = -x + c meets the bottom box for c between -200 and 486: k from -14
  // to 34.
  EXPECT_EQ(rising, 47);
  EXPECT_EQ(falling, 49);
}

TEST(Plan, StationsDimensionedFromTheRootAndRibsNumbered) {
  const Plan plan = BuildRightHalf(Panel());
  std::vector<std::pair<std::string, double>> dimensions, numbers;
  for (const Label& label : plan.labels) {
    if (label.kind == Kind::Dimension) {
      dimensions.emplace_back(label.text, label.at.x);
      EXPECT_EQ(label.angle, 90) << "written upward along its station line";
      EXPECT_LT(label.at.y, -200) << "below the trailing edge";
    } else if (label.kind == Kind::Rib) {
      numbers.emplace_back(label.text, label.at.x);
      EXPECT_GT(label.at.y, -label.at.x / 20) << "over the leading edge";
    }
  }
  using Expected = std::vector<std::pair<std::string, double>>;
  EXPECT_EQ(dimensions, (Expected{{"0", 0}, {"150", 150}, {"400", 400}, {"600", 600}}));
  EXPECT_EQ(numbers, (Expected{{"1", 0}, {"2", 150}, {"3", 400}, {"4", 600}}));
  // One line from the root to the tip 15 mm under the lowest trailing edge,
  // and one at each station from 2 mm under the trailing edge across it.
  const std::vector<const Line*> lines = LinesOf(plan, Kind::Dimension, false);
  ASSERT_EQ(lines.size(), 5u);
  ExpectRing(lines[0]->points, {{0, -215}, {600, -215}});
  ExpectRing(lines[2]->points, {{150, -7.5 - 180 - 2}, {150, -217}});
}

TEST(Plan, LeftHalfIsTheMirrorImageAndBothHalvesMeetAtTheRoot) {
  struct Case {
    ribset::PlanHalf half;
    std::vector<double> centres; // of the rib strips, in the plan's order
    const char* title;
  };
  const Case cases[] = {
      {ribset::PlanHalf::Right, {0, 150, 400, 600}, "Bauplan satz.vrs · rechte Hälfte"},
      {ribset::PlanHalf::Left, {0, -150, -400, -600}, "Bauplan satz.vrs · linke Hälfte"},
      {ribset::PlanHalf::Both,
       {0, 150, 400, 600, 0, -150, -400, -600},
       "Bauplan satz.vrs · beide Hälften"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const Plan plan = BuildPlan(Panel(c.half), "satz.vrs");
    const std::vector<const Line*> ribs = LinesOf(plan, Kind::Rib);
    ASSERT_EQ(ribs.size(), c.centres.size());
    for (std::size_t i = 0; i < ribs.size(); ++i) {
      const geo::Box box = geo::BoundsOf(ribs[i]->points);
      EXPECT_NEAR((box.minX + box.maxX) / 2, c.centres[i], kExact);
      EXPECT_NEAR(box.Width(), 3, kExact);
      // The mirror keeps each corner's y: rib 2's strip as worked above.
      if (std::abs(c.centres[i]) == 150)
        ExpectRing(ribs[i]->points, c.centres[i] > 0 ? kRibStrips[1] : MirrorOf(kRibStrips[1]));
    }
    const auto title = std::find_if(plan.labels.begin(), plan.labels.end(),
                                    [](const Label& l) { return l.kind == Kind::Title; });
    ASSERT_NE(title, plan.labels.end());
    EXPECT_EQ(title->text.rfind(c.title, 0), 0u) << title->text;
    EXPECT_NE(title->text.find("Maßstab 1:1 · Rippendicke 3 mm"), std::string::npos);
    // Above everything, starting at the plan's left end.
    EXPECT_NEAR(title->at.x, c.half == ribset::PlanHalf::Right ? -1.5 : -601.5, kExact);
    EXPECT_GT(title->at.y, 0);
  }
}

// An elliptical panel, 200 mm at the root to 120 at the tip over 600 mm, a
// quarter of the chord kept straight: the ellipse reaches 750 mm (at 600,
// √(1 − 0.8²) = 0.6), so at 450 mm (u = 0.6) the chord is 160 mm and the
// leading edge lies 35 − 40 = −5 mm, ahead of the root's.
TEST(Plan, EllipticalEdgesAndRibStripsFollowTheEllipse) {
  ribset::RibSet set;
  ribset::RibSetDesign& d = set.design;
  d.rootChord = 200;
  d.tipChord = 120;
  d.span = 600;
  d.stations = {0, 450, 600};
  d.planform.kind = ribset::PlanformKind::Elliptisch;
  d.planform.straightLine = 25;
  for (std::size_t i = 0; i < d.stations.size(); ++i) {
    ribset::Rib rib;
    rib.number = int(i) + 1;
    rib.station = d.stations[i];
    set.ribs.push_back(rib);
  }
  const auto chord = [](double x) { return 200 * std::sqrt(1 - (x / 750) * (x / 750)); };
  const auto leading = [&](double x) { return -(50 - 20 * x / 600 - 0.25 * chord(x)); };
  const auto trailing = [&](double x) { return leading(x) - chord(x); };
  const Plan plan = BuildRightHalf(set);

  const std::vector<const Line*> ribs = LinesOf(plan, Kind::Rib);
  ASSERT_EQ(ribs.size(), 3u);
  // Its corners on the curve, and one more where the edges are drawn through 450.
  ExpectRing(ribs[1]->points, {{449, leading(449)},
                               {450, leading(450)},
                               {451, leading(451)},
                               {451, trailing(451)},
                               {450, trailing(450)},
                               {449, trailing(449)}});
  EXPECT_NEAR(leading(450), 5, kExact);
  EXPECT_NEAR(trailing(450), -155, kExact);

  // The edges as drawn: through the curve, and never more than 5 µm off it
  // between their points.
  for (const auto& [kind, edge] : {std::pair{Kind::LeadingEdge, +0}, {Kind::TrailingEdge, 1}}) {
    SCOPED_TRACE(int(kind));
    const std::vector<const Line*> lines = LinesOf(plan, kind, false);
    ASSERT_EQ(lines.size(), 1u);
    const geo::Path& drawn = lines[0]->points;
    EXPECT_GT(drawn.size(), 500u);
    double worst = 0;
    for (double x = 0.25; x < 600; x += 0.5) {
      const geo::Point onCurve{x, edge == 0 ? leading(x) : trailing(x)};
      worst = std::max(worst, geo::DistanceToPath(onCurve, drawn, false));
    }
    EXPECT_LT(worst, 0.005);
  }
}

namespace {

// Three panels laid flat, figures worked by hand (y up, the root's leading
// edge at 0, no edge stock, 3 mm ribs):
//   panel 1: 0-300,   chord 200 to 180, leading edge 0 to -10
//   panel 2: 300-500, chord 180 to 150, leading edge -10 to -25, VForm 12
//   panel 3: 500-600, chord 150 to 120, leading edge -25 to -35, VForm 7,5,
//            its break rib square to the inner panel
// Two spars placed by Abstaende 40 36 30 22 behind the leading edge (5 and
// 4 mm wide), so that their front walls run through (0, -40), (300, -46),
// (500, -55), (600, -57). Ribs at 0 150 300 400 500 600.
double Leading3(double x) {
  if (x <= 300)
    return -10 * x / 300;
  if (x <= 500)
    return -10 - 15 * (x - 300) / 200;
  return -25 - 10 * (x - 500) / 100;
}
double Chord3(double x) {
  if (x <= 300)
    return 200 - 20 * x / 300;
  if (x <= 500)
    return 180 - 30 * (x - 300) / 200;
  return 150 - 30 * (x - 500) / 100;
}
double Trailing3(double x) {
  return Leading3(x) - Chord3(x);
}
double SparFront3(double x) {
  if (x <= 300)
    return -40 - 6 * x / 300;
  if (x <= 500)
    return -46 - 9 * (x - 300) / 200;
  return -55 - 2 * (x - 500) / 100;
}

// A rib leaning by half of 12° about the break: its foot 3 / cos 6° wide.
const double kBreakHalf = 1.5 / std::cos(6 * std::acos(-1.0) / 180);

ribset::RibSet ThreePanels(ribset::PlanHalf half = ribset::PlanHalf::Right) {
  ribset::RibSet set;
  ribset::RibSetDesign& d = set.design;
  d.rootChord = 200;
  d.tipChord = 180;
  d.span = 300;
  d.sweep = 10;
  d.stations = {0, 150, 300};
  d.ribThickness = 3;
  d.planHalf = half;
  ribset::OuterPanel second;
  second.span = 200;
  second.tipChord = 150;
  second.sweep = 15;
  second.dihedral = 12;
  second.stations = {0, 100, 200};
  ribset::OuterPanel third;
  third.span = 100;
  third.tipChord = 120;
  third.sweep = 10;
  third.dihedral = 7.5;
  third.stations = {0, 100};
  third.squareBreak = true;
  d.panels = {second, third};
  for (int n : {1, 2}) {
    ribset::Spar spar;
    spar.top = n == 1;
    spar.width = n == 1 ? 5 : 4;
    spar.number = n;
    spar.places = {40, 36, 30, 22};
    d.spars.push_back(spar);
  }
  ribset::Web front, rear;
  front.number = 1;
  rear.number = 2;
  rear.front = false;
  rear.thickness = 2;
  d.webs = {front, rear};
  ribset::ControlSurface aileron;
  aileron.from = 400;
  aileron.to = 600;
  aileron.depthFrom = 40;
  aileron.depthTo = 30;
  d.controlSurfaces = {aileron};
  const double stations[] = {0, 150, 300, 400, 500, 600};
  for (std::size_t i = 0; i < std::size(stations); ++i) {
    ribset::Rib rib;
    rib.number = int(i) + 1;
    rib.station = stations[i];
    rib.chord = Chord3(stations[i]);
    rib.pivot = {0.25 * rib.chord, 0};
    set.ribs.push_back(rib);
  }
  // Tabs as the ribs got them, in each rib's frame: the root rib's at
  // 17-23 and 177-183 mm of its 200 mm chord; the break rib at 300, turned
  // 3° about its pivot at 45 mm, one at 30-36 mm.
  set.ribs[0].tabs = {{{{17, -5}, {23, -5}, {23, 0}, {17, 0}}, {}},
                      {{{177, -5}, {183, -5}, {183, 0}, {177, 0}}, {}}};
  set.ribs[2].washout = 3;
  set.ribs[2].tabs = {{{{30, -5}, {36, -5}, {36, 0}, {30, 0}}, {}}};
  // Web 1 in the bay 150-300, web 2 over 300-400 beyond the break.
  set.webs = {{1, 2, 147, 0, 0, {}, "Steg 2–3"}, {2, 3, 97, 0, 0, {}, "Steg 3–4"}};
  return set;
}

// The worked figures of each part of the three panels' right half.
struct PartCase {
  const char* what;
  Kind kind;
  bool closed;
  geo::Path expected;
};

std::vector<PartCase> ThreePanelParts() {
  const double h = kBreakHalf;
  const double cos3 = std::cos(3 * std::acos(-1.0) / 180);
  const double tabReach = 1.5;
  return {
      {"break line at 300", Kind::BreakLine, false, {{300, -10}, {300, -190}}},
      {"break line at 500", Kind::BreakLine, false, {{500, -25}, {500, -175}}},
      // The break rib at 300 is wider by 1 / cos 6°, corners where the
      // edges break; the square one at 500 keeps 3 mm.
      {"break rib 3",
       Kind::Rib,
       true,
       {{300 - h, Leading3(300 - h)},
        {300, -10},
        {300 + h, Leading3(300 + h)},
        {300 + h, Trailing3(300 + h)},
        {300, -190},
        {300 - h, Trailing3(300 - h)}}},
      {"square break rib 5",
       Kind::Rib,
       true,
       {{498.5, Leading3(498.5)},
        {500, -25},
        {501.5, Leading3(501.5)},
        {501.5, Trailing3(501.5)},
        {500, -175},
        {498.5, Trailing3(498.5)}}},
      {"rib 4 inside panel 2",
       Kind::Rib,
       true,
       {{398.5, Leading3(398.5)},
        {401.5, Leading3(401.5)},
        {401.5, Trailing3(401.5)},
        {398.5, Trailing3(398.5)}}},
      {"spar 1 bending at the breaks",
       Kind::Spar,
       true,
       {{0, -40},
        {300, -46},
        {500, -55},
        {600, -57},
        {600, -62},
        {500, -60},
        {300, -51},
        {0, -45}}},
      // 1.5 mm in front of the spars from rib 2's side to rib 3's.
      {"front web 2-3",
       Kind::Web,
       true,
       {{151.5, SparFront3(151.5) + 1.5},
        {298.5, SparFront3(298.5) + 1.5},
        {298.5, SparFront3(298.5)},
        {151.5, SparFront3(151.5)}}},
      // 2 mm behind the wider spar's rear wall, 5 mm behind its front.
      {"rear web 3-4",
       Kind::Web,
       true,
       {{301.5, SparFront3(301.5) - 7},
        {398.5, SparFront3(398.5) - 7},
        {398.5, SparFront3(398.5) - 5},
        {301.5, SparFront3(301.5) - 5}}},
      // 40 mm ahead of the trailing edge (182,5 behind the root's leading
      // edge) at 400, 30 mm ahead of it (155) at 600.
      {"hinge", Kind::Hinge, false, {{400, -142.5}, {600, -125}}},
      {"root rib's front tab", Kind::Tab, true, {{-3, -17}, {3, -17}, {3, -23}, {-3, -23}}},
      {"root rib's rear tab", Kind::Tab, true, {{-3, -177}, {3, -177}, {3, -183}, {-3, -183}}},
      // In the turned frame 15 and 9 mm ahead of the pivot are 15 / cos 3°
      // and 9 / cos 3° along the chord, 45 mm behind rib 3's leading edge.
      {"break rib's tab, turned 3°",
       Kind::Tab,
       true,
       {{300 - h - tabReach, -10 - 45 + 15 / cos3},
        {300 + h + tabReach, -10 - 45 + 15 / cos3},
        {300 + h + tabReach, -10 - 45 + 9 / cos3},
        {300 - h - tabReach, -10 - 45 + 9 / cos3}}},
  };
}

bool SameRing(const geo::Path& ring, const geo::Path& expected) {
  if (ring.size() != expected.size())
    return false;
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (geo::Distance(ring[i], expected[i]) > 1e-9)
      return false;
  return true;
}

int CountRings(const Plan& plan, const PartCase& part, bool mirrored) {
  const geo::Path expected = mirrored ? MirrorOf(part.expected) : part.expected;
  int found = 0;
  for (const Line* line : LinesOf(plan, part.kind, part.closed))
    found += SameRing(line->points, expected);
  return found;
}

} // namespace

TEST(Plan, ThreePanelsLaidFlatWithBreaksWebsHingeAndTabs) {
  const Plan plan = BuildRightHalf(ThreePanels());
  for (const PartCase& part : ThreePanelParts()) {
    SCOPED_TRACE(part.what);
    EXPECT_EQ(CountRings(plan, part, false), 1);
  }
  EXPECT_EQ(LinesOf(plan, Kind::BreakLine, false).size(), 2u);
  EXPECT_EQ(LinesOf(plan, Kind::Web).size(), 2u);
  EXPECT_EQ(LinesOf(plan, Kind::Tab).size(), 3u);
  // A straight panel's rib keeps four corners: no corner every millimetre.
  EXPECT_EQ(LinesOf(plan, Kind::Rib)[1]->points.size(), 4u);
}

// "V-Form 12°" and "V-Form 7,5°" written upward from 8,5 mm over the
// leading edge at the break, above the rib's number, which stays with it.
TEST(Plan, BreakLabelsNameTheDihedralOverTheRibNumber) {
  struct Case {
    ribset::PlanHalf half;
    double side;
  };
  for (const Case& c : {Case{ribset::PlanHalf::Right, 1}, Case{ribset::PlanHalf::Left, -1}}) {
    SCOPED_TRACE(c.side);
    const Plan plan = BuildPlan(ThreePanels(c.half), "drei.vrs");
    std::vector<std::pair<std::string, geo::Point>> breaks;
    std::vector<geo::Point> numbers;
    for (const Label& label : plan.labels) {
      if (label.kind == Kind::BreakLine) {
        breaks.emplace_back(label.text, label.at);
        EXPECT_EQ(label.angle, 90);
        EXPECT_EQ(label.align, Align::Start);
      }
      if (label.kind == Kind::Rib && (label.text == "3" || label.text == "5"))
        numbers.push_back(label.at);
    }
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[0].first, "V-Form 12°");
    EXPECT_EQ(breaks[1].first, "V-Form 7,5°");
    EXPECT_NEAR(breaks[0].second.x, c.side * 300, kExact);
    EXPECT_NEAR(breaks[0].second.y, -10 + 8.5, kExact);
    EXPECT_NEAR(breaks[1].second.x, c.side * 500, kExact);
    EXPECT_NEAR(breaks[1].second.y, -25 + 8.5, kExact);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_NEAR(numbers[0].x, c.side * 300, kExact);
    EXPECT_NEAR(numbers[1].x, c.side * 500, kExact);
    EXPECT_LT(numbers[0].y + 3.5 / 2, breaks[0].second.y) << "the number stays below the words";
  }
}

// The left half holds every new part mirrored about the root's line.
TEST(Plan, LeftHalfMirrorsBreaksWebsHingeAndTabs) {
  const Plan left = BuildPlan(ThreePanels(ribset::PlanHalf::Left), "drei.vrs");
  for (const PartCase& part : ThreePanelParts()) {
    SCOPED_TRACE(part.what);
    EXPECT_EQ(CountRings(left, part, true), 1);
  }
  for (const Line& line : left.lines) {
    if (line.kind != Kind::BreakLine && line.kind != Kind::Web && line.kind != Kind::Hinge)
      continue;
    for (geo::Point p : line.points) {
      EXPECT_LE(p.x, 0) << "nothing of the right half left over";
    }
  }
}

// A wing without breaks, webs, control surfaces or tabs gets none of them.
TEST(Plan, OnePanelWithoutExtrasDrawsNoneOfThem) {
  const Plan plan = BuildRightHalf(Panel());
  for (Kind kind : {Kind::BreakLine, Kind::Web, Kind::Hinge, Kind::Tab}) {
    SCOPED_TRACE(int(kind));
    EXPECT_TRUE(LinesOf(plan, kind, true).empty());
    EXPECT_TRUE(LinesOf(plan, kind, false).empty());
  }
  EXPECT_TRUE(std::none_of(plan.labels.begin(), plan.labels.end(),
                           [](const Label& l) { return l.kind == Kind::BreakLine; }));
}
