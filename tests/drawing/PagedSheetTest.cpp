// Sheets over several pages, checked on the recording canvas: the pages a
// chord needs, each page inside its printable area, the pages put back
// together by their offsets, and the crosses that join them.
#include "core/Errors.h"
#include "pages/PrintJob.h"
#include "drawing/PrintRun.h"
#include "drawing/Sheet.h"
#include "pages/Tiling.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/PrintRequests.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrinter.h"
#include "ui/PageTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace velkori::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr double kOverlap = 100;
// 0.01 mm in sheet units.
constexpr double kTolerance = 0.1;

TPrintRequest Request(const std::string& Chord, bool Title = true) {
  TPrintRequest r = DefaultRequest("Rippe", 0);
  r.ChordText = Chord;
  r.PrintTitle = Title;
  r.FontName = "Arial";
  return r;
}

struct Text {
  Point At;
  std::string Value;
};

// What one page shows, in its own coordinates: solid lines, dashed lines, texts.
struct Page {
  std::vector<Segment> Lines;
  std::vector<Segment> Dashed;
  std::vector<Text> Texts;
};

// The job's entries cut at every NewPage; the blank in device units is left out.
std::vector<Page> Pages(const std::vector<std::string>& Entries) {
  std::vector<Page> pages(1);
  Point at;
  bool dashed = false;
  for (const std::string& entry : Entries) {
    std::istringstream in(entry);
    std::string kind;
    int x = 0, y = 0;
    in >> kind;
    if (kind == "NewPage") {
      pages.emplace_back();
    } else if (kind == "PenStyle") {
      dashed = entry == "PenStyle psDash";
    } else if (kind == "MoveTo" && in >> x >> y) {
      at = {x, y};
    } else if (kind == "LineTo" && in >> x >> y) {
      (dashed ? pages.back().Dashed : pages.back().Lines).push_back({at, {x, y}});
      at = {x, y};
    } else if (kind == "TextOut" && in >> x >> y && entry != "TextOut 0 0  ") {
      std::string text;
      std::getline(in >> std::ws, text);
      pages.back().Texts.push_back({{x, y}, text});
    }
  }
  return pages;
}

// The part t0..t1 of a segment inside the area [0, W] x [-H, 0], if any.
std::optional<std::pair<double, double>> Clip(const Segment& S, double W, double H) {
  double t0 = 0, t1 = 1;
  const double dx = S.To.X - S.From.X, dy = S.To.Y - S.From.Y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {S.From.X - 0.0, W - S.From.X, S.From.Y + H, 0.0 - S.From.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        return std::nullopt;
      }
    } else if (p[i] < 0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
  }
  if (t0 > t1) {
    return std::nullopt;
  }
  return std::pair{t0, t1};
}

Segment Shifted(const Segment& S, Point By) {
  return {{S.From.X + By.X, S.From.Y + By.Y}, {S.To.X + By.X, S.To.Y + By.Y}};
}

// The sheet offset of each page, worked out from its label alone: single-row
// pages follow the chord; otherwise the label names column and row, counted
// from the first page's.
std::vector<Point> Offsets(const std::vector<Page>& P, int W, int H) {
  std::vector<std::pair<int, int>> places;
  const std::regex label(R"(Seite (\d+) von (\d+)(?: \(Spalte (\d+), Zeile (\d+)\))?)");
  for (std::size_t i = 0; i < P.size(); ++i) {
    std::smatch m;
    const auto found = std::find_if(P[i].Texts.begin(), P[i].Texts.end(), [&](const Text& t) {
      return std::regex_match(t.Value, m, label);
    });
    EXPECT_NE(found, P[i].Texts.end()) << "page " << i + 1 << " has no label";
    if (found == P[i].Texts.end()) {
      return {};
    }
    EXPECT_EQ(std::stoul(m[1]), i + 1);
    EXPECT_EQ(std::stoul(m[2]), P.size());
    places.push_back(m[3].matched ? std::pair{std::stoi(m[3]), std::stoi(m[4])}
                                  : std::pair{int(i) + 1, 1});
  }
  std::vector<Point> offsets;
  for (const auto& [column, row] : places) {
    offsets.push_back({(column - places[0].first) * (W - int(kOverlap)),
                       -(row - places[0].second) * (H - int(kOverlap))});
  }
  return offsets;
}

struct Printed {
  std::vector<Page> Pages;
  std::vector<Point> Offsets;
  std::vector<Segment> Sheet; // the one-sheet drawing
};

Printed Print(const std::string& Chord, int Horz = 297, int Vert = 210) {
  RecordingPrinter printer;
  printer.Horz = Horz;
  printer.Vert = Vert;
  RunPrint(printer, Rhombus(), Request(Chord));
  Printed p;
  p.Pages = Pages(printer.Page.Entries());
  if (p.Pages.size() > 1) {
    p.Offsets = Offsets(p.Pages, Horz * 10, Vert * 10);
  } else {
    p.Offsets = {{0, 0}};
  }
  RecordingCanvas sheet;
  const TMeasurements m = ConvertMeasurements(Chord, "2", "1,5", ',');
  DrawSheet(sheet, Rhombus(), {m.Chord, m.SkinTop, m.SkinBottom, BaseYFromVertSize(Vert)});
  p.Sheet = sheet.Segments();
  return p;
}

TEST(PagedSheet, SheetsThatFitPrintCallForCallAsOnOnePage) {
  struct Case {
    const char* Chord;
    int Horz, Vert;
    bool Title;
  } cases[] = {{"200", 297, 210, true},
               {"262", 297, 210, true},
               {"262", 297, 210, false},
               {"237", 272, 193, true},
               {"128", 272, 193, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Chord) + " mm on " + std::to_string(c.Horz));
    RecordingPrinter printer;
    printer.Horz = c.Horz;
    printer.Vert = c.Vert;
    RunPrint(printer, Rhombus(), Request(c.Chord, c.Title));

    std::vector<std::string> expected = {"PrinterIndex 0", "Title Profil - Rippe", "Landscape",
                                         "BeginDoc",       "TextOut 0 0  ",        "Lometric",
                                         "VertSize"};
    if (c.Title) {
      expected.insert(expected.end(), {"FontSize 11", "FontName Arial", "TextOut 350 -200 Rippe"});
    }
    RecordingCanvas sheet;
    const TMeasurements m = ConvertMeasurements(c.Chord, "2", "1,5", ',');
    DrawSheet(sheet, Rhombus(), {m.Chord, m.SkinTop, m.SkinBottom, BaseYFromVertSize(c.Vert)});
    expected.insert(expected.end(), sheet.Entries().begin(), sheet.Entries().end());
    expected.push_back("EndDoc");
    EXPECT_THAT(printer.Page.Entries(), ElementsAreArray(expected));
  }
}

TEST(PagedSheet, PagesForChordsThatFitAndThatDoNot) {
  struct Case {
    const char* Chord;
    int Horz, Vert;
    std::size_t Pages;
  } cases[] = {
      // Trailing-edge mark 15 mm behind: 20 + 262 + 15 = 297 mm fits the page exactly.
      {"262", 297, 210, 1},
      {"262,1", 297, 210, 2},
      {"437,5", 297, 210, 2},
      {"1000", 297, 210, 4},
      // 240 mm thick: a page above and below the one at the thickest point.
      {"2000", 297, 210, 10},
      // The printer with margins: 272 x 193 mm.
      {"237", 272, 193, 1},
      {"237,1", 272, 193, 2},
      {"1000", 272, 193, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Chord) + " mm on " + std::to_string(c.Horz));
    const Printed p = Print(c.Chord, c.Horz, c.Vert);
    EXPECT_EQ(p.Pages.size(), c.Pages);
    if (c.Pages == 1) {
      EXPECT_TRUE(p.Pages[0].Texts.empty() || p.Pages[0].Texts.back().Value.rfind("Seite", 0) != 0);
    }
  }
}

TEST(PagedSheet, EveryPageLiesInItsPrintableAreaAndThePagesMakeTheSheet) {
  for (const auto& [chord, horz, vert] :
       {std::tuple{"437,5", 297, 210}, std::tuple{"1000", 297, 210}, std::tuple{"2000", 297, 210},
        std::tuple{"1000", 272, 193}}) {
    SCOPED_TRACE(std::string(chord) + " mm on " + std::to_string(horz));
    const Printed p = Print(chord, horz, vert);
    ASSERT_GT(p.Pages.size(), 1u);
    ASSERT_EQ(p.Offsets.size(), p.Pages.size());
    const double W = horz * 10, H = vert * 10;
    // For each segment of the one sheet, the parts the pages show of it.
    std::vector<std::vector<std::pair<double, double>>> shown(p.Sheet.size());
    for (std::size_t i = 0; i < p.Pages.size(); ++i) {
      for (const Segment& line : p.Pages[i].Lines) {
        const auto part = Clip(line, W, H);
        ASSERT_TRUE(part.has_value()) << "page " << i + 1 << " draws " << line << " off the page";
        const auto same = std::find(p.Sheet.begin(), p.Sheet.end(), Shifted(line, p.Offsets[i]));
        if (same != p.Sheet.end()) {
          shown[std::size_t(same - p.Sheet.begin())].push_back(*part);
        }
      }
      for (const Text& text : p.Pages[i].Texts) {
        EXPECT_TRUE(text.At.X >= 0 && text.At.X < W && text.At.Y <= 0 && text.At.Y > -H)
            << text.Value << " on page " << i + 1;
      }
    }
    // Every segment is shown whole, pieced together from the pages.
    for (std::size_t s = 0; s < p.Sheet.size(); ++s) {
      auto parts = shown[s];
      std::sort(parts.begin(), parts.end());
      const double length =
          std::hypot(p.Sheet[s].To.X - p.Sheet[s].From.X, p.Sheet[s].To.Y - p.Sheet[s].From.Y);
      double reached = 0;
      for (const auto& [from, to] : parts) {
        EXPECT_LE((from - reached) * length, kTolerance) << "gap in " << p.Sheet[s];
        reached = std::max(reached, to);
      }
      EXPECT_GE(reached * length, length - kTolerance) << p.Sheet[s] << " is not shown to its end";
    }
  }
}

bool IsCheckBar(const Segment& Line) {
  return Line.From.Y == Line.To.Y && std::abs(Line.To.X - Line.From.X) == 1000;
}

// Strokes of a page that are not part of the sheet: the crosses' arms (and
// the check bar, which is left out).
std::multimap<std::pair<int, int>, std::size_t> Crosses(const Printed& P) {
  std::multimap<std::pair<int, int>, std::size_t> centres;
  for (std::size_t i = 0; i < P.Pages.size(); ++i) {
    for (const Segment& line : P.Pages[i].Lines) {
      const Segment onSheet = Shifted(line, P.Offsets[i]);
      if (std::find(P.Sheet.begin(), P.Sheet.end(), onSheet) != P.Sheet.end()) {
        continue;
      }
      EXPECT_TRUE(onSheet.From.X == onSheet.To.X || onSheet.From.Y == onSheet.To.Y)
          << "a stroke not of the sheet: " << onSheet;
      if (IsCheckBar(line)) {
        continue;
      }
      if (onSheet.From.Y == onSheet.To.Y) { // the horizontal arm marks the centre
        centres.insert({{(onSheet.From.X + onSheet.To.X) / 2, onSheet.From.Y}, i});
      }
    }
  }
  return centres;
}

TEST(PagedSheet, CrossesOfNeighbouringPagesCoincide) {
  for (const char* chord : {"1000", "2000"}) {
    SCOPED_TRACE(chord);
    const Printed p = Print(chord);
    const double W = 2970, H = 2100;
    const auto crosses = Crosses(p);
    ASSERT_FALSE(crosses.empty());
    std::map<std::pair<std::size_t, std::size_t>, int> perNeighbours;
    for (auto it = crosses.begin(); it != crosses.end();) {
      const auto [first, last] = crosses.equal_range(it->first);
      ASSERT_EQ(std::distance(first, last), 2) << "a cross not on exactly two pages";
      const std::size_t a = first->second, b = std::next(first)->second;
      // The same sheet position lies inside both pages: in their shared strip.
      for (const std::size_t page : {a, b}) {
        const double x = it->first.first - p.Offsets[page].X;
        const double y = it->first.second - p.Offsets[page].Y;
        EXPECT_TRUE(x > 0 && x < W && y < 0 && y > -H);
      }
      const Point d{p.Offsets[b].X - p.Offsets[a].X, p.Offsets[b].Y - p.Offsets[a].Y};
      EXPECT_TRUE((std::abs(d.X) == W - kOverlap && d.Y == 0) ||
                  (d.X == 0 && std::abs(d.Y) == H - kOverlap))
          << "the pages of a cross are not neighbours";
      ++perNeighbours[{std::min(a, b), std::max(a, b)}];
      it = last;
    }
    for (const auto& [pages, count] : perNeighbours) {
      EXPECT_EQ(count, 2) << "pages " << pages.first + 1 << " and " << pages.second + 1;
    }
    // Every pair of neighbouring pages is joined.
    std::size_t neighbours = 0;
    for (std::size_t a = 0; a < p.Pages.size(); ++a) {
      for (std::size_t b = a + 1; b < p.Pages.size(); ++b) {
        const int dx = std::abs(p.Offsets[a].X - p.Offsets[b].X);
        const int dy = std::abs(p.Offsets[a].Y - p.Offsets[b].Y);
        neighbours += (dx == W - kOverlap && dy == 0) || (dx == 0 && dy == H - kOverlap);
      }
    }
    EXPECT_EQ(perNeighbours.size(), neighbours);
  }
}

// Every page of a sheet over several pages carries one check bar, 100 mm
// with a tick at each end and "100 mm" right of it, inside the page and clear
// of the drawing; and a dashed line exactly where each neighbour's edge lies.
TEST(PagedSheet, CheckBarAndNeighbourEdgesOnEveryPageOfALongSheet) {
  for (const char* chord : {"1000", "2000"}) {
    SCOPED_TRACE(chord);
    const Printed p = Print(chord);
    const int W = 2970, H = 2100;
    ASSERT_GT(p.Pages.size(), 1u);
    for (std::size_t i = 0; i < p.Pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const Page& page = p.Pages[i];
      std::vector<Segment> bars;
      std::copy_if(page.Lines.begin(), page.Lines.end(), std::back_inserter(bars), IsCheckBar);
      ASSERT_EQ(bars.size(), 1u);
      const Segment bar = bars[0];
      const int left = std::min(bar.From.X, bar.To.X), right = left + 1000;
      for (const int x : {left, right}) {
        EXPECT_TRUE(std::any_of(page.Lines.begin(), page.Lines.end(),
                                [&](const Segment& l) {
                                  return l.From.X == x && l.To.X == x &&
                                         std::min(l.From.Y, l.To.Y) < bar.From.Y &&
                                         std::max(l.From.Y, l.To.Y) > bar.From.Y;
                                }))
            << "no tick at " << x;
      }
      EXPECT_TRUE(left > 0 && right < W && bar.From.Y < 0 && bar.From.Y > -H);
      const auto text = std::find_if(page.Texts.begin(), page.Texts.end(),
                                     [](const Text& t) { return t.Value == "100 mm"; });
      ASSERT_NE(text, page.Texts.end());
      EXPECT_GT(text->At.X, right);
      for (const Segment& s : p.Sheet) {
        EXPECT_FALSE(Touches(SegmentInk({s.From.X - p.Offsets[i].X, s.From.Y - p.Offsets[i].Y},
                                        {s.To.X - p.Offsets[i].X, s.To.Y - p.Offsets[i].Y}),
                             {left, bar.From.Y + 20, right, bar.From.Y - 20}))
            << "the bar touches " << s;
      }
      // The dashed lines, on the sheet: each is a neighbouring page's edge.
      std::size_t neighbours = 0;
      for (std::size_t j = 0; j < p.Pages.size(); ++j) {
        const int dx = p.Offsets[j].X - p.Offsets[i].X, dy = p.Offsets[j].Y - p.Offsets[i].Y;
        if ((std::abs(dx) != W - kOverlap || dy != 0) &&
            (dx != 0 || std::abs(dy) != H - kOverlap)) {
          continue;
        }
        ++neighbours;
        // The neighbour's edge that lies on this page, in this page's coordinates.
        const Segment edge = dx > 0   ? Segment{{dx, 0}, {dx, -H}}
                             : dx < 0 ? Segment{{dx + W, 0}, {dx + W, -H}}
                             : dy < 0 ? Segment{{0, dy}, {W, dy}}
                                      : Segment{{0, dy - H}, {W, dy - H}};
        EXPECT_TRUE(std::any_of(page.Dashed.begin(), page.Dashed.end(),
                                [&](const Segment& d) {
                                  return d == edge || d == Segment{edge.To, edge.From};
                                }))
            << "no dashed line at " << edge;
      }
      EXPECT_EQ(page.Dashed.size(), neighbours);
    }
  }
}

// A job of several sheets: each sheet starts a page, pages are numbered
// through the job, and with furniture asked for every page even a sheet that
// fits carries its label and check bar.
TEST(PrintJob, SeveralSheetsOnePageAfterAnother) {
  const auto box = [](int Right) {
    return TPrintSheet{[Right](TCanvas& Canvas, TPageSize) {
                         Canvas.MoveTo(200, -200);
                         Canvas.LineTo(Right, -200);
                       },
                       std::nullopt};
  };
  for (const bool everyPage : {false, true}) {
    SCOPED_TRACE(everyPage);
    RecordingPrinter printer;
    TPrintJobOptions options;
    options.Texts = GermanPageTexts();
    options.FurnitureOnEveryPage = everyPage;
    PrintSheets(printer, {box(1000), box(5000), box(2000)}, options);
    const std::vector<Page> pages = Pages(printer.Page.Entries());
    ASSERT_EQ(pages.size(), 4u); // the middle sheet needs two pages
    EXPECT_EQ(pages[0].Lines.front(), (Segment{{200, -200}, {1000, -200}}));
    EXPECT_EQ(pages[3].Lines.front(), (Segment{{200, -200}, {2000, -200}}));
    const std::vector<std::string> labels = {"Seite 1 von 4", "Seite 2 von 4", "Seite 3 von 4",
                                             "Seite 4 von 4"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const bool furnished = everyPage || i == 1 || i == 2;
      const bool labelled = !pages[i].Texts.empty() && pages[i].Texts.back().Value == labels[i];
      EXPECT_EQ(labelled, furnished) << "page " << i + 1;
      EXPECT_EQ(std::count_if(pages[i].Lines.begin(), pages[i].Lines.end(), IsCheckBar),
                furnished ? 1 : 0)
          << "page " << i + 1;
    }
  }
}

// Over kAskAbovePages pages the job asks first, with the exact count; the
// progress hears of every page; either can drop the job before anything is
// printed.
TEST(PrintJob, QuestionAndProgressCanDropTheJob) {
  struct Case {
    const char* Name;
    const char* Chord;
    bool Answer;
    std::size_t StopAt; // the progress says stop after this page; 0: never
    bool Asked, Printed;
  } cases[] = {
      {"20 pages or fewer: no question", "2000", false, 0, false, true},
      {"more pages: asked, and yes prints", "4000", true, 0, true, true},
      {"more pages: asked, and no drops the job", "4000", false, 0, true, false},
      {"cancelled in the progress", "2000", true, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RecordingPrinter printer;
    TPrintRequest request = Request(c.Chord);
    std::optional<std::size_t> asked;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    request.Job.ConfirmPages = [&](std::size_t Pages) {
      asked = Pages;
      return c.Answer;
    };
    request.Job.Progress = [&](std::size_t Done, std::size_t Pages) {
      progress.push_back({Done, Pages});
      return Done != c.StopAt;
    };
    if (c.Printed) {
      RunPrint(printer, Rhombus(), request);
    } else {
      EXPECT_THROW(RunPrint(printer, Rhombus(), request), AbortError);
    }
    const std::size_t pages = Pages(printer.Page.Entries()).size();
    EXPECT_EQ(asked.has_value(), c.Asked);
    EXPECT_EQ(printer.Page.Entries().back(), c.Printed ? "EndDoc" : "Abort");
    if (c.Asked) {
      EXPECT_GT(*asked, kAskAbovePages);
      if (c.Printed) {
        EXPECT_EQ(*asked, pages);
      } else {
        EXPECT_EQ(pages, 1u); // dropped before its second page
        EXPECT_TRUE(progress.empty());
      }
    }
    if (c.Printed) {
      ASSERT_EQ(progress.size(), pages);
      for (std::size_t i = 0; i < pages; ++i) {
        EXPECT_EQ(progress[i], (std::pair{i + 1, pages}));
      }
    } else if (c.StopAt > 0) {
      EXPECT_EQ(progress.size(), c.StopAt);
    }
  }
}

// A sheet's extent is printed whole, ink or not.
TEST(PrintJob, ExtentCoversPagesWithoutInk) {
  RecordingPrinter printer;
  TPrintJobOptions options;
  options.Texts = GermanPageTexts();
  const TPrintSheet sheet{[](TCanvas& Canvas, TPageSize) {
                            Canvas.MoveTo(200, -200);
                            Canvas.LineTo(300, -200);
                          },
                          TArea{0, 0, 5000, -1000}};
  PrintSheets(printer, {sheet}, options);
  EXPECT_EQ(Pages(printer.Page.Entries()).size(), 2u);
}

TEST(PagedSheet, LabelStandsClearOfTheDrawing) {
  const Printed p = Print("2000");
  RecordingCanvas metrics;
  metrics.SetFontSize(8);
  for (std::size_t i = 0; i < p.Pages.size(); ++i) {
    const Text& label = p.Pages[i].Texts.back();
    ASSERT_THAT(label.Value, HasSubstr("Seite"));
    const TTextSize size = metrics.TextExtent(label.Value);
    const TArea box{label.At.X, label.At.Y, label.At.X + size.Width, label.At.Y - size.Height};
    for (const Segment& line : p.Pages[i].Lines) {
      EXPECT_FALSE(Touches(SegmentInk({line.From.X, line.From.Y}, {line.To.X, line.To.Y}), box))
          << label.Value << " on " << line;
    }
  }
}

TEST(PagedSheet, InkLeftOfTheFirstPageGetsAColumnBeforeIt) {
  // A point 30 mm ahead of the leading edge of a 1000 mm rib: x = -100.
  const TProfil P = MakeProfil({{1, 0}, {0.5, 0.06}, {-0.03, 0}, {0.5, -0.06}, {1, 0}});
  const std::vector<TInk> inks = {SegmentInk({-100, -1050}, {200, -1050}),
                                  SegmentInk({50, -1050}, {150, -1050})};
  const std::vector<TTile> tiles = LayOutTiles(inks, {2970, 2100});
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0], (TTile{0, 0, {0, 0, 2970, -2100}}));
  EXPECT_EQ(tiles[1], (TTile{-1, 0, {-2870, 0, 100, -2100}}));
  // Ink in the strip the first page shares with its neighbour needs no neighbour.
  EXPECT_EQ(LayOutTiles({SegmentInk({50, -1050}, {2970, 0})}, {2970, 2100}).size(), 1u);
  RecordingPrinter printer;
  RunPrint(printer, P, Request("1000"));
  EXPECT_EQ(Pages(printer.Page.Entries()).size(), 5u);
}

TEST(PagedSheet, AbsurdChordIsRefusedAndTheJobDropped) {
  RecordingPrinter printer;
  // A kilometre of chord: thousands of columns.
  EXPECT_THROW_MSG(RunPrint(printer, Rhombus(), Request("1000000")), AppError,
                   "Die Schablone bräuchte mehr als 1000 Seiten");
  EXPECT_EQ(printer.Page.Entries().back(), "Abort");
  EXPECT_THAT(printer.Page.Entries(), Not(Contains("NewPage")));
}

} // namespace
} // namespace velkori::test
