// Rib sets on pages: blocks packed in rows, the drawing model put on the
// canvas in sheet units, and a whole set printed on a recording printer.
#include "core/Errors.h"
#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"
#include "support/RecordingPrinter.h"
#include "vector/CanvasPainter.h"
#include "vector/PagePacking.h"
#include "vector/RibDrawing.h"
#include "vector/RibPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

using namespace velkori;
using vec::BlockSize;
using vec::PagePlan;
using vec::Placement;

namespace {

struct PackCase {
  const char* name;
  std::vector<BlockSize> blocks;
  BlockSize page;
  // Per page: its blocks' (index, left, top), and whether it is a big block's own.
  std::vector<std::pair<std::vector<std::array<int, 3>>, bool>> expected;
};

bool Apart(const Placement& a, BlockSize sa, const Placement& b, BlockSize sb, int gap) {
  return a.left + sa.width + gap <= b.left || b.left + sb.width + gap <= a.left ||
         a.top - sa.height - gap >= b.top || b.top - sb.height - gap >= a.top;
}

} // namespace

TEST(PagePacking, BlocksInOrderInRowsOnPagesAtLeastTheGapApart) {
  const int gap = 50;
  const std::vector<PackCase> cases = {
      {"three share a row",
       {{300, 100}, {300, 100}, {300, 100}},
       {1000, 500},
       {{{{0, 0, 0}, {1, 350, 0}, {2, 700, 0}}, false}}},
      {"the next row starts under the row's tallest block",
       {{300, 100}, {300, 150}, {300, 100}, {300, 80}},
       {1000, 500},
       {{{{0, 0, 0}, {1, 350, 0}, {2, 700, 0}, {3, 0, -200}}, false}}},
      {"a row that would run off the bottom starts a page",
       {{600, 200}, {600, 200}},
       {1000, 300},
       {{{{0, 0, 0}}, false}, {{{1, 0, 0}}, false}}},
      {"a block of exactly the page's size fits it",
       {{1000, 500}},
       {1000, 500},
       {{{{0, 0, 0}}, false}}},
      {"a block wider than the page has a page of its own, in its place",
       {{300, 100}, {1001, 100}, {300, 100}},
       {1000, 500},
       {{{{0, 0, 0}}, false}, {{{1, 0, 0}}, true}, {{{2, 0, 0}}, false}}},
      {"a block taller than the page too",
       {{1000, 501}, {300, 100}},
       {1000, 500},
       {{{{0, 0, 0}}, true}, {{{1, 0, 0}}, false}}},
      {"no blocks, no pages", {}, {1000, 500}, {}},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PagePlan> pages = vec::PackInRows(c.blocks, c.page, gap);
    ASSERT_EQ(pages.size(), c.expected.size());
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].oversized, c.expected[p].second);
      ASSERT_EQ(pages[p].blocks.size(), c.expected[p].first.size());
      for (std::size_t k = 0; k < pages[p].blocks.size(); ++k) {
        const Placement& at = pages[p].blocks[k];
        const auto [block, left, top] = c.expected[p].first[k];
        EXPECT_EQ(at.block, std::size_t(block));
        EXPECT_EQ(at.left, left);
        EXPECT_EQ(at.top, top);
        EXPECT_EQ(at.block, next++) << "out of order";
        const BlockSize size = c.blocks[at.block];
        if (!pages[p].oversized) {
          EXPECT_TRUE(at.left >= 0 && at.left + size.width <= c.page.width && at.top <= 0 &&
                      at.top - size.height >= -c.page.height);
        }
        for (std::size_t j = 0; j < k; ++j) {
          const Placement& other = pages[p].blocks[j];
          EXPECT_TRUE(Apart(at, size, other, c.blocks[other.block], gap));
        }
      }
    }
    EXPECT_EQ(next, c.blocks.size());
  }
}

TEST(CanvasPainter, SheetUnitsRoundHalfUpAndRefuseWhatNoIntegerHolds) {
  EXPECT_EQ(vec::SheetUnits(10.25), 103);
  EXPECT_EQ(vec::SheetUnits(-10.25), -102);
  EXPECT_EQ(vec::SheetUnits(0.04), 0);
  EXPECT_EQ(vec::SheetUnits(-0.06), -1);
  EXPECT_THROW(vec::SheetUnits(3e8), InvalidOpError);
}

// Thin lines first, then the cut with the heavier pen, closed by a line back
// to its start, the pen back at 1 unit, then the text with its cell on the
// descender line (0.3 of its height under the baseline).
TEST(CanvasPainter, CutStandsOutAndEverythingLandsAtItsRoundedPlace) {
  vec::Drawing d;
  d.lines.push_back({vec::Layer::Linien, {{-1.5, 0}, {-0.5, 0}}, false});
  d.lines.push_back({vec::Layer::Schnitt, {{0, 0}, {10.25, 0}, {0, 5.75}}, true});
  d.texts.push_back({vec::Layer::Beschriftung, {2, -3}, 3.5, "Rippe 1"});
  test::RecordingCanvas canvas;
  vec::PaintDrawing(canvas, d, {1000, -500}, 13);
  const std::vector<std::string> expected = {
      "MoveTo 985 -500",
      "LineTo 995 -500",
      "PenWidth 4",
      "MoveTo 1000 -500",
      "LineTo 1103 -500",
      "LineTo 1000 -442",
      "LineTo 1000 -500",
      "PenWidth 1",
      "FontSize 13", // a cell of 54 units on the recording canvas: -540 + 54
      "TextOut 1020 -486 Rippe 1"};
  EXPECT_EQ(canvas.Entries(), expected);

  // The area: the thin pen reaches 1 unit past its line (left), the heavier
  // one 2 (top); the text's cell is 7 characters of 27 units wide.
  const TArea area = vec::PaintedArea(canvas, d, {1000, -500}, 13);
  EXPECT_EQ(area.Left, 984);
  EXPECT_EQ(area.Right, 1020 + 7 * 27);
  EXPECT_EQ(area.Top, -440);
  EXPECT_EQ(area.Bottom, -540);
}

// On the recording canvas 72 pt make a cell of 300 units; capitals of 3.5 mm
// want a cell of 1.6 x 35 = 56 units, 13.44 pt.
TEST(CanvasPainter, FontSizeGivesTheCapitalsTheirHeight) {
  test::RecordingCanvas canvas;
  EXPECT_EQ(vec::FontSizeForCapHeight(canvas, 3.5), 13);
  EXPECT_EQ(vec::FontSizeForCapHeight(canvas, 7), 27);
}

namespace {

std::vector<ribset::Rib> Ribs(double rootChord, double tipChord, int count) {
  ribset::RibSetDesign design;
  design.rootProfile = "p.dat";
  design.rootChord = rootChord;
  design.tipChord = tipChord;
  design.span = 500;
  design.ribCount = count;
  design.washout = 3;
  design.plankTop = design.plankBottom = 1.5;
  design.spars = {{true, 5, 4, 50, 30}, {false, 5, 4, 50, 30}};
  const ribset::Surfaces s =
      ribset::SplitAtLeadingEdge(test::ProfilPoints(test::SampleProfile(61)), "p.dat");
  const auto [root, tip] = ribset::CommonSections(s, s);
  return ribset::BuildRibs(design, root, tip, "s.vrs");
}

// A page as recorded: its rib blocks (strokes and label cell) in order, and
// the furniture's strokes and texts drawn after the last rib.
struct Block {
  std::string label;
  TArea box;
  bool empty = true;
  void Add(const TArea& a) {
    if (empty) {
      box = a;
      empty = false;
      return;
    }
    box = {std::min(box.Left, a.Left), std::max(box.Top, a.Top), std::max(box.Right, a.Right),
           std::min(box.Bottom, a.Bottom)};
  }
};
struct RecordedPage {
  std::vector<Block> ribs;
  Block furniture;
  std::vector<std::string> furnitureTexts;
};

std::vector<RecordedPage> ReadPages(const std::vector<std::string>& entries) {
  std::vector<RecordedPage> pages;
  Block current;
  test::RecordingCanvas measure; // the recording canvas's own cells
  int x = 0, y = 0;
  bool inPage = false;
  for (const std::string& entry : entries) {
    std::istringstream in(entry);
    std::string kind;
    in >> kind;
    if (kind == "Lometric" || kind == "NewPage") {
      pages.emplace_back();
      inPage = true;
      current = {};
    } else if (!inPage) {
      continue;
    } else if (kind == "FontSize") {
      int size = 0;
      in >> size;
      measure.SetFontSize(size);
    } else if (kind == "MoveTo" || kind == "LineTo") {
      int nx = 0, ny = 0;
      in >> nx >> ny;
      if (kind == "LineTo")
        current.Add({std::min(x, nx), std::max(y, ny), std::max(x, nx), std::min(y, ny)});
      x = nx;
      y = ny;
    } else if (kind == "TextOut") {
      int tx = 0, ty = 0;
      std::string text;
      in >> tx >> ty;
      std::getline(in >> std::ws, text);
      const TTextSize size = measure.TextExtent(text);
      if (text.rfind("Rippe ", 0) == 0) {
        current.Add({tx, ty, tx + size.Width, ty - size.Height});
        current.label = text;
        pages.back().ribs.push_back(current);
        current = {};
      } else {
        current.Add({tx, ty, tx + size.Width, ty - size.Height});
        pages.back().furniture = current;
        pages.back().furnitureTexts.push_back(text);
      }
    }
  }
  return pages;
}

bool Overlap(const TArea& a, const TArea& b, int gap) {
  return a.Left < b.Right + gap && b.Left < a.Right + gap && a.Bottom < b.Top + gap &&
         b.Bottom < a.Top + gap;
}

} // namespace

// Eight ribs of 230 to 130 mm on landscape pages 297 mm wide and of several
// heights (so that some rows end near the bottom edge): every rib once, in
// order, each page numbered and carrying the check bar's text; the ribs
// inside the page, 5 mm apart and clear of the furniture.
TEST(RibPages, RibsInOrderOnNumberedPagesApartAndClearOfTheFurniture) {
  const std::vector<ribset::Rib> ribs = Ribs(230, 130, 8);
  for (const int height : {210, 200, 190, 180, 170, 160}) {
    SCOPED_TRACE("page height " + std::to_string(height));
    test::RecordingPrinter printer;
    printer.Vert = height;
    TPrintJobOptions options;
    options.Texts = {"Seite %1 von %2", " (Spalte %1, Zeile %2)", "100 mm"};
    vec::PrintRibSet(printer, ribs, "s.vrs", options);
    const std::vector<std::string>& entries = printer.Page.Entries();
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Title Rippensatz - s.vrs");
    EXPECT_EQ(entries[1], "Landscape");
    EXPECT_EQ(entries.back(), "EndDoc");

    const std::vector<RecordedPage> pages = ReadPages(entries);
    ASSERT_GE(pages.size(), 2u) << "eight ribs of this size do not fit one page";
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const RecordedPage& page = pages[p];
      EXPECT_FALSE(page.ribs.empty());
      const std::vector<std::string> furniture = {
          "100 mm", "Seite " + std::to_string(p + 1) + " von " + std::to_string(pages.size())};
      EXPECT_EQ(page.furnitureTexts, furniture);
      for (std::size_t i = 0; i < page.ribs.size(); ++i) {
        const Block& rib = page.ribs[i];
        ASSERT_LT(next, ribs.size());
        EXPECT_EQ(rib.label, ribs[next++].label);
        EXPECT_TRUE(rib.box.Left >= 0 && rib.box.Right <= 2970 && rib.box.Top <= 0 &&
                    rib.box.Bottom >= -10 * height)
            << rib.label;
        EXPECT_FALSE(Overlap(rib.box, page.furniture.box, 50)) << rib.label;
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_FALSE(Overlap(rib.box, page.ribs[j].box, 50))
              << rib.label << " and " << page.ribs[j].label;
      }
    }
    EXPECT_EQ(next, ribs.size());
  }
}

// The pen's width goes back to 1 unit with each rib, so that the page
// furniture and the next print of the same canvas draw with the usual pen.
TEST(RibPages, PenIsBackToOneUnitAfterEveryRib) {
  test::RecordingPrinter printer;
  vec::PrintRibSet(printer, Ribs(200, 120, 3), "s.vrs", {});
  int width = 1;
  for (const std::string& entry : printer.Page.Entries()) {
    if (entry.rfind("PenWidth ", 0) == 0)
      width = std::stoi(entry.substr(9));
    if (entry.rfind("TextOut", 0) == 0) {
      EXPECT_EQ(width, 1) << entry;
    }
  }
  EXPECT_EQ(width, 1);
}

// A whole set printed: its webs' parts after the ribs, each label's cell as
// the printer's font lays it out inside its web, clear of the cut, or under
// the web where it is not: the middle web would hold the label's strokes but
// not the font's cell.
TEST(RibPages, WebsFollowTheRibsTheirLabelsCellsInsideOrUnderThem) {
  ribset::RibSet set;
  set.ribs = Ribs(200, 120, 3);
  const auto web = [](int inner, double height) {
    ribset::WebPart part;
    part.inner = inner;
    part.shape = {geo::Polygon{{{0, 0}, {90, 0}, {90, height}, {0, height}}, {}}};
    part.label = "Steg " + std::to_string(inner) + "–" + std::to_string(inner + 1);
    return part;
  };
  set.webs = {web(1, 12), web(2, 6), web(1, 3)};
  test::RecordingPrinter printer;
  vec::PrintRibSet(printer, set, "s.vrs", {});
  // Each web's lines since the text before it, then its label.
  test::RecordingCanvas measure;
  std::vector<std::string> ribLabels, webLabels;
  std::vector<bool> inside;
  Block lines;
  int x = 0, y = 0;
  for (const std::string& entry : printer.Page.Entries()) {
    std::istringstream in(entry);
    std::string kind;
    in >> kind;
    if (kind == "FontSize") {
      int size = 0;
      in >> size;
      measure.SetFontSize(size);
    } else if (kind == "MoveTo" || kind == "LineTo") {
      int nx = 0, ny = 0;
      in >> nx >> ny;
      if (kind == "LineTo")
        lines.Add({std::min(x, nx), std::max(y, ny), std::max(x, nx), std::min(y, ny)});
      x = nx;
      y = ny;
    } else if (kind == "TextOut") {
      int tx = 0, ty = 0;
      std::string text;
      in >> tx >> ty;
      std::getline(in >> std::ws, text);
      if (text.rfind("Steg ", 0) == 0) {
        EXPECT_TRUE(webLabels.size() < set.webs.size() && ribLabels.size() == set.ribs.size())
            << text << ": the webs after every rib";
        const TTextSize size = measure.TextExtent(text);
        const TArea cell{tx, ty, tx + size.Width, ty - size.Height};
        const TArea& box = lines.box;
        const bool within = cell.Left > box.Left && cell.Right < box.Right && cell.Top < box.Top &&
                            cell.Bottom > box.Bottom;
        EXPECT_TRUE(within || cell.Top < box.Bottom) << text << ": over its web's cut";
        webLabels.push_back(text);
        inside.push_back(within);
      } else if (text.rfind("Rippe ", 0) == 0) {
        ribLabels.push_back(text);
      }
      lines = {};
    }
  }
  EXPECT_EQ(webLabels, (std::vector<std::string>{"Steg 1–2", "Steg 2–3", "Steg 1–2"}));
  EXPECT_EQ(inside, (std::vector<bool>{true, false, false}));
}
