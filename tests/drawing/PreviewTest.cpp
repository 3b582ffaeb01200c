/*
 * Checks DrawPreview on a recording canvas: a white, black-framed box with a grey chord line at
 * half height, then the outline scaled to the width less a 10-pixel margin on each side.
 * Coordinates are truncated only after the margin is added. With fewer than two points only the
 * box is drawn, and integer steps that overflow throw IntOverflowError.
 */
#include "drawing/Preview.h"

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

using ::testing::ElementsAreArray;

// White box, black frame, grey chord line, then the pen back to black.
const std::vector<std::string> kBox226x82 = {
    "BrushStyle bsSolid",   "BrushColor FFFFFF", "PenColor 000000",
    "Rectangle 0 0 226 82", "PenStyle psSolid",  "PenColor 808080",
    "MoveTo 10 41",         "LineTo 216 41",     "PenColor 000000",
};

TEST(Preview, BoxChordLineAndOutlineInTheWindowsBox) {
  RecordingCanvas canvas;
  // Width 226 leaves 206 between the margins, and the chord line lies at 82 / 2 = 41; point (0.5,
  // 0.1) lands at x 10 + 103 = 113, y 41 - 20 = 21.
  DrawPreview(canvas, MakeProfil({{0, 0}, {0.5, 0.1}, {1, 0}, {0.5, -0.1}}), 226, 82);
  std::vector<std::string> expected = kBox226x82;
  // 0.1 * 206 = 20.6 truncates to 20, -20.6 to -20.
  for (const char* entry : {"MoveTo 10 41", "LineTo 113 21", "MoveTo 113 21", "LineTo 216 41",
                            "MoveTo 216 41", "LineTo 113 61"}) {
    expected.push_back(entry);
  }
  EXPECT_THAT(canvas.Entries(), ElementsAreArray(expected));
}

TEST(Preview, OneOrNoPointDrawsOnlyTheBox) {
  for (const TProfil& P : {MakeProfil({}), MakeProfil({{0.5, 0.1}})}) {
    RecordingCanvas canvas;
    DrawPreview(canvas, P, 226, 82);
    EXPECT_THAT(canvas.Entries(), ElementsAreArray(kBox226x82));
  }
}

TEST(Preview, PlacementAddsTheMarginBeforeTruncating) {
  struct Case {
    const char* name;
    int Width, Height;
    double X, Y;
    // Case two: width 220 gives S 200, so x = 10 + 200 = 210; height 101 gives cy 50, so y = 50 -
    // 100 = -50.
    Point expected;
  } cases[] = {
      // S 200: X * S is -2.5, plus 10 is 7.5, truncated 7 (not -2 + 10).
      {"ahead of the leading edge", 220, 100, -0.0125, 0, {7, 50}},
      {"odd height: cy is Height div 2", 220, 101, 1, 0.5, {210, -50}},
      {"beyond the box is drawn, not clipped", 226, 82, 0.5, 0.5, {113, -62}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    // The point is doubled so there are two points and one segment; Segments()[1] is that segment,
    // after the chord line.
    DrawPreview(canvas, MakeProfil({{c.X, c.Y}, {c.X, c.Y}}), c.Width, c.Height);
    ASSERT_EQ(canvas.Segments().size(), 2u);
    EXPECT_EQ(canvas.Segments()[1].To, c.expected);
  }
}

TEST(Preview, GuardedIntegerSteps) {
  RecordingCanvas canvas;
  EXPECT_THROW_MSG(DrawPreview(canvas, MakeProfil({}), INT32_MIN + 5, 82), IntOverflowError,
                   "Integer-Überlauf");
  // y = -1e7 scaled by 206 is -2.06e9; subtracted from cy of about 1.07e9 it gives about 3.13e9,
  // beyond int range.
  EXPECT_THROW_MSG(DrawPreview(canvas, MakeProfil({{0, -1e7}, {1, 0}}), 226, INT32_MAX),
                   IntOverflowError, "Integer-Überlauf");
}

} // namespace
} // namespace velkori::test
