#include "ribset/Nesting.h"

#include "NacaRibs.h"
#include "geometry/Clip.h"
#include "ribset/Kerf.h"
#include "ribset/RibSetError.h"
#include "support/ExpectThrowMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace velkori;
using namespace velkori::ribset;

namespace {

std::vector<NestPart> KerfedParts(const std::vector<Rib>& ribs, double kerf) {
  std::vector<NestPart> parts;
  for (const Rib& rib : ribs)
    parts.push_back({"Rippe " + std::to_string(rib.number), KerfPath(rib.cut, kerf)});
  return parts;
}

geo::Polygons Placed(const NestPart& part, const Placement& placement) {
  geo::Polygons out;
  for (const geo::Polygon& p : part.shape)
    out.push_back(placement.transform.Apply(p));
  return out;
}

// Least distance between the outer rings of two parts, by brute force over
// every vertex against every segment of the other (exact for rings that do
// not cross; crossing is checked apart). Vertices farther than `within`
// from the other ring's box are passed over: they cannot be the nearest.
double RingDistance(const geo::Polygons& a, const geo::Polygons& b, double within) {
  double best = within;
  const auto visit = [&](const geo::Path& from, const geo::Path& to) {
    geo::Box near = geo::BoundsOf(to);
    near.Add(geo::Point{near.minX - within, near.minY - within});
    near.Add(geo::Point{near.maxX + within, near.maxY + within});
    for (geo::Point p : from)
      if (p.x >= near.minX && p.x <= near.maxX && p.y >= near.minY && p.y <= near.maxY)
        best = std::min(best, geo::DistanceToPath(p, to, true));
  };
  for (const geo::Polygon& pa : a)
    for (const geo::Polygon& pb : b) {
      visit(pa.outer, pb.outer);
      visit(pb.outer, pa.outer);
    }
  return best;
}

// The quarter turns counter-clockwise a transform makes; -1 for anything
// else (mirrored, scaled, skewed, turned by another angle).
int QuarterTurnsOf(const geo::Transform& t) {
  const double turns[4][4] = {{1, 0, 0, 1}, {0, 1, -1, 0}, {-1, 0, 0, -1}, {0, -1, 1, 0}};
  for (int q = 0; q < 4; ++q)
    if (t.a == turns[q][0] && t.b == turns[q][1] && t.c == turns[q][2] && t.d == turns[q][3])
      return q;
  return -1;
}

std::vector<int> AllowedTurns(const NestPart& part, const NestOptions& options) {
  if (!part.quarterTurns.empty())
    return part.quarterTurns;
  return options.mayTurn ? std::vector<int>{0, 2} : std::vector<int>{0};
}

// Every part once, never mirrored, turned only as it allows, inside its
// sheet less the gap, and no two parts on one sheet closer than the gap or
// overlapping.
void ExpectSoundNesting(const std::vector<NestPart>& parts, const Nesting& nesting,
                        const NestOptions& options) {
  ASSERT_EQ(nesting.placements.size(), parts.size());
  std::vector<geo::Polygons> placed;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    const Placement& p = nesting.placements[i];
    EXPECT_GE(p.sheet, 0);
    EXPECT_LT(p.sheet, nesting.sheets);
    const int turns = QuarterTurnsOf(p.transform);
    const std::vector<int> allowed = AllowedTurns(parts[i], options);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), turns), allowed.end())
        << "turned by " << turns << " quarters: never mirrored, only as allowed";
    EXPECT_EQ(p.quarterTurns, turns);
    EXPECT_EQ(p.turned, turns == 2);
    placed.push_back(Placed(parts[i], p));
    const geo::Box box = geo::BoundsOf(placed.back());
    EXPECT_GE(box.minX, options.gap - 1e-6);
    EXPECT_GE(box.minY, options.gap - 1e-6);
    EXPECT_LE(box.maxX, options.sheetWidth - options.gap + 1e-6);
    EXPECT_LE(box.maxY, options.sheetHeight - options.gap + 1e-6);
    EXPECT_NEAR(geo::Area(placed.back()), geo::Area(parts[i].shape), 1e-6);
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      if (nesting.placements[i].sheet != nesting.placements[j].sheet)
        continue;
      geo::Box a = geo::BoundsOf(placed[i]), b = geo::BoundsOf(placed[j]);
      a.Add(geo::Point{a.minX - options.gap, a.minY - options.gap});
      a.Add(geo::Point{a.maxX + options.gap, a.maxY + options.gap});
      if (!a.Overlaps(b))
        continue;
      SCOPED_TRACE(parts[i].name + " and " + parts[j].name);
      EXPECT_EQ(geo::Area(geo::Intersection(placed[i], placed[j])), 0);
      EXPECT_GE(RingDistance(placed[i], placed[j], 2 * options.gap), options.gap - 1e-6);
    }
}

} // namespace

TEST(Nesting, ThirtyRibsOnSheetsKeepTheirGapAndStayInside) {
  const std::vector<NestPart> parts =
      KerfedParts(test::NacaRibs(test::NacaPanel(200, 120, 30)), 0.2);
  struct Case {
    double width, height, gap;
    bool mayTurn;
  };
  for (const Case c :
       {Case{600, 100, 2, true}, Case{300, 300, 3, true}, Case{600, 100, 2, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " turn " << c.mayTurn);
    const NestOptions options{c.width, c.height, c.gap, c.mayTurn};
    const Nesting nesting = NestParts(parts, options, "panel.vrs");
    ExpectSoundNesting(parts, nesting, options);
    EXPECT_LE(nesting.sheets, SheetLowerBound(nesting.partArea, options) + 1);
    EXPECT_NEAR(nesting.SheetUse(options), nesting.partArea / (nesting.sheets * c.width * c.height),
                1e-12);
  }
}

TEST(Nesting, TurnedRibsNestIntoEachOtherWhereAllowed) {
  // Two rows of a cambered, thick rib on a sheet only just high enough for
  // them turned into each other: upright they would need three sheets.
  const std::vector<NestPart> parts =
      KerfedParts(test::NacaRibs(test::NacaPanel(200, 200, 6), "6418"), 0);
  const Nesting upright = NestParts(parts, {440, 120, 2, false}, "p.vrs");
  const Nesting turned = NestParts(parts, {440, 120, 2, true}, "p.vrs");
  ExpectSoundNesting(parts, turned, {440, 120, 2, true});
  EXPECT_LT(turned.sheets, upright.sheets);
  EXPECT_TRUE(std::any_of(turned.placements.begin(), turned.placements.end(),
                          [](const Placement& p) { return p.turned; }));
}

TEST(Nesting, WebsAreTurnedByAQuarterOnlyAndRibsAsBefore) {
  // Ribs of 200 mm chord, then webs 150 mm long and 8 to 12 mm high: lying
  // down they would fit the sheet too, and more easily.
  std::vector<NestPart> parts = KerfedParts(test::NacaRibs(test::NacaPanel(200, 120, 6)), 0.2);
  const std::size_t ribs = parts.size();
  for (int i = 0; i < 6; ++i)
    parts.push_back({"Steg " + std::to_string(i + 1),
                     KerfPath({geo::Polygon{{{0, 0}, {150, 0}, {150, 12}, {0, 8}}, {}}}, 0.2),
                     {1, 3}});
  const NestOptions options{300, 160, 2, true};
  const Nesting nesting = NestParts(parts, options, "p.vrs");
  ExpectSoundNesting(parts, nesting, options);
  for (std::size_t i = ribs; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    geo::Polygons placed;
    for (const geo::Polygon& p : parts[i].shape)
      placed.push_back(nesting.placements[i].transform.Apply(p));
    const geo::Box box = geo::BoundsOf(placed);
    EXPECT_NEAR(box.Height(), 150.2, 1e-3) << "the length upright, round the kerf's arcs";
    EXPECT_NEAR(box.Width(), 12.2, 1e-3);
  }
  // A web that only fits lying down is refused, never laid down.
  parts.push_back({"Steg 9", {geo::Polygon{{{0, 0}, {200, 0}, {200, 10}, {0, 10}}, {}}}, {1, 3}});
  EXPECT_THROW_MSG(NestParts(parts, options, "p.vrs"), RibSetError,
                   "p.vrs: [Laser] Tafelhoehe: Steg 9 (10 × 200 mm) passt nicht auf die "
                   "Tafel von 300 × 160 mm bei 2 mm Abstand zum Rand.");
}

TEST(Nesting, RefusesAPartThatFitsNoSheetNamingItAndTheSheet) {
  const std::vector<NestPart> parts = KerfedParts(test::NacaRibs(test::NacaPanel(200, 120, 3)), 0);
  EXPECT_THROW_MSG(NestParts(parts, {150, 100, 2, true}, "p.vrs"), RibSetError,
                   "p.vrs: [Laser] Tafelbreite: Rippe 1 (200 × 24,3 mm) passt nicht auf die "
                   "Tafel von 150 × 100 mm bei 2 mm Abstand zum Rand.");
  EXPECT_THROW_MSG(NestParts(parts, {600, 18, 2, true}, "p.vrs"), RibSetError,
                   "p.vrs: [Laser] Tafelhoehe: Rippe 1 (200 × 24,3 mm) passt nicht auf die "
                   "Tafel von 600 × 18 mm bei 2 mm Abstand zum Rand.");
}

TEST(Nesting, StopsWhenAskedToWithoutAResult) {
  const std::vector<NestPart> parts = KerfedParts(test::NacaRibs(test::NacaPanel(200, 120, 3)), 0);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(NestParts(parts, {600, 100, 2, true}, "p.vrs", stop.get_token()), AbortError);
}
