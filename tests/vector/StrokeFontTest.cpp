// The label font against figures worked by hand from Debian's futural.jhf
// (simplex roman: capitals from -12 to the baseline at 9, so 21 units to the
// cap height; a glyph's first pair gives its left and right edge).
#include "vector/StrokeFont.h"

#include <gtest/gtest.h>

using namespace velkori;

namespace {

geo::Box BoxOf(const std::string& text, double height = 21, geo::Point at = {0, 0}) {
  return vec::TextBox({vec::Layer::Beschriftung, at, height, text});
}

std::size_t StrokeCount(const std::string& text) {
  return vec::TextStrokes({vec::Layer::Beschriftung, {0, 0}, 21, text}).size();
}

} // namespace

// At a height of 21 mm one font unit is one millimetre, y turned upward.
TEST(StrokeFont, ExtentsAsWorkedFromTheFontFile) {
  struct Case {
    const char* name;
    std::string text;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      // "1": edges H..\ (-10..10), ink N..S (-4..1), from J (-6, 15 up) to [ (9, the baseline).
      {"a digit", "1", 6, 0, 11, 21},
      // The second "1" starts one advance (20) on.
      {"advance from the glyph's edges", "11", 6, 0, 31, 21},
      // "H": edges G..] (-11..11), stems at K and Y (-7, 7), cap top to baseline.
      {"a capital takes the cap height", "H", 4, 0, 18, 21},
      // The full stop's diamond (-1..1, 4..6) set down 3 onto the baseline.
      {"the full stop on the baseline", ".", 3, 0, 5, 2},
      // The comma's dot set down as well, its tail to 3 under the baseline.
      {"the comma's tail under the baseline", ",", 3, -3, 5, 2},
      // "·": the stop's diamond raised to the digits' middle (-1.5).
      {"the middle dot halfway up the digits", "\u00B7", 3, 9.5, 5, 11.5},
      // "–" is the font's hyphen (E.._, a stroke I..[ at 0).
      {"the en dash", "\u2013", 4, 9, 22, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const geo::Box box = BoxOf(c.text);
    EXPECT_NEAR(box.minX, c.minX, 1e-12);
    EXPECT_NEAR(box.minY, c.minY, 1e-12);
    EXPECT_NEAR(box.maxX, c.maxX, 1e-12);
    EXPECT_NEAR(box.maxY, c.maxY, 1e-12);
  }
}

TEST(StrokeFont, ScaledToTheHeightFromTheBaselinesLeftEnd) {
  const geo::Box box = BoxOf("H", 3.5, {100, -20});
  EXPECT_NEAR(box.minY, -20, 1e-12) << "the baseline";
  EXPECT_NEAR(box.maxY - box.minY, 3.5, 1e-12) << "the cap height";
  EXPECT_NEAR(box.minX, 100 + 4 * 3.5 / 21, 1e-12);
  EXPECT_TRUE(BoxOf(" ").empty) << "a space has no strokes";
}

// The letters the font lacks are made of others: umlauts as the letter with
// two dots above it, an unknown character as "?".
TEST(StrokeFont, MissingLettersComposedFromOthers) {
  for (const auto& [umlaut, base] :
       {std::pair{"\u00E4", "a"}, std::pair{"\u00F6", "o"}, std::pair{"\u00FC", "u"},
        std::pair{"\u00C4", "A"}, std::pair{"\u00D6", "O"}, std::pair{"\u00DC", "U"}}) {
    SCOPED_TRACE(umlaut);
    EXPECT_EQ(StrokeCount(umlaut), StrokeCount(base) + 2);
    const geo::Box withDots = BoxOf(umlaut), letter = BoxOf(base);
    EXPECT_GT(withDots.maxY, letter.maxY + 2) << "the dots clear of the letter";
    EXPECT_EQ(withDots.minY, letter.minY);
  }
  EXPECT_EQ(vec::TextStrokes({vec::Layer::Beschriftung, {0, 0}, 21, "\u20AC"}),
            vec::TextStrokes({vec::Layer::Beschriftung, {0, 0}, 21, "?"}));
  EXPECT_EQ(StrokeCount("a\xFF"), StrokeCount("a?")) << "a stray byte";
  // "ß" and "×" are drawn, not replaced: a stem from the baseline up to the
  // ascenders, two strokes crossing in the digits' middle.
  EXPECT_NE(vec::TextStrokes({vec::Layer::Beschriftung, {0, 0}, 21, "\u00DF"}),
            vec::TextStrokes({vec::Layer::Beschriftung, {0, 0}, 21, "?"}));
  EXPECT_NEAR(BoxOf("\u00DF").minY, 0, 1e-12);
  EXPECT_NEAR(BoxOf("\u00DF").maxY, 21, 1e-12);
  EXPECT_EQ(StrokeCount("\u00D7"), 2u);
  const geo::Box times = BoxOf("\u00D7");
  EXPECT_NEAR((times.minY + times.maxY) / 2, 10.5, 1e-12);
  // "°": one closed ring, 6 units across, hanging from the capitals' top.
  const geo::Paths degree = vec::TextStrokes({vec::Layer::Beschriftung, {0, 0}, 21, "\u00B0"});
  ASSERT_EQ(degree.size(), 1u);
  EXPECT_NEAR(geo::Distance(degree[0].front(), degree[0].back()), 0, 1e-9);
  const geo::Box ring = BoxOf("\u00B0");
  EXPECT_NEAR(ring.maxY, 21, 1e-9);
  EXPECT_NEAR(ring.maxY - ring.minY, 6, 1e-9);
  EXPECT_NEAR(ring.maxX - ring.minX, 6, 1e-9);
}

TEST(StrokeFont, TextsAsLinesOnTheirLayer) {
  vec::Drawing drawing;
  drawing.lines.push_back({vec::Layer::Schnitt, {{0, 0}, {1, 0}, {1, 1}}, true});
  drawing.texts.push_back({vec::Layer::Beschriftung, {0, 0}, 21, "H"});
  const vec::Drawing lines = vec::TextsAsLines(drawing);
  EXPECT_TRUE(lines.texts.empty());
  ASSERT_EQ(lines.lines.size(), 4u) << "the cut and the three strokes of \"H\"";
  for (std::size_t i = 1; i < lines.lines.size(); ++i) {
    EXPECT_EQ(lines.lines[i].layer, vec::Layer::Beschriftung);
    EXPECT_FALSE(lines.lines[i].closed);
  }
}
