/*
 * Tests DrawSheet and TrailX through a RecordingCanvas. The sheet is drawn in a fixed order: the
 * pen style, the outline as move-and-line pairs, the skin lines, and finally six reference marks.
 * Profile fractions are scaled by the chord, offset by 200 on x and by BaseY on y, and truncated
 * toward zero. Coordinates that do not fit 32 bits raise an error before the offending stroke is
 * drawn. Marks rebuilds the expected marks from the trailing edge and the chord line.
 */
#include "drawing/Sheet.h"

#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/RecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkori::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The reference marks of a sheet, as DrawSheet ends every sheet with them.
std::vector<Segment> Marks(int TrailX, int BaseY) {
  // The first two marks are strokes along the chord line, one ahead of the leading edge (50 to
  // 150) and one behind the trailing edge. The other four are vertical strokes at x 200 and at
  // TrailX, from BaseY ∓ 150 to BaseY ∓ 50, leaving a gap of 100 around the chord line.
  return {{{50, BaseY}, {150, BaseY}},
          {{TrailX + 50, BaseY}, {TrailX + 150, BaseY}},
          {{200, BaseY - 150}, {200, BaseY - 50}},
          {{200, BaseY + 50}, {200, BaseY + 150}},
          {{TrailX, BaseY - 150}, {TrailX, BaseY - 50}},
          {{TrailX, BaseY + 50}, {TrailX, BaseY + 150}}};
}

TEST(Sheet, WorkedExampleInDrawingOrder) {
  RecordingCanvas canvas;
  // The leading edge sits at x 200, so a 1280-unit chord puts the trailing edge at 1480. The
  // outline's first point (1, 0) therefore lands at (1480, -1050).
  DrawSheet(canvas, WorkedExample(), {1280, 0.01953125, 0.009765625, -1050});
  EXPECT_THAT(canvas.Entries(), ElementsAreArray<std::string>({
                                    "PenStyle psSolid",
                                    // outline
                                    "MoveTo 1480 -1050",
                                    "LineTo 840 -890", //
                                    "MoveTo 840 -890",
                                    "LineTo 200 -1050", //
                                    "MoveTo 200 -1050",
                                    "LineTo 840 -1210", //
                                    "MoveTo 840 -1210",
                                    "LineTo 1480 -1050", //
                                    // skin lines
                                    "MoveTo 840 -915",
                                    "LineTo 225 -1050", //
                                    "MoveTo 840 -1197",
                                    "LineTo 212 -1050", //
                                    // reference marks
                                    "MoveTo 50 -1050",
                                    "LineTo 150 -1050", //
                                    "MoveTo 1530 -1050",
                                    "LineTo 1630 -1050", //
                                    "MoveTo 200 -1200",
                                    "LineTo 200 -1100", //
                                    "MoveTo 200 -1000",
                                    "LineTo 200 -900", //
                                    "MoveTo 1480 -1200",
                                    "LineTo 1480 -1100", //
                                    "MoveTo 1480 -1000",
                                    "LineTo 1480 -900",
                                }));
}

TEST(Sheet, TrailingEdgeMarksFollowTheTruncatedChord) {
  // TrailX is the truncated chord plus 200, so 1999.9 gives 1999 + 200 = 2199.
  EXPECT_EQ(TrailX(2000), 2200);
  EXPECT_EQ(TrailX(1999.9), 2199);
  RecordingCanvas canvas;
  DrawSheet(canvas, MakeProfil({}), {2000, 0.01, 0.0075, -950});
  // Stroke 2 runs behind the trailing edge from 2250 to 2350.
  EXPECT_EQ(canvas.Segments(), Marks(2200, -950));
}

TEST(Sheet, OutlinePlacesPointsByTruncationTowardZero) {
  struct Case {
    const char* name;
    double X, Y;
    Point expected;
  } cases[] = {
      {"point of the 190 mm page", 0.5, 0.0625, {1200, -825}},
      {"negative y truncates up, to BaseY - 24", 0.5, -0.01234, {1200, -974}},
      // 200 is added before truncating: -2.5 + 200 = 197.5 gives 197.
      {"ahead of the leading edge", -0.00125, 0, {197, -950}},
      {"trailing edge", 1, 0, {2200, -950}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    DrawSheet(canvas, MakeProfil({{c.X, c.Y}, {0, 0}}), {2000, 0.01, 0.0075, -950});
    ASSERT_FALSE(canvas.Segments().empty());
    // Each profile ends at (0, 0), so the first segment runs from the tested point to the leading
    // edge at (200, -950).
    EXPECT_EQ(canvas.Segments()[0], (Segment{c.expected, {200, -950}}));
  }
}

TEST(Sheet, OneOrNoPointGivesOnlyTheMarks) {
  // With fewer than two points there is no outline and no skin line, but the pen style is still
  // set first.
  for (const TProfil& P : {MakeProfil({}), MakeProfil({{0.5, 0.1}})}) {
    RecordingCanvas canvas;
    DrawSheet(canvas, P, {2000, 0.01, 0.0075, -950});
    EXPECT_EQ(canvas.Entries().front(), "PenStyle psSolid");
    EXPECT_EQ(canvas.Segments(), Marks(2200, -950));
  }
}

TEST(Sheet, OutOfRangeCoordinatesRaiseBeforeDrawingThem) {
  RecordingCanvas canvas;
  // 1e9 mm of chord: the outline's first x no longer fits 32 bits.
  EXPECT_THROW_MSG(DrawSheet(canvas, WorkedExample(), {1e10, 0.01, 0.01, -950}), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
  // Only the pen entry was recorded, so the failing outline stroke drew nothing.
  EXPECT_THAT(canvas.Entries(), ElementsAre("PenStyle psSolid"));

  // The marks' own arithmetic is guarded too.
  canvas.Clear();
  // 2147483500 + 200 is larger than INT32_MAX, so TrailX itself overflows.
  EXPECT_THROW_MSG(DrawSheet(canvas, MakeProfil({}), {2147483500.0, 0.01, 0.01, -950}),
                   IntOverflowError, "Integer-Überlauf");
  canvas.Clear();
  // BaseY - 150 falls below INT32_MIN for the vertical marks, while the two strokes at BaseY still
  // fit.
  EXPECT_THROW_MSG(DrawSheet(canvas, MakeProfil({}), {2000, 0.01, 0.01, INT32_MIN + 100}),
                   IntOverflowError, "Integer-Überlauf");
  EXPECT_EQ(canvas.Segments().size(), 2u); // the strokes along the chord line fit
}

} // namespace
} // namespace velkori::test
