#include "vector/RibDrawing.h"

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
