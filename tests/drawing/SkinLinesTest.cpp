#include "drawing/SkinLines.h"

#include "drawing/SkinOffset.h"

#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/RecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velkori::test {
namespace {

using ::testing::ElementsAre;

TEST(SkinLines, WorkedExampleComesOutToTheUnit) {
  // 128 mm chord, 2.5 mm and 1.25 mm skins, chord line at -1050.
  RecordingCanvas canvas;
  DrawSkinLines(canvas, WorkedExample(), 1280, 0.01953125, 0.009765625, -1050);
  EXPECT_THAT(canvas.Entries(), ElementsAre("MoveTo 840 -915", "LineTo 225 -1050",
                                            "MoveTo 840 -1197", "LineTo 212 -1050"));
}

struct SkinCase {
  const char* Name;
  TProfil Profile;
  std::vector<Segment> Expected;
};

void PrintTo(const SkinCase& c, std::ostream* out) {
  *out << c.Name;
}

// Chord 2000, upper skin 1/64 (31.25 units), lower skin 1/128 (15.625 units),
// chord line at -950. The figures were worked out apart from this code, in
// exact rational arithmetic with the same roundings; the simple ones by hand.
class SkinLineCases : public ::testing::TestWithParam<SkinCase> {};

TEST_P(SkinLineCases, DrawTheExpectedSegments) {
  RecordingCanvas canvas;
  DrawSkinLines(canvas, GetParam().Profile, 2000, 0.015625, 0.0078125, -950);
  EXPECT_EQ(canvas.Segments(), GetParam().Expected);
  // Every segment is its own move-and-line pair.
  for (std::size_t i = 0; i < canvas.Entries().size(); ++i) {
    EXPECT_EQ(canvas.Entries()[i].rfind(i % 2 == 0 ? "MoveTo " : "LineTo ", 0), 0u) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, SkinLineCases,
    ::testing::Values(
        // The middle of three points at Y 0 on the lower surface moves
        // straight up by the skin: (0.5, 1/128) lies at (1200, -935).
        SkinCase{"FlatLowerStretchMovesStraightUp",
                 MakeProfil({{1, 0}, {0.5, 0.1}, {0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}),
                 {{{1200, -782}, {231, -947}},
                  {{1700, -935}, {1200, -935}},
                  {{1200, -935}, {700, -935}},
                  {{700, -935}, {215, -949}}}},
        SkinCase{"FlatUpperStretchMovesStraightDown",
                 MakeProfil({{1, 0}, {0.75, 0}, {0.5, 0}, {0.25, 0}, {0, 0}, {0.5, -0.1}, {1, 0}}),
                 {{{1700, -981}, {1200, -981}},
                  {{1200, -981}, {700, -981}},
                  {{700, -981}, {231, -953}},
                  {{1200, -1134}, {215, -951}}}},
        // (0.5, 0.03) sits in a dent (outline y -890): its offset goes down
        // into the profile, not up out of it.
        SkinCase{
            "ConcaveUpperStretchIsReversedInward",
            MakeProfil(
                {{1, 0}, {0.75, 0.05}, {0.5, 0.03}, {0.25, 0.06}, {0, 0}, {0.5, -0.05}, {1, 0}}),
            {{{1698, -882}, {1199, -922}},
             {{1199, -922}, {701, -862}},
             {{701, -862}, {231, -948}},
             {{1200, -1034}, {215, -949}}}},
        SkinCase{
            "ConcaveLowerStretchIsReversedInward",
            MakeProfil(
                {{1, 0}, {0.5, 0.1}, {0, 0}, {0.25, -0.06}, {0.5, -0.03}, {0.75, -0.05}, {1, 0}}),
            {{{1200, -782}, {231, -950}},
             {{1699, -1034}, {1199, -994}},
             {{1199, -994}, {700, -1054}},
             {{700, -1054}, {215, -950}}}},
        // Two foremost points of equal X: the upper line ends at the first,
        // the lower at the second, and the ends are not joined.
        // The three points are on one line and equally spaced, so the unit
        // vectors cancel exactly: the normal, turned into the profile, takes over.
        SkinCase{"SlopedStretchThatCancelsExactlyTakesTheNormal",
                 MakeProfil({{1, 0},
                             {0.75, 0.03125},
                             {0.5, 0.0625},
                             {0.25, 0.09375},
                             {0, 0},
                             {0.5, -0.05},
                             {1, 0}}),
                 {{{1696, -919}, {1196, -857}},
                  {{1196, -857}, {703, -794}},
                  {{703, -794}, {230, -946}},
                  {{1200, -1034}, {215, -948}}}},
        // Each walk's first point has mirrored neighbours ahead of it: Dy is
        // exactly 0 and the strict comparison leaves the forward shift alone.
        SkinCase{
            "ExactlyLevelShiftIsNeverReversed",
            MakeProfil(
                {{0.75, -0.02}, {1, 0}, {0.75, 0.02}, {0, 0}, {0.75, -0.02}, {1, 0}, {0.75, 0.02}}),
            {{{2168, -950}, {1699, -942}},
             {{1699, -942}, {231, -950}},
             {{2184, -950}, {1699, -974}},
             {{1699, -974}, {215, -950}}}},
        SkinCase{"BluntNoseLeavesTheEndsApart",
                 MakeProfil({{1, 0}, {0.5, 0.1}, {0, 0.02}, {0, -0.02}, {0.5, -0.1}, {1, 0}}),
                 {{{1199, -782}, {223, -931}}, {{1199, -1134}, {211, -979}}}},
        // Lower surface first: both lines lie outside, except the offsets of
        // the foremost point, which lie behind the leading edge.
        SkinCase{"ReverseOrderPutsTheLinesOutside",
                 MakeProfil({{1, 0}, {0.5, -0.1}, {0, 0}, {0.5, 0.1}, {1, 0}}),
                 {{{1200, -1181}, {231, -950}}, {{1200, -735}, {215, -950}}}},
        SkinCase{
            "VerticalTrailingEdgeStepsAreWalkedInFull",
            MakeProfil(
                {{1, 0.01}, {1, 0.02}, {0.5, 0.1}, {0, 0}, {0.5, -0.1}, {1, -0.02}, {1, -0.01}}),
            {{{2176, -931}, {1200, -782}},
             {{1200, -782}, {231, -950}},
             {{2188, -979}, {1200, -1134}},
             {{1200, -1134}, {215, -950}}}},
        // Leading edge to trailing edge twice: the upper walk stops at once,
        // and the lower walk's last point is pulled toward point 2.
        SkinCase{"TwoRunsFromTheLeadingEdge",
                 MakeProfil({{0, 0}, {0.5, 0.1}, {1, 0}, {0, 0}, {0.5, -0.1}, {1, 0}}),
                 {{{1200, -1134}, {215, -951}}}},
        SkinCase{"NoLowerSurfaceDrawsOnlyTheUpperLine",
                 MakeProfil({{1, 0}, {0.75, 0.05}, {0.5, 0.08}, {0.25, 0.06}, {0, 0}}),
                 {{{1695, -881}, {1199, -822}}, {{1199, -822}, {704, -861}}}},
        // Collinear points whose unit vectors do not cancel in the 6-byte
        // format: the shift follows the rounding residue. Without the store
        // rounding of every working quantity the first segment would be
        // (1596, -922)-(796, -842).
        SkinCase{
            "SlopedStraightStretchFollowsTheRoundingResidue",
            MakeProfil({{1, 0}, {0.7, 0.03}, {0.3, 0.07}, {0, 0.1}, {0, 0}, {0.5, -0.05}, {1, 0}}),
            {{{1630, -898}, {829, -821}},
             {{829, -821}, {220, -774}},
             {{1200, -1034}, {211, -940}}}},
        SkinCase{"ThreePointsDrawNothing", MakeProfil({{1, 0}, {0, 0}, {1, 0.1}}), {}},
        SkinCase{"TwoPointsDrawNothing", MakeProfil({{1, 0}, {1, 0}}), {}},
        SkinCase{"OnePointDrawsNothing", MakeProfil({{1, 0}}), {}},
        SkinCase{"NoPointsDrawNothing", MakeProfil({}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SkinOffset, EveryBitOfTheOffsetPoints) {
  if (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "needs 80-bit extended arithmetic";
  }
  // A plain rib whose offsets depend on the store rounding of each working
  // quantity: leaving any one of A, B, Ux1, Uy1, Ux2, Uy2, Dx, Dy or L in
  // extended precision changes at least one of these bits.
  const TProfil P = MakeProfil({{1, 0},
                                {0.95, 0.01},
                                {0.9, 0.02},
                                {0.7, 0.05},
                                {0.4, 0.07},
                                {0.2, 0.06},
                                {0.05, 0.03},
                                {0, 0},
                                {0.05, -0.02},
                                {0.3, -0.03},
                                {0.7, -0.015},
                                {1, 0}});
  const struct {
    int i;
    double X, Y;
  } expected[] = {
      {1, 0x1.e56558beaa000p-1, 0x1.9740b419ec000p-13},
      {2, 0x1.cbeafd92ee000p-1, 0x1.4c9453e54c000p-7},
      {3, 0x1.65d97867f0000p-1, 0x1.4827a7c598000p-5},
      {4, 0x1.9983d459ca000p-2, 0x1.eb85d7dca2000p-5},
      {5, 0x1.9c205f2c50000p-3, 0x1.9a39c9299c000p-5},
      {6, 0x1.b723dc446c000p-5, 0x1.52b3ee3040000p-6},
      {7, 0x1.46a2142c38000p-7, 0x1.a2c19225b6000p-11},
      {8, 0x1.aab24b9c80000p-5, -0x1.4ee5395756000p-7},
      {9, 0x1.333678cd6c000p-2, -0x1.47ae1cd7ec000p-6},
      {10, 0x1.662d1cef92000p-1, -0x1.484e668ce6000p-8},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.i);
    const TOffsetPoint o = SkinOffset(P, e.i, e.i <= 7 ? TSkinWalk::Upper : TSkinWalk::Lower, 0.01);
    EXPECT_EQ(o.X.Value(), e.X);
    EXPECT_EQ(o.Y.Value(), e.Y);
  }
}

TEST(SkinLines, EqualSkinsOnASymmetricProfileEndInOnePointOnTheChord) {
  RecordingCanvas canvas;
  DrawSkinLines(canvas, MakeProfil({{1, 0}, {0.5, 0.1}, {0, 0}, {0.5, -0.1}, {1, 0}}), 2000,
                0.015625, 0.015625, -950);
  EXPECT_EQ(canvas.Segments(),
            (std::vector<Segment>{{{1200, -782}, {231, -950}}, {{1200, -1118}, {231, -950}}}));
}

TEST(SkinLines, NegativeSkinLiesOutsideAndPlacesAfterTruncating) {
  // Ox at the leading edge is -0.00125, so Ox * Chord is -2.5: the offset
  // lines put it at -2 + 200 = 198, where the outline's form would give 197.
  RecordingCanvas canvas;
  DrawSkinLines(canvas, WorkedExample(), 2000, -0.00125, -0.00125, -950);
  EXPECT_EQ(canvas.Segments(),
            (std::vector<Segment>{{{1200, -698}, {198, -950}}, {{1200, -1202}, {198, -950}}}));
}

TEST(SkinLines, EqualConsecutivePointsStopAfterTheSegmentsDrawnSoFar) {
  // Points 3 and 4 coincide: the upper walk draws 1-2 and then meets 0 / 0 at 3.
  const TProfil P = MakeProfil(
      {{1, 0}, {0.75, 0.06}, {0.5, 0.1}, {0.25, 0.08}, {0.25, 0.08}, {0, 0}, {0.5, -0.1}, {1, 0}});
  RecordingCanvas canvas;
  EXPECT_THROW_MSG(DrawSkinLines(canvas, P, 2000, 0.015625, 0.0078125, -950), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
  EXPECT_THAT(canvas.Entries(), ElementsAre("MoveTo 1693 -861", "LineTo 1198 -782"));
}

TEST(SkinLines, RepeatedForemostPointStopsTheUpperWalkAtItsFirstCopy) {
  const TProfil P = MakeProfil({{1, 0}, {0.5, 0.125}, {0, 0}, {0, 0}, {0.5, -0.125}, {1, 0}});
  RecordingCanvas canvas;
  EXPECT_THROW_MSG(DrawSkinLines(canvas, P, 1280, 0.01953125, 0.009765625, -1050), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
  EXPECT_TRUE(canvas.Entries().empty());
}

TEST(SkinLines, SheetCoordinatesBeyond32BitsFail) {
  RecordingCanvas canvas;
  EXPECT_THROW_MSG(DrawSkinLines(canvas, WorkedExample(), 1e10, 0.01, 0.01, -950), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
  EXPECT_THROW_MSG(DrawSkinLines(canvas, WorkedExample(), 1280, 0.01, 0.01, INT32_MAX),
                   IntOverflowError, "Integer-Überlauf");
  EXPECT_TRUE(canvas.Entries().empty());
}

TEST(SkinLines, CountBeyondTheArraysIsARangeError) {
  TProfil P = WorkedExample();
  P.Count = kMaxPoints + 1;
  RecordingCanvas canvas;
  EXPECT_THROW_MSG(DrawSkinLines(canvas, P, 1280, 0.01, 0.01, -950), RangeError,
                   "Bereichsüberschreitung");
  EXPECT_TRUE(canvas.Entries().empty());
}

} // namespace
} // namespace velkori::test
