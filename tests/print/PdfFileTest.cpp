// The PDF file as a printer: its page, its document facts, its whole-or-nothing
// write; and the same sheet on the test scheduler's PDF printer, stroke for
// stroke, on one page and over several.
#include "PdfTools.h"
#include "PrintServiceClient.h"
#include "core/Errors.h"
#include "drawing/Sheet.h"
#include "platform/PdfFilePrinter.h"
#include "platform/QtPrinter.h"
#include "support/ExpectThrowMsg.h"
#include "support/PrintRequests.h"
#include "support/RecordingCanvas.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

using velkori::AbortError;
using velkori::AppError;
using velkori::InvalidOpError;
using velkori::PdfFilePrinter;
using velkori::QtPrinter;
using namespace velkori::test;

namespace {

// 0.01 mm, the tolerance for every stroke.
constexpr double kToleranceMm = 0.01;

// MarginMm 0: the whole sheet printable, as on the scheduler's PDF printer.
void PrintToFile(const TPrintRequest& Request, const std::string& File,
                 int MarginMm = velkori::kPdfMarginMm) {
  PdfFilePrinter printer(MarginMm);
  printer.SetFileName(File);
  RunPrint(printer, Rhombus(), Request);
}

std::string PrintOnScheduler(TPrintRequest Request) {
  QtPrinter printer;
  Request.PrinterIndex = 1; // Velkori-PDF: A4 with no margins
  EXPECT_EQ(printer.Printers()[1], "Velkori-PDF");
  RunPrint(printer, Rhombus(), Request);
  const JobRecord job = WaitForFinishedJob("Profil - " + Request.EntryText);
  EXPECT_TRUE(job.Completed);
  return OutputPdf(job.Id);
}

// The page's strokes as on the landscape page; the scheduler's printer puts
// the landscape page on a portrait sheet turned a quarter anticlockwise.
std::vector<PdfLine> Landscape(const PdfPageLines& Page) {
  if (Page.WidthMm > Page.HeightMm) {
    return Page.Lines;
  }
  std::vector<PdfLine> turned;
  for (const PdfLine& l : Page.Lines) {
    turned.push_back({Page.HeightMm - l.Y1, l.X1, Page.HeightMm - l.Y2, l.X2});
  }
  return turned;
}

bool Same(const PdfLine& A, const PdfLine& B) {
  const auto near = [](double a, double b) { return std::abs(a - b) <= kToleranceMm; };
  return (near(A.X1, B.X1) && near(A.Y1, B.Y1) && near(A.X2, B.X2) && near(A.Y2, B.Y2)) ||
         (near(A.X1, B.X2) && near(A.Y1, B.Y2) && near(A.X2, B.X1) && near(A.Y2, B.Y1));
}

void ExpectSameStrokes(const std::vector<PdfLine>& A, const std::vector<PdfLine>& B) {
  EXPECT_EQ(A.size(), B.size());
  for (const PdfLine& a : A) {
    EXPECT_TRUE(std::any_of(B.begin(), B.end(), [&](const PdfLine& b) { return Same(a, b); }))
        << "no match for (" << a.X1 << ", " << a.Y1 << ")-(" << a.X2 << ", " << a.Y2 << ")";
  }
}

double Length(const PdfLine& L) {
  return std::hypot(L.X2 - L.X1, L.Y2 - L.Y1);
}

// The pages of a single-row sheet laid side by side, each 287 mm (the page
// less the 10 mm overlap) right of the one before: every segment of the one
// sheet is drawn on some page where the sheet puts it, and every other stroke
// is an arm of a cross, drawn on two pages at the same place, or page
// furniture (check bar, dashed edges).
void ExpectPagesMakeTheSheet(const std::vector<PdfPageLines>& Pages, const TPrintRequest& Request) {
  RecordingCanvas canvas;
  const TMeasurements m = ConvertMeasurements(Request.ChordText, Request.SkinTopText,
                                              Request.SkinBottomText, Request.DecimalSeparator);
  DrawSheet(canvas, Rhombus(), {m.Chord, m.SkinTop, m.SkinBottom, BaseYFromVertSize(210)});
  std::vector<PdfLine> sheet, shown, crosses;
  for (const Segment& s : canvas.Segments()) {
    sheet.push_back({s.From.X / 10.0, -s.From.Y / 10.0, s.To.X / 10.0, -s.To.Y / 10.0});
  }
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    const double offset = 287.0 * double(i);
    for (PdfLine l : Landscape(Pages[i])) {
      l.X1 += offset;
      l.X2 += offset;
      const bool ofSheet =
          std::any_of(sheet.begin(), sheet.end(), [&](const PdfLine& s) { return Same(l, s); });
      if (ofSheet) {
        shown.push_back(l);
      } else if (std::abs(Length(l) - 8) <= kToleranceMm) {
        crosses.push_back(l);
      } else {
        // Else only the check bar, its ticks and the dashed edges of the neighbours.
        const double length = Length(l);
        EXPECT_TRUE(std::abs(length - 100) <= kToleranceMm ||
                    std::abs(length - 4) <= kToleranceMm || std::abs(length - 210) <= kToleranceMm)
            << "a stroke of " << length << " mm on page " << i + 1;
      }
    }
  }
  for (const PdfLine& s : sheet) {
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(), [&](const PdfLine& l) { return Same(l, s); }))
        << "segment (" << s.X1 << ", " << s.Y1 << ")-(" << s.X2 << ", " << s.Y2 << ") not printed";
  }
  EXPECT_EQ(crosses.size(), Pages.size() > 1 ? 8 * (Pages.size() - 1) : 0u);
  for (const PdfLine& arm : crosses) {
    EXPECT_EQ(std::count_if(crosses.begin(), crosses.end(),
                            [&](const PdfLine& l) { return Same(l, arm); }),
              2)
        << "cross arm at (" << arm.X1 << ", " << arm.Y1 << ") not on two pages";
  }
}

} // namespace

TEST(PdfFile, A4LandscapeInsideASafeMarginAt300Dpi) {
  PdfFilePrinter printer;
  EXPECT_EQ(printer.Printers(), std::vector<std::string>{"PDF-Datei"});
  printer.SetLandscape();
  // 10 mm on every side: 277 x 190 mm printable.
  EXPECT_EQ(printer.VertSize(), 190);
  EXPECT_EQ(printer.HorzSize(), 277);
  EXPECT_EQ(printer.LogPixelsY(), 300);
  EXPECT_FALSE(printer.Fonts().empty());

  const TempDir folder;
  const std::string file = folder.File("rippe.pdf");
  const std::string entry = "Wurzelrippe Flügel";
  PrintToFile(DefaultRequest(entry), file);
  const PdfInfo info = ReadPdfInfo(file);
  EXPECT_EQ(info.Pages, 1);
  EXPECT_NEAR(info.WidthPt, 842, 1);
  EXPECT_NEAR(info.HeightPt, 595, 1);
  const std::string facts = RunCommand("pdfinfo", {file});
  EXPECT_TRUE(std::regex_search(facts, std::regex("(^|\n)Title: +Profil - " + entry + "\n")))
      << facts;
  EXPECT_TRUE(std::regex_search(facts, std::regex("\nCreator: +Velkori 1\\.3\n"))) << facts;
  // Vector strokes: the outline's leading edge 20 mm into the printable area,
  // chord line across its middle, which is the page's.
  const std::vector<PdfPageLines> pages = ReadPdfLines(file);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(std::any_of(pages[0].Lines.begin(), pages[0].Lines.end(), [](const PdfLine& l) {
    return std::abs(l.X2 - 30) < kToleranceMm && std::abs(l.Y2 - 105) < kToleranceMm;
  }));
  // The title is as tall as on a 300-dpi printer: 11 pt to 46 tenths of a millimetre.
  const std::vector<PdfWord> words = ReadPdfWords(file);
  ASSERT_FALSE(words.empty());
  EXPECT_NEAR(words[0].XMin * 25.4 / 72, 45, 0.5);
}

TEST(PdfFile, EqualsTheSchedulersPdfPrinterStrokeForStroke) {
  for (const char* chord : {"200", "437,5", "1000"}) {
    SCOPED_TRACE(chord);
    TPrintRequest request = DefaultRequest(UniqueName(std::string("Vergleich ") + chord));
    request.ChordText = chord;
    const TempDir folder;
    const std::string file = folder.File("vergleich.pdf");
    PrintToFile(request, file, 0);
    const std::vector<PdfPageLines> own = ReadPdfLines(file);
    const std::string their = PrintOnScheduler(request);
    const std::vector<PdfPageLines> theirs = ReadPdfLines(their);
    ASSERT_EQ(own.size(), theirs.size());
    ASSERT_FALSE(own[0].Lines.empty());
    for (std::size_t i = 0; i < own.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      ExpectSameStrokes(Landscape(own[i]), Landscape(theirs[i]));
    }
    ExpectPagesMakeTheSheet(theirs, request);
  }
}

// Nothing of the first page lands in the 10 mm margin, on a sheet that fits
// and on one that runs on over further pages (rendered at 0.1 mm per dot).
TEST(PdfFile, NothingLandsInTheMargin) {
  for (const char* chord : {"200", "1000"}) {
    SCOPED_TRACE(chord);
    TPrintRequest request = DefaultRequest("Rand");
    request.ChordText = chord;
    const TempDir folder;
    const std::string file = folder.File("rand.pdf");
    PrintToFile(request, file);
    const GrayImage page = RenderPdf(file, 254);
    double inkInside = 0, inkInMargin = 0;
    for (double y = 0.05; y < 210; y += 0.1) {
      for (double x = 0.05; x < 297; x += 0.1) {
        const bool ink = page.InkAt(x, y) > 0.5;
        const bool margin = x < 9.8 || x > 287.2 || y < 9.8 || y > 200.2;
        (margin ? inkInMargin : inkInside) += ink;
      }
    }
    EXPECT_GT(inkInside, 0);
    EXPECT_EQ(inkInMargin, 0);
  }
}

// The check bar measured on the printed file: 100 mm to 0.05 mm, inside the
// printable area, on every page of a sheet over several pages and on no page
// of a sheet that fits one.
TEST(PdfFile, CheckBarIsAHundredMillimetresOnPagesOfALongSheet) {
  for (const auto& [chord, pages] : {std::pair{"200", 1u}, std::pair{"1000", 4u}}) {
    SCOPED_TRACE(chord);
    TPrintRequest request = DefaultRequest("Pruefstab");
    request.ChordText = chord;
    const TempDir folder;
    const std::string file = folder.File("stab.pdf");
    PrintToFile(request, file);
    const std::vector<PdfPageLines> read = ReadPdfLines(file);
    ASSERT_EQ(read.size(), std::size_t(pages));
    for (const PdfPageLines& page : read) {
      std::vector<PdfLine> bars;
      for (const PdfLine& l : page.Lines) {
        if (std::abs(l.Y1 - l.Y2) < kToleranceMm && std::abs(Length(l) - 100) < 1) {
          bars.push_back(l);
        }
      }
      ASSERT_EQ(bars.size(), pages > 1 ? 1u : 0u);
      for (const PdfLine& bar : bars) {
        EXPECT_NEAR(Length(bar), 100, 0.05);
        EXPECT_TRUE(std::min(bar.X1, bar.X2) > 10 && std::max(bar.X1, bar.X2) < 287 &&
                    bar.Y1 > 10 && bar.Y1 < 200);
      }
    }
    const std::vector<PdfWord> words = ReadPdfWords(file);
    EXPECT_EQ(std::count_if(words.begin(), words.end(),
                            [](const PdfWord& w) { return w.Text == "100"; }) > 0,
              pages > 1);
  }
}

TEST(PdfFile, WrittenWholeOrNotAtAll) {
  const TempDir folder;
  const std::string file = folder.Write("alt.pdf", "old contents");
  const auto onlyTheOldFile = [&] {
    EXPECT_EQ(folder.Read("alt.pdf"), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  };
  // A drawing error drops the job.
  TPrintRequest absurd = DefaultRequest("Rippe");
  absurd.ChordText = "1e9";
  EXPECT_THROW(PrintToFile(absurd, file), InvalidOpError);
  onlyTheOldFile();
  // A folder that is not there: the write fails with its own message.
  EXPECT_THROW_MSG(PrintToFile(DefaultRequest("Rippe"), folder.File("fehlt/neu.pdf")),
                   velkori::InOutError, "Datei nicht gefunden");
  onlyTheOldFile();
  // A good print replaces the file whole.
  PrintToFile(DefaultRequest("Rippe"), file);
  EXPECT_EQ(folder.Read("alt.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Pages of the caller's size (a sheet of material at 1:1): wide or tall as
// the size says, printable to the edges, the canvas's origin at the page's
// corner; without a size the next job is A4 again.
TEST(PdfFile, PagesOfAGivenSizeArePrintableToTheirEdges) {
  const TempDir folder;
  struct Case {
    const char* row;
    double width, height;
  };
  for (const Case c : {Case{"wide", 610.5, 110}, Case{"tall", 160, 410}}) {
    SCOPED_TRACE(c.row);
    PdfFilePrinter printer;
    printer.SetFileName(folder.File(std::string(c.row) + ".pdf"));
    printer.SetPaperSize(velkori::TPaperSize{c.width, c.height});
    EXPECT_EQ(printer.HorzSize(), int(c.width));
    EXPECT_EQ(printer.VertSize(), int(c.height));
    printer.BeginDoc();
    EXPECT_THROW(printer.SetPaperSize(std::nullopt), velkori::PrinterError);
    printer.SetLometric();
    printer.Canvas().MoveTo(0, 0);
    printer.Canvas().LineTo(1000, -500);
    printer.NewPage();
    printer.Canvas().MoveTo(0, 0);
    printer.Canvas().LineTo(int(c.width * 10), -int(c.height * 10));
    printer.EndDoc();
    const std::vector<PdfPageLines> pages = ReadPdfLines(printer.FileName());
    ASSERT_EQ(pages.size(), 2u);
    for (const PdfPageLines& page : pages) {
      // Qt gives the page whole points.
      EXPECT_NEAR(page.WidthMm, c.width, 25.4 / 72 / 2);
      EXPECT_NEAR(page.HeightMm, c.height, 25.4 / 72 / 2);
      ASSERT_EQ(page.Lines.size(), 1u);
      EXPECT_NEAR(page.Lines[0].X1, 0, kToleranceMm);
      EXPECT_NEAR(page.Lines[0].Y1, 0, kToleranceMm);
    }
    EXPECT_NEAR(pages[0].Lines[0].X2, 100, kToleranceMm);
    EXPECT_NEAR(pages[0].Lines[0].Y2, 50, kToleranceMm);
    EXPECT_NEAR(pages[1].Lines[0].X2, int(c.width * 10) / 10.0, kToleranceMm);
    EXPECT_NEAR(pages[1].Lines[0].Y2, c.height, kToleranceMm);

    printer.SetPaperSize(std::nullopt);
    printer.SetLandscape();
    EXPECT_EQ(printer.HorzSize(), 277);
    EXPECT_EQ(printer.VertSize(), 190);
    printer.BeginDoc();
    printer.EndDoc();
    const PdfInfo info = ReadPdfInfo(printer.FileName());
    EXPECT_NEAR(info.WidthPt, 842, 1);
    EXPECT_NEAR(info.HeightPt, 595, 1);
  }
}

TEST(PagedPrint, PagesOfTheMarginsPrinterStayInItsPrintableArea) {
  // 1000 mm on the printer with margins: 272 x 193 mm printable, four pages.
  QtPrinter printer;
  ASSERT_EQ(printer.Printers()[0], "Velkori-Margins");
  printer.SetPrinterIndex(0);
  printer.SetLandscape();
  EXPECT_EQ(printer.HorzSize(), 297 - 10 - 15);
  TPrintRequest request = DefaultRequest(UniqueName("Lange Rippe"), 0);
  request.ChordText = "1000";
  RunPrint(printer, Rhombus(), request);
  const JobRecord job = WaitForFinishedJob("Profil - " + request.EntryText);
  ASSERT_TRUE(job.Completed);
  const std::string pdf = OutputPdf(job.Id);
  EXPECT_EQ(ReadPdfLines(pdf).size(), 4u);
  // The first page's outline runs on past its printable area, which ends
  // 10 + 272 mm from the landscape page's left edge: no ink beyond it (to
  // 0.2 mm, the rendering's pixels at the cut).
  const GrayImage sheet = RenderPdf(pdf, 254);
  const double sheetHeightMm = 297.04;
  double inkInside = 0, inkBeyond = 0;
  for (double y = 6; y < 197; y += 0.1) {
    for (double x = 270; x < 297; x += 0.1) {
      // The landscape page lies on the portrait sheet turned a quarter anticlockwise.
      const bool ink = sheet.InkAt(y, sheetHeightMm - x) > 0.5;
      inkInside += x < 282 && ink;
      inkBeyond += x > 282.2 && ink;
    }
  }
  EXPECT_GT(inkInside, 0);
  EXPECT_EQ(inkBeyond, 0);
}
