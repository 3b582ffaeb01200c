/*
 * Checks how ribs and web parts become vector drawings. A single rib's drawing puts its cut,
 * outline, lines and label on separate layers. The ribs and then the webs are stacked downward, at
 * least kRibGap apart. Labels are fitted inside a part at the largest height whose strokes clear
 * its edge, or else the rib number alone is used. The sheet layout draws each nested part with its
 * label, and webs are turned on end. SampleRibs runs the rib set pipeline on one sample profile,
 * Web builds a trapezoid web part, and StrokesInside tests a label against a convex part shrunk by
 * the label margin.
 */
#include "vector/RibDrawing.h"
#include "vector/SheetLayout.h"
#include "vector/StrokeFont.h"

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
  // The same profile serves as root and tip, so the ribs differ only in chord, station and
  // washout.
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
  // A huge start value leaves the first rib free of the gap check.
  double previousBottom = 1e300;
  for (const ribset::Rib& rib : ribs) {
    SCOPED_TRACE(rib.number);
    const vec::Drawing one = vec::RibDrawing(rib);
    // The rib's items come in the same order, moved only in y.
    ASSERT_LE(at + one.lines.size(), all.lines.size());
    // The shift is taken from the first point. Every other point must match the rib's own drawing
    // in x exactly and in y by that same shift.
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
    // Texts are indexed by rib number minus one, which holds when there is one label per rib in
    // rib order.
    const vec::Text& label = all.texts[static_cast<std::size_t>(rib.number - 1)];
    EXPECT_EQ(label.text, rib.label);
    EXPECT_LT(vec::TextBox(label).maxY, box.minY) << "the label sits under its rib";
    // The gap runs from the previous label's bottom to this rib's top, with 1e-9 allowed for
    // rounding.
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
  // Six ribs over a 500 mm span stand 100 mm apart, so rib 3 is at 200 mm. Its chord is 200 − 100
  // × 200/500 = 160 mm.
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
      // With the hole, the label must lie wholly in the lower band or wholly in the upper one.
      EXPECT_TRUE(box.maxY <= 4 - clear + 1e-6 || box.minY >= c.height - 4 + clear - 1e-6);
    }
    EXPECT_GE(box.minX, clear - 1e-6);
    EXPECT_GE(box.minY, clear - 1e-6);
    EXPECT_LE(box.maxX, c.width - clear + 1e-6);
    EXPECT_LE(box.maxY, c.height - clear + 1e-6);
  }
}

namespace {

// A web part as ribset::WebParts makes it: a trapezoid standing on y = 0.
ribset::WebPart Web(int inner, double length, double innerHeight, double outerHeight,
                    int copies = 1) {
  ribset::WebPart web;
  web.inner = inner;
  web.length = length;
  web.innerHeight = innerHeight;
  web.outerHeight = outerHeight;
  // The shape is a trapezoid with its length along y = 0, innerHeight at x = 0 and outerHeight at
  // x = length. The label uses an en dash, as the expected texts do.
  web.shape = {geo::Polygon{{{0, 0}, {length, 0}, {length, outerHeight}, {0, innerHeight}}, {}}};
  web.label = "Steg " + std::to_string(inner) + "–" + std::to_string(inner + 1);
  web.copies = copies;
  return web;
}

// Every point of the text's strokes inside the convex part shrunk by the
// label's margin and half a stroke: then every stroke lies inside too.
bool StrokesInside(const vec::Text& text, const geo::Polygons& part) {
  // The shrunk part is empty when the part is too thin for any label, and then no point counts as
  // inside. Only the first polygon is tested, since a convex part shrinks to one piece.
  const geo::Polygons room = geo::Offset(part, -0.55);
  for (const geo::Path& stroke : vec::TextStrokes(text))
    for (geo::Point p : stroke)
      if (room.empty() || !geo::Contains(room.front(), p))
        return false;
  return true;
}

} // namespace

TEST(Layout, AWebIsItsCutWithItsLabelInsideWhereItFitsElseUnderIt) {
  struct Case {
    const char* name;
    ribset::WebPart web;
    const char* text;
    bool inside;
  };
  const Case cases[] = {
      {"room for the label", Web(3, 80, 9, 10), "Steg 3–4", true},
      {"two pieces are counted", Web(3, 80, 9, 10, 2), "2× Steg 3–4", true},
      {"too low: under it, as a rib's", Web(3, 80, 5, 4), "Steg 3–4", false},
      {"too short: under it", Web(3, 20, 9, 10), "Steg 3–4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const vec::Drawing d = vec::WebDrawing(c.web);
    ASSERT_EQ(d.lines.size(), 1u);
    EXPECT_EQ(d.lines[0].layer, vec::Layer::Schnitt);
    EXPECT_TRUE(d.lines[0].closed);
    // The cut encloses the same area as the web's shape, so no kerf offset is applied here.
    EXPECT_NEAR(geo::Area(geo::Polygons{{d.lines[0].points, {}}}), geo::Area(c.web.shape), 1e-9);
    ASSERT_EQ(d.texts.size(), 1u);
    const vec::Text& label = d.texts[0];
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.height, vec::kLabelHeight);
    EXPECT_EQ(label.angle, 0);
    if (c.inside)
      EXPECT_TRUE(StrokesInside(label, c.web.shape));
    else
      EXPECT_LT(vec::TextBox(label).maxY, -1) << "under the part, clear of it";
  }
}

TEST(Layout, WebsFollowTheRibsDownwardInTheirOrder) {
  const std::vector<ribset::Rib> ribs = SampleRibs();
  const std::vector<ribset::WebPart> webs = {Web(1, 90, 12, 11), Web(2, 90, 11, 10),
                                             Web(1, 90, 6, 5)};
  const vec::Drawing all = vec::LayOutRibs(ribs, 0, webs);
  const vec::Drawing ribsOnly = vec::LayOutRibs(ribs);
  ASSERT_EQ(all.lines.size(), ribsOnly.lines.size() + webs.size());
  ASSERT_EQ(all.texts.size(), ribs.size() + webs.size());
  // The webs must come below the lowest item of the ribs-only layout, which assumes the ribs are
  // placed the same with or without webs.
  double previousBottom = ribsOnly.Bounds().minY;
  for (std::size_t i = 0; i < webs.size(); ++i) {
    SCOPED_TRACE(webs[i].label);
    const vec::Polyline& cut = all.lines[ribsOnly.lines.size() + i];
    const vec::Text& label = all.texts[ribs.size() + i];
    EXPECT_EQ(label.text, webs[i].label);
    const geo::Box box = geo::BoundsOf(cut.points);
    EXPECT_EQ(box.minX, 0) << "moved only downward";
    EXPECT_EQ(box.maxX, webs[i].length);
    // Each test web's inner side is its taller one: Web(1, 90, 12, 11) gives a box 12 mm high.
    EXPECT_NEAR(box.Height(), webs[i].innerHeight, 1e-9);
    geo::Box block = box;
    block.Add(vec::TextBox(label));
    EXPECT_GE(previousBottom - block.maxY, vec::kRibGap - 1e-9);
    previousBottom = block.minY;
  }
}

TEST(SheetLabel, WebsStandOnEndAfterTheRibsEachLabelledAlongIt) {
  ribset::RibSet set;
  set.ribs = SampleRibs();
  set.webs = {Web(1, 90, 12, 11, 2), Web(2, 90, 11, 10, 2), Web(3, 90, 3, 2, 2)};
  set.design.copies = 2;
  set.design.laser.sheetWidth = 500;
  set.design.laser.sheetHeight = 300;
  set.design.laser.kerf = 0.2;
  const std::vector<ribset::NestPart> parts = vec::NestPartsOf(set);
  // Two copies of six ribs come first, in pairs: i = 0 and 1 are both "Rippe 1", i = 2 and 3
  // "Rippe 2".
  const std::size_t ribParts = 2 * set.ribs.size();
  ASSERT_EQ(parts.size(), ribParts + 2 * set.webs.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    if (i < ribParts) {
      EXPECT_EQ(parts[i].name, "Rippe " + std::to_string(i / 2 + 1));
      EXPECT_TRUE(parts[i].quarterTurns.empty()) << "a rib as the options say";
    } else {
      EXPECT_EQ(parts[i].name, set.webs[(i - ribParts) / 2].label) << "each web Anzahl times";
      // Quarter turns 1 and 3 only make a web stand on end, either way up.
      EXPECT_EQ(parts[i].quarterTurns, (std::vector<int>{1, 3}));
    }
  }
  const ribset::NestOptions options{500, 300, 2, true};
  const ribset::Nesting nesting = ribset::NestParts(parts, options, "s.vrs");
  std::vector<std::string> notes;
  const std::vector<vec::Drawing> sheets = vec::LayOutSheets(set, parts, nesting, notes);
  // The low web has no room for even its numbers: one note for its pieces.
  EXPECT_EQ(notes,
            (std::vector<std::string>{"Steg 3–4: die Beschriftung passt nicht in den Steg."}));
  int webLabels = 0;
  for (std::size_t i = ribParts; i < parts.size(); ++i) {
    // Each web piece's shape is moved by its placement, and its sheet's texts are searched for its
    // name with strokes inside the moved shape.
    const ribset::Placement& placement = nesting.placements[i];
    geo::Polygons placed;
    for (const geo::Polygon& p : parts[i].shape)
      placed.push_back(placement.transform.Apply(p));
    for (const vec::Text& text : sheets[static_cast<std::size_t>(placement.sheet)].texts)
      if (text.text == parts[i].name && StrokesInside(text, placed)) {
        EXPECT_EQ(text.angle, 90) << "reading upward along the web";
        ++webLabels;
      }
  }
  // The two webs with room, two pieces each, give 2 × 2 = 4 labels inside their pieces.
  EXPECT_EQ(webLabels, 4) << "both pieces of the two webs with room";
}
