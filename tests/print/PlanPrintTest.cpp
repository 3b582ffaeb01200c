// The building plan printed by velkori --plan OUT.pdf without a display: A4
// landscape pages, each numbered and with its 100 mm check bar, as many as
// the plan's extent needs; the pages joined by their crosses, as the
// builder joins them, put every rib strip where the design puts it.
#include "PdfTools.h"
#include "geometry/Geometry.h"
#include "platform/PdfFilePrinter.h"
#include "support/Command.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <optional>
#include <sstream>

using namespace velkori;
using namespace velkori::test;

namespace {

// 250 mm at the root to 150 at the tip over 700 mm, the tip's leading edge
// 40 mm behind the root's; eight ribs 100 mm apart, 3 mm thick, between
// 5 mm of nose and 12 mm of tail stock.
const char* const kSetText = "[Rippensatz]\r\n"
                             "Wurzelprofil=NACA2412.KOO\r\n"
                             "Randprofil=NACA0009.DAT\r\n"
                             "Wurzeltiefe=250\r\n"
                             "Randtiefe=150\r\n"
                             "Spannweite=700\r\n"
                             "Rippen=8\r\n"
                             "Pfeilung=40\r\n"
                             "Rippendicke=3\r\n"
                             "[Holm1]\r\nSeite=oben\r\nBreite=8\r\nTiefe=4\r\nAbstandWurzel=60\r\n"
                             "AbstandRand=40\r\n"
                             "[Nasenleiste]\r\nBreite=5\r\n[Endleiste]\r\nBreite=12\r\n";
constexpr double kSpan = 700, kSweep = 40, kRib = 3, kNose = 5, kTail = 12;
constexpr int kRibs = 8;

// A rib strip's edge at x from the root, on its half: how far its top lies
// below the root's (the leading edge falls back with the sweep) and how long it is.
double Chord(double x) {
  return 250 + (150 - 250) * x / kSpan;
}

constexpr double kAtStation = 0.1;          // mm, as the pages are joined
constexpr double kCrossArm = 8;             // a cross's stroke, 2 × 4 mm
constexpr double kSameMark = 0.05;          // the same cross on two pages
constexpr double kPrintable[] = {277, 190}; // A4 landscape less 10 mm all round
constexpr double kOverlap = 10;

double Length(const PdfLine& l) {
  return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
}

// The centres of a page's crosses: a level and an upright 8 mm stroke
// halving each other.
std::vector<geo::Point> Crosses(const PdfPageStrokes& page) {
  std::vector<geo::Point> level, upright, centres;
  for (const PdfStroke& s : page.Strokes) {
    if (std::abs(Length(s.Line) - kCrossArm) > 0.02)
      continue;
    const geo::Point middle{(s.Line.X1 + s.Line.X2) / 2, (s.Line.Y1 + s.Line.Y2) / 2};
    (std::abs(s.Line.Y1 - s.Line.Y2) < 0.01 ? level : upright).push_back(middle);
  }
  for (geo::Point a : level)
    for (geo::Point b : upright)
      if (geo::Distance(a, b) < 0.02)
        centres.push_back(a);
  return centres;
}

// Whether two pages moved apart by d share no more than a strip along an
// edge (their printable areas, in from the paper's edges by the margin),
// as the README tells the builder to lay them.
bool SharesAStrip(geo::Point d) {
  const double across = kPrintable[0] - std::abs(d.x), down = kPrintable[1] - std::abs(d.y);
  return across > 0 && down > 0 && std::min(across, down) <= kOverlap + kSameMark;
}

// A page's place in the grid of pages, from its label: "(Spalte c, Zeile r)"
// where the pages lie in several rows, else its number along one row.
struct GridPlace {
  int column = 1, row = 1;
};

GridPlace PlaceOf(const std::string& pdf, int page) {
  const std::string text = ReadPdfPageText(pdf, page);
  GridPlace place{page, 1};
  const std::size_t at = text.find("(Spalte ");
  if (at != std::string::npos)
    std::sscanf(text.c_str() + at, "(Spalte %d, Zeile %d)", &place.column, &place.row);
  return place;
}

// The move that lays page b on its placed neighbour a cross on cross: the
// one that lays most of b's crosses on a's (at least the two of their
// shared strip) and leaves them sharing a strip.
std::optional<geo::Point> Join(const std::vector<geo::Point>& a, geo::Point aAt,
                               const std::vector<geo::Point>& b) {
  int best = 1;
  std::optional<geo::Point> move;
  for (geo::Point ca : a)
    for (geo::Point cb : b) {
      const geo::Point d = ca - cb;
      if (!SharesAStrip(d))
        continue;
      int laid = 0;
      for (geo::Point other : b)
        for (geo::Point onA : a)
          laid += geo::Distance(other + d, onA) < kSameMark;
      if (laid > best)
        best = laid, move = d + aAt;
    }
  return move;
}

// Where each page lies when the pages are joined as the builder joins them:
// each laid on its left neighbour (or, first in its row, on the one above)
// by their crosses. Page i's point p is p + offsets[i] on the joined plan.
std::vector<geo::Point> JoinByCrosses(const std::string& pdf,
                                      const std::vector<PdfPageStrokes>& pages) {
  std::vector<GridPlace> places;
  for (std::size_t i = 0; i < pages.size(); ++i)
    places.push_back(PlaceOf(pdf, int(i) + 1));
  const auto pageAt = [&](int column, int row) {
    for (std::size_t i = 0; i < places.size(); ++i)
      if (places[i].column == column && places[i].row == row)
        return std::optional<std::size_t>(i);
    return std::optional<std::size_t>();
  };
  std::vector<std::optional<geo::Point>> placed(pages.size());
  const std::optional<std::size_t> first = pageAt(1, 1);
  if (!first) {
    ADD_FAILURE() << "no page in column 1, row 1";
    return std::vector<geo::Point>(pages.size());
  }
  placed[*first] = geo::Point{0, 0};
  for (bool progress = true; progress;) {
    progress = false;
    for (std::size_t b = 0; b < pages.size(); ++b) {
      std::optional<std::size_t> a = pageAt(places[b].column - 1, places[b].row);
      if (!a)
        a = pageAt(places[b].column, places[b].row - 1);
      if (placed[b] || !a || !placed[*a])
        continue;
      placed[b] = Join(Crosses(pages[*a]), *placed[*a], Crosses(pages[b]));
      if (placed[b])
        progress = true;
    }
  }
  std::vector<geo::Point> offsets;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_TRUE(placed[i].has_value()) << "page " << i + 1 << " not joined by crosses";
    offsets.push_back(placed[i].value_or(geo::Point{}));
  }
  return offsets;
}

// The upright strokes of all pages on the joined plan: x, top and length
// (mm, y downward).
struct Upright {
  double x, top, length;
};

std::vector<Upright> UprightStrokes(const std::vector<PdfPageStrokes>& pages,
                                    const std::vector<geo::Point>& offsets) {
  std::vector<Upright> found;
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const PdfStroke& s : pages[i].Strokes)
      if (std::abs(s.Line.X1 - s.Line.X2) < 0.01)
        found.push_back({s.Line.X1 + offsets[i].x, std::min(s.Line.Y1, s.Line.Y2) + offsets[i].y,
                         Length(s.Line)});
  return found;
}

// The root rib's strip on the joined plan, found by its two edges as long
// as the rib (the root's chord less the stock) and 3 mm apart: the middle
// of its top, where its station meets the nose stock.
std::optional<geo::Point> RootStrip(const std::vector<Upright>& uprights, double length) {
  std::vector<Upright> root;
  for (const Upright& u : uprights)
    if (std::abs(u.length - length) < 0.2 &&
        std::none_of(root.begin(), root.end(),
                     [&](const Upright& r) { return std::abs(r.x - u.x) < 0.2; }))
      root.push_back(u);
  if (root.size() != 2) {
    ADD_FAILURE() << root.size() << " edges as long as the root rib";
    return std::nullopt;
  }
  EXPECT_NEAR(std::abs(root[1].x - root[0].x), kRib, kAtStation);
  return geo::Point{(root[0].x + root[1].x) / 2, (root[0].top + root[1].top) / 2};
}

// Whether a stroke of the joined pages runs from a to b (either way round),
// each end within kAtStation.
bool HasStroke(const std::vector<PdfPageStrokes>& pages, const std::vector<geo::Point>& offsets,
               geo::Point a, geo::Point b) {
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const PdfStroke& s : pages[i].Strokes) {
      const geo::Point p = geo::Point{s.Line.X1, s.Line.Y1} + offsets[i];
      const geo::Point q = geo::Point{s.Line.X2, s.Line.Y2} + offsets[i];
      if ((geo::Distance(p, a) <= kAtStation && geo::Distance(q, b) <= kAtStation) ||
          (geo::Distance(p, b) <= kAtStation && geo::Distance(q, a) <= kAtStation))
        return true;
    }
  return false;
}

// The pages a plan of this extent takes: its first page's printable area,
// then a further page for each step of the area less the overlap.
int PagesFor(double width, double height) {
  const auto along = [](double extent, double page) {
    return 1 + std::max(0, int(std::ceil((extent - page) / (page - kOverlap))));
  };
  return along(width, kPrintable[0]) * along(height, kPrintable[1]);
}

class PlanPrint : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"NACA2412.KOO", "NACA0009.DAT"})
      std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + name, dir.File(name));
  }

  // The plan written by the program without a display; its errors.
  std::string Plan(const std::string& output, const std::string& set) {
    const CommandResult run =
        RunCommand(HeadlessPlanCommand(VELKORI_PROGRAM, output, set) + " 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run.output;
  }

  // The plan's extent as its SVG frames it (5 mm round the drawing).
  std::pair<double, double> Extent(const std::string& set) {
    const std::string svg = dir.File("plan.svg");
    Plan(svg, set);
    const CommandResult read = RunCommand(
        "/usr/bin/python3 '" + std::string(VELKORI_READ_VECTOR_SCRIPT) + "' '" + svg + "'");
    std::istringstream header(read.output);
    header.imbue(std::locale::classic());
    std::string size, unit;
    double width = 0, height = 0;
    header >> size >> width >> unit >> height;
    return {width - 10, height - 10};
  }

  TempDir dir;
};

} // namespace

TEST_F(PlanPrint, PagesJoinedByTheirCrossesPutEveryRibStripOnItsStation) {
  for (const auto& [half, side] : {std::pair{"rechts", 1.0}, std::pair{"links", -1.0}}) {
    SCOPED_TRACE(half);
    const std::string set =
        dir.Write("satz.vrs", std::string(kSetText) + "[Bauplan]\r\nHaelfte=" + half + "\r\n");
    const std::string pdf = dir.File("plan.pdf");
    EXPECT_EQ(Plan(pdf, set), "");
    const PdfInfo info = ReadPdfInfo(pdf);
    EXPECT_NEAR(info.WidthPt, 842, 1);
    EXPECT_NEAR(info.HeightPt, 595, 1);
    const std::string facts = RunCommand("pdfinfo '" + pdf + "'").output;
    EXPECT_NE(facts.find("Title:           Bauplan - satz.vrs\n"), std::string::npos) << facts;
    const auto [width, height] = Extent(set);
    EXPECT_EQ(info.Pages, PagesFor(width, height)) << width << " x " << height << " mm";
    EXPECT_GE(info.Pages, 6) << "700 mm by more than 250 mm: three pages across, two down";
    const std::vector<PdfPageStrokes> pages = ReadPdfStrokes(pdf);
    ASSERT_EQ(pages.size(), std::size_t(info.Pages));

    // Every page: its number and one check bar of 100 mm inside the safe margin.
    for (int p = 0; p < info.Pages; ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const std::string text = ReadPdfPageText(pdf, p + 1);
      EXPECT_NE(text.find("Seite " + std::to_string(p + 1) + " von " + std::to_string(info.Pages)),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("100 mm"), std::string::npos);
      int bars = 0;
      for (const PdfStroke& s : pages[std::size_t(p)].Strokes) {
        const PdfLine& l = s.Line;
        if (std::abs(l.Y1 - l.Y2) < 0.01 && std::abs(Length(l) - 100) < 0.05 &&
            std::min(l.X1, l.X2) > kPdfMarginMm && std::max(l.X1, l.X2) < 297 - kPdfMarginMm &&
            l.Y1 > kPdfMarginMm && l.Y1 < 210 - kPdfMarginMm)
          ++bars;
      }
      EXPECT_EQ(bars, 1);
    }

    // The root rib's strip: its two edges as long as the root's chord less
    // the stock, 3 mm apart.
    const std::vector<Upright> uprights = UprightStrokes(pages, JoinByCrosses(pdf, pages));
    const std::optional<geo::Point> rootAt = RootStrip(uprights, Chord(0) - kNose - kTail);
    ASSERT_TRUE(rootAt);
    const double rootX = rootAt->x, rootTop = rootAt->y;
    for (int i = 0; i < kRibs; ++i) {
      const double station = kSpan * i / (kRibs - 1);
      for (double edge : {station - kRib / 2, station + kRib / 2}) {
        SCOPED_TRACE("rib " + std::to_string(i + 1) + " edge at " + std::to_string(edge));
        const bool found = std::any_of(uprights.begin(), uprights.end(), [&](const Upright& u) {
          return std::abs(u.x - (rootX + side * edge)) <= kAtStation &&
                 std::abs(u.top - (rootTop + kSweep * edge / kSpan)) <= kAtStation &&
                 std::abs(u.length - (Chord(edge) - kNose - kTail)) <= 2 * kAtStation;
        });
        EXPECT_TRUE(found);
      }
    }
  }
}

// Two panels with a 6° break at 400 mm: 250 mm at the root to 200 at the
// break (20 mm swept back) and on to 150 at 700 mm (45 mm back), an aileron
// from the break to the tip 50 mm and then 40 mm deep, building tabs at 20
// and 80 % of each rib. On the pages joined by their crosses (y downward,
// the root's leading edge 5 mm above the root strip's top):
//   the break line from (400, 20) down the 200 mm chord,
//   the hinge from (400, 20 + 200 - 50) to (700, 45 + 150 - 40),
//   the root rib's tab marks 6 mm long about 50 and 200 mm behind the
//   leading edge, 1.5 mm past either side of the 3 mm strip.
TEST_F(PlanPrint, BreakLineHingeAndTabMarksPrintedWhereTheDesignPutsThem) {
  const std::string text = "[Rippensatz]\r\nWurzelprofil=NACA2412.KOO\r\nWurzeltiefe=250\r\n"
                           "Randtiefe=200\r\nSpannweite=400\r\nStationen=0 200 400\r\n"
                           "Pfeilung=20\r\nRippendicke=3\r\n"
                           "[Feld2]\r\nSpannweite=300\r\nRandtiefe=150\r\nPfeilung=25\r\n"
                           "VForm=6\r\nStationen=0 150 300\r\n"
                           "[Holm1]\r\nSeite=oben\r\nBreite=8\r\nTiefe=4\r\nAbstandWurzel=60\r\n"
                           "AbstandRand=40\r\n"
                           "[Ruder1]\r\nVon=400\r\nBis=700\r\nTiefeAnfang=50\r\nTiefeEnde=40\r\n"
                           "[Helling]\r\nPositionen=20 80\r\nBreite=6\r\n"
                           "[Nasenleiste]\r\nBreite=5\r\n[Endleiste]\r\nBreite=12\r\n";
  for (const auto& [half, side] : {std::pair{"rechts", 1.0}, std::pair{"links", -1.0}}) {
    SCOPED_TRACE(half);
    const std::string set =
        dir.Write("knick.vrs", std::string(text) + "[Bauplan]\r\nHaelfte=" + half + "\r\n");
    const std::string pdf = dir.File("knick.pdf");
    EXPECT_EQ(Plan(pdf, set), "");
    const std::vector<PdfPageStrokes> pages = ReadPdfStrokes(pdf);
    ASSERT_GE(pages.size(), 2u);
    const std::vector<geo::Point> offsets = JoinByCrosses(pdf, pages);
    const std::optional<geo::Point> rootAt =
        RootStrip(UprightStrokes(pages, offsets), 250 - kNose - kTail);
    ASSERT_TRUE(rootAt);
    const geo::Point leading = *rootAt - geo::Point{0, kNose};
    const auto at = [&](double x, double y) { return leading + geo::Point{side * x, y}; };
    EXPECT_TRUE(HasStroke(pages, offsets, at(400, 20), at(400, 220))) << "break line";
    EXPECT_TRUE(HasStroke(pages, offsets, at(400, 170), at(700, 155))) << "hinge";
    for (double centre : {50.0, 200.0}) {
      SCOPED_TRACE(centre);
      for (double edge : {-3.0, 3.0}) {
        EXPECT_TRUE(HasStroke(pages, offsets, at(edge, centre - 3), at(edge, centre + 3)))
            << "a tab mark's edge";
      }
    }
  }
}
