#include "vector/RibDrawing.h"
#include "vector/SheetLayout.h"

#include "geometry/Clip.h"

#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"

#include <gtest/gtest.h>

using namespace velkori;

namespace {

std::vector<ribset::Rib> SampleRibs() {
  ribset::RibSetDesign design;
  design.rootProfile = "p.dat";
  design.rootChord = 200;
  design.tipChord = 100;
  design.span = 500;
  design.ribCount = 6;
  design.washout = 3;
  design.plankTop = design.plankBottom = 1.5;
  design.spars = {{true, 5, 4, 50, 30}, {false, 5, 4, 50, 30}};
  const ribset::Surfaces s =
      ribset::SplitAtLeadingEdge(test::ProfilPoints(test::SampleProfile(61)), "p.dat");
  const auto [root, tip] = ribset::CommonSections(s, s);
  return ribset::BuildRibs(design, root, tip, "s.vrs");
}

geo::Box BoxOfLayer(const vec::Drawing& d, std::size_t from, std::size_t to) {
  geo::Box box;
  for (std::size_t i = from; i < to; ++i)
    box.Add(geo::BoundsOf(d.lines[i].points));
  return box;
}

} // namespace

TEST(Layout, RibsInOrderDownwardAtLeastTheGapApartAndUnturnedInX) {
  const std::vector<ribset::Rib> ribs = SampleRibs();
  const vec::Drawing all = vec::LayOutRibs(ribs);
  std::size_t at = 0;
  double previousBottom = 1e300;
  for (const ribset::Rib& rib : ribs) {
    SCOPED_TRACE(rib.number);
    const vec::Drawing one = vec::RibDrawing(rib);
    // The rib's items come in the same order, moved only in y.
    ASSERT_LE(at + one.lines.size(), all.lines.size());
    const double dy = all.lines[at].points.front().y - one.lines.front().points.front().y;
    for (std::size_t i = 0; i < one.lines.size(); ++i) {
      const vec::Polyline& placed = all.lines[at + i];
      EXPECT_EQ(placed.layer, one.lines[i].layer);
      EXPECT_EQ(placed.closed, one.lines[i].closed);
      ASSERT_EQ(placed.points.size(), one.lines[i].points.size());
      for (std::size_t k = 0; k < placed.points.size(); ++k) {
        EXPECT_EQ(placed.points[k].x, one.lines[i].points[k].x);
        EXPECT_NEAR(placed.points[k].y, one.lines[i].points[k].y + dy, 1e-9);
      }
    }
    // Each block (geometry, then its label under it) lies wholly below the last.
    const geo::Box box = BoxOfLayer(all, at, at + one.lines.size());
    const vec::Text& label = all.texts[static_cast<std::size_t>(rib.number - 1)];
    EXPECT_EQ(label.text, rib.label);
    EXPECT_LT(vec::TextBox(label).maxY, box.minY) << "the label sits under its rib";
    EXPECT_GE(previousBottom - box.maxY, vec::kRibGap - 1e-9);
    previousBottom = vec::TextBox(label).minY;
    at += one.lines.size();
  }
  EXPECT_EQ(at, all.lines.size());
}

TEST(Layout, ARibDrawingPutsEachPartOnItsLayer) {
  const ribset::Rib rib = SampleRibs()[2];
  const vec::Drawing d = vec::RibDrawing(rib);
  int cuts = 0, closedLines = 0, openLines = 0;
  for (const vec::Polyline& line : d.lines) {
    if (line.layer == vec::Layer::Schnitt) {
      EXPECT_TRUE(line.closed);
      ++cuts;
    } else {
      EXPECT_EQ(line.layer, vec::Layer::Linien);
      ++(line.closed ? closedLines : openLines);
    }
  }
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(closedLines, 1) << "the outline";
  EXPECT_EQ(static_cast<std::size_t>(openLines), rib.lines.size());
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].layer, vec::Layer::Beschriftung);
  EXPECT_EQ(d.texts[0].text, "Rippe 3 · 160 mm · Station 200 mm");
}

// A label on a sheet: the full one at the largest height whose strokes keep
// 0.5 mm off the part's edge (from their drawn edges), down to 2 mm; then
// the rib's number alone; else none. Plain strips as parts, sized by the
// strokes' own extents.
TEST(SheetLabel, LargestThatFitsThenTheNumberThenNone) {
  ribset::Rib rib;
  rib.number = 7;
  rib.label = "Rippe 7 · 100 mm · Station 50 mm";
  const auto extent = [](const std::string& text, double height) {
    return vec::TextBox({vec::Layer::Beschriftung, {0, 0}, height, text});
  };
  // From the font file: "p" reaches 7 units below the baseline, the dot of
  // "i" 1 above the capitals' 21: 29 units to the full label's height.
  const double full = 29.0 / 21;
  struct Case {
    const char* name;
    double width, height;
    std::string text; // "" for none
    double labelHeight;
    bool hole = false;
  };
  const double fullWidth2 = extent(rib.label, 2).Width();
  // 0.5 mm from the edges of strokes drawn 0.1 mm wide, on either side.
  const double clear = 0.55, both = 2 * clear;
  const Case cases[] = {
      {"room for the full label", 300, 3.5 * full + both + 0.01, rib.label, 3.5},
      {"a lower strip: smaller", 300, 3 * full + both - 0.01, rib.label, 2.5},
      {"as low as 2 mm", 300, 2 * full + both + 0.01, rib.label, 2},
      {"lower still: the number, as high as fits", 300, 2 * full + both - 0.01, "7", 2.5},
      {"too short for the full label", fullWidth2 + both - 0.01, 10, "7", 3.5},
      {"too small for the number", 3, 2 + both - 0.01, "", 0},
      // 4 mm less the margins: 2.9 mm, room for the full label 2 mm high
      // above or below the hole, though not across the strip's middle.
      {"a long hole through the middle", 300, 20, rib.label, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    geo::Polygons part{geo::RectanglePolygon(0, 0, c.width, c.height)};
    if (c.hole) // along the strip's middle, leaving 4 mm above and below it
      part = geo::Difference(part, {geo::RectanglePolygon(5, 4, c.width - 5, c.height - 4)});
    const std::optional<vec::Text> label = vec::LabelInside(part, rib);
    if (c.text.empty()) {
      EXPECT_FALSE(label.has_value());
      continue;
    }
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->height, c.labelHeight);
    const geo::Box box = vec::TextBox(*label);
    if (c.hole) {
      EXPECT_TRUE(box.maxY <= 4 - clear + 1e-6 || box.minY >= c.height - 4 + clear - 1e-6);
    }
    EXPECT_GE(box.minX, clear - 1e-6);
    EXPECT_GE(box.minY, clear - 1e-6);
    EXPECT_LE(box.maxX, c.width - clear + 1e-6);
    EXPECT_LE(box.maxY, c.height - clear + 1e-6);
  }
}
