// Rib sets printed: as a PDF file read back with poppler and pdfminer, on
// the test scheduler's PDF printer, and written by velkori --export without
// any display. Pages are counted and numbered, each carries the check bar,
// every rib's label is there and every cut contour has its rib's shape.
#include "PdfTools.h"
#include "PrintServiceClient.h"
#include "platform/PdfFilePrinter.h"
#include "platform/QtPrinter.h"
#include "ribset/RibSet.h"
#include "support/Command.h"
#include "support/ContourMismatch.h"
#include "support/PrintRequests.h"
#include "support/TempDir.h"
#include "vector/RibPages.h"
#include "vector/SheetPages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace velkori;
using namespace velkori::test;

namespace {

constexpr double kToleranceMm = 0.01;

// Three ribs that share no page with a bigger one: 200 to 120 mm, two
// spars, planking and washout, and edge stock.
std::string SetText(const std::string& ribs, const std::string& rootChord,
                    const std::string& tipChord) {
  return "[Rippensatz]\r\nWurzelprofil=NACA2412.KOO\r\nRandprofil=NACA0009.DAT\r\n"
         "Wurzeltiefe=" +
         rootChord + "\r\nRandtiefe=" + tipChord + "\r\nSpannweite=600\r\nRippen=" + ribs +
         "\r\nSchraenkung=3\r\nDrehpunkt=30\r\nBeplankungOben=1,5\r\nBeplankungUnten=1\r\n"
         "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefe=4\r\nAbstandWurzel=60\r\nAbstandRand=40\r\n"
         "[Holm2]\r\nSeite=unten\r\nBreite=4\r\nTiefe=3\r\nAbstandWurzel=60\r\n"
         "[Nasenleiste]\r\nBreite=3\r\n[Endleiste]\r\nBreite=6\r\n";
}

class RibSetPrint : public ::testing::Test {
protected:
  // The set's file beside copies of the example profiles it names.
  std::string WriteSet(const std::string& name, const std::string& text) {
    for (const char* profile : {"NACA2412.KOO", "NACA0009.DAT"}) {
      const std::string to = folder.File(profile);
      if (!std::filesystem::exists(to))
        std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + profile, to);
    }
    return folder.Write(name, text);
  }

  std::string PrintToPdfFile(const std::vector<ribset::Rib>& ribs, const std::string& name) {
    PdfFilePrinter printer;
    const std::string file = folder.File(name);
    printer.SetFileName(file);
    TPrintJobOptions options;
    options.Texts = GermanPageTexts();
    vec::PrintRibSet(printer, ribs, name, options);
    return file;
  }

  TempDir folder;
};

double Length(const PdfLine& l) {
  return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
}

// The page's strokes as on the landscape page, whichever way the printer
// laid it on its sheet.
std::vector<PdfLine> Landscape(const PdfPageStrokes& page) {
  std::vector<PdfLine> lines;
  for (const PdfStroke& s : page.Strokes) {
    const PdfLine& l = s.Line;
    lines.push_back(page.WidthMm > page.HeightMm
                        ? l
                        : PdfLine{page.HeightMm - l.Y1, l.X1, page.HeightMm - l.Y2, l.X2});
  }
  return lines;
}

// Every page: "Seite i von n" and one check bar of 100 mm +- 0.05 inside the
// printable area (the page less margin on every side), labelled "100 mm".
void ExpectNumberedPagesWithCheckBars(const std::string& pdf,
                                      const std::vector<PdfPageStrokes>& read, int pages,
                                      double margin) {
  EXPECT_EQ(ReadPdfInfo(pdf).Pages, pages);
  ASSERT_EQ(read.size(), std::size_t(pages));
  for (int p = 0; p < pages; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const std::string text = ReadPdfPageText(pdf, p + 1);
    EXPECT_NE(text.find("Seite " + std::to_string(p + 1) + " von " + std::to_string(pages)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("100 mm"), std::string::npos);
    std::vector<PdfLine> bars;
    for (const PdfLine& l : Landscape(read[std::size_t(p)]))
      if (std::abs(l.Y1 - l.Y2) < kToleranceMm && std::abs(Length(l) - 100) < 1)
        bars.push_back(l);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(Length(bars[0]), 100, 0.05);
    EXPECT_TRUE(std::min(bars[0].X1, bars[0].X2) > margin &&
                std::max(bars[0].X1, bars[0].X2) < 297 - margin && bars[0].Y1 > margin &&
                bars[0].Y1 < 210 - margin);
  }
}

// The labels of all pages, in their order, each once.
void ExpectLabelsInOrder(const std::string& pdf, int pages, const std::vector<ribset::Rib>& ribs) {
  std::string all;
  for (int p = 1; p <= pages; ++p)
    all += ReadPdfPageText(pdf, p);
  std::size_t from = 0;
  for (const ribset::Rib& rib : ribs) {
    const std::size_t at = all.find(rib.label, from);
    ASSERT_NE(at, std::string::npos) << rib.label << " missing or out of order";
    EXPECT_EQ(all.find(rib.label, at + 1), std::string::npos) << rib.label << " twice";
    from = at + rib.label.size();
  }
}

// The rings drawn with the heavier pen, in the order drawn: consecutive
// strokes that join end to start make one ring, in mm with y up.
std::vector<geo::Path> HeavyRings(const std::vector<PdfPageStrokes>& pages) {
  std::vector<geo::Path> rings;
  for (const PdfPageStrokes& page : pages) {
    double thinnest = 1e300;
    for (const PdfStroke& s : page.Strokes)
      thinnest = std::min(thinnest, s.Width);
    bool open = false;
    for (const PdfStroke& s : page.Strokes) {
      if (s.Width < 3 * thinnest) {
        open = false;
        continue;
      }
      const geo::Point a{s.Line.X1, -s.Line.Y1}, b{s.Line.X2, -s.Line.Y2};
      if (!open || geo::Distance(rings.back().back(), a) > kToleranceMm) {
        rings.push_back({a});
        open = true;
      }
      rings.back().push_back(b);
    }
  }
  return rings;
}

// velkori --export with no display at all; its exit code and error output.
int ExportWithoutDisplay(const std::string& output, const std::string& input, std::string& errors) {
  const velkori::test::CommandResult run = velkori::test::RunCommand(
      velkori::test::HeadlessExportCommand(VELKORI_PROGRAM, output, input) + " 2>&1 >/dev/null");
  errors = run.output;
  return run.exitCode;
}

// The lines on a layer ("Schnitt": the cut contours) of a DXF sheet file, in
// its order, read back by Debian's ezdxf (mm, y up, the sheet's frame).
std::vector<geo::Path> DxfLines(const std::string& dxf, const std::string& onLayer) {
  const velkori::test::CommandResult read = velkori::test::RunCommand(
      "/usr/bin/python3 '" + std::string(VELKORI_READ_VECTOR_SCRIPT) + "' '" + dxf + "'");
  EXPECT_EQ(read.exitCode, 0) << read.output;
  const std::string& listing = read.output;
  std::vector<geo::Path> contours;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string kind, layer;
    int closed = 0;
    std::size_t count = 0;
    if (!(in >> kind >> layer >> closed >> count) || kind != "POLY" || layer != onLayer)
      continue;
    geo::Path path(count);
    for (geo::Point& p : path)
      in >> p.x >> p.y;
    contours.push_back(path);
  }
  return contours;
}

// The rings drawn with the heavier pen on one page, in the order drawn, in
// the sheet's frame: the page's strokes (mm from its top-left, y down) less
// the margin round the sheet, y turned up.
std::vector<geo::Path> SheetRings(const PdfPageStrokes& page, double sheetHeight) {
  std::vector<geo::Path> rings;
  for (geo::Path ring : HeavyRings({page})) {
    for (geo::Point& p : ring) // HeavyRings gives (x, -y down)
      p = {p.x - vec::kSheetPageMargin, sheetHeight + vec::kSheetPageMargin + p.y};
    rings.push_back(ring);
  }
  return rings;
}

// How far the two rings stray from each other, where they lie.
double Distance(const geo::Path& a, const geo::Path& b) {
  double worst = 0;
  for (geo::Point p : a)
    worst = std::max(worst, geo::DistanceToPath(p, b, true));
  for (geo::Point p : b)
    worst = std::max(worst, geo::DistanceToPath(p, a, true));
  return worst;
}

} // namespace

// Eight ribs in a PDF file: numbered pages with their check bars, every
// label in order, and each rib's cut contour, drawn with a pen four times
// the others', the rib's own contour to the 0.1 mm of the page's grid.
TEST_F(RibSetPrint, PdfFileHoldsEveryRibWithItsLabelAndContour) {
  const ribset::RibSet set = ribset::LoadRibSet(WriteSet("satz.vrs", SetText("8", "200", "120")));
  const std::string pdf = PrintToPdfFile(set.ribs, "satz.pdf");
  const int pages = ReadPdfInfo(pdf).Pages;
  EXPECT_GE(pages, 2) << "eight ribs of 230 to 150 mm by 40 mm do not fit one page";
  const std::vector<PdfPageStrokes> strokes = ReadPdfStrokes(pdf);
  ExpectNumberedPagesWithCheckBars(pdf, strokes, pages, kPdfMarginMm);
  ExpectLabelsInOrder(pdf, pages, set.ribs);
  // One wording wherever a rib is labelled: a decimal only where the value has one.
  EXPECT_EQ(set.ribs[0].label, "Rippe 1 · 200 mm · Station 0 mm");
  EXPECT_EQ(set.ribs[1].label, "Rippe 2 · 188,6 mm · Station 85,7 mm");

  const std::vector<geo::Path> rings = HeavyRings(strokes);
  ASSERT_EQ(rings.size(), set.ribs.size());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(set.ribs[i].label);
    ASSERT_EQ(set.ribs[i].cut.size(), 1u);
    const geo::Path& contour = set.ribs[i].cut.front().outer;
    EXPECT_NEAR(rings[i].front().x, rings[i].back().x, kToleranceMm) << "the ring is closed";
    EXPECT_NEAR(rings[i].front().y, rings[i].back().y, kToleranceMm);
    const geo::Box printed = geo::BoundsOf(rings[i]), model = geo::BoundsOf(contour);
    EXPECT_NEAR(printed.Width(), model.Width(), 0.1 + kToleranceMm);
    EXPECT_NEAR(printed.Height(), model.Height(), 0.1 + kToleranceMm);
    EXPECT_LT(velkori::test::ContourMismatch(rings[i], contour), 0.1 + kToleranceMm);
  }
  for (const PdfPageStrokes& page : strokes) {
    double thinnest = 1e300, heaviest = 0;
    for (const PdfStroke& s : page.Strokes) {
      thinnest = std::min(thinnest, s.Width);
      heaviest = std::max(heaviest, s.Width);
    }
    EXPECT_DOUBLE_EQ(heaviest, 4 * thinnest);
  }
}

// A 600 mm rib needs three pages across (277 mm printable, each further
// page 267 mm on), a 500 mm one two: five pages, all numbered, each with
// its check bar, as single ribs are tiled.
TEST_F(RibSetPrint, RibLargerThanThePageIsTiledAcrossPages) {
  const ribset::RibSet set = ribset::LoadRibSet(WriteSet("gross.vrs", SetText("2", "600", "500")));
  const std::string pdf = PrintToPdfFile(set.ribs, "gross.pdf");
  ExpectNumberedPagesWithCheckBars(pdf, ReadPdfStrokes(pdf), 5, kPdfMarginMm);
  ExpectLabelsInOrder(pdf, 5, set.ribs);
}

// Three ribs through the test run's own scheduler, to its PDF printer (A4
// without margins): the job arrives under the set's name and prints every
// rib on numbered pages with check bars.
TEST_F(RibSetPrint, SmallSetThroughTheTestScheduler) {
  const ribset::RibSet set = ribset::LoadRibSet(WriteSet("klein.vrs", SetText("3", "200", "120")));
  QtPrinter printer;
  ASSERT_EQ(printer.Printers()[1], "Velkori-PDF");
  printer.SetPrinterIndex(1);
  const std::string title = UniqueName("Kleiner Satz");
  TPrintJobOptions options;
  options.Texts = GermanPageTexts();
  vec::PrintRibSet(printer, set.ribs, title, options);
  const JobRecord job = WaitForFinishedJob("Rippensatz - " + title);
  ASSERT_TRUE(job.Completed);
  const std::string pdf = OutputPdf(job.Id);
  ASSERT_EQ(ReadPdfInfo(pdf).Pages, 1);
  const std::vector<PdfPageStrokes> strokes = ReadPdfStrokes(pdf);
  ExpectNumberedPagesWithCheckBars(pdf, strokes, 1, 0);
  ExpectLabelsInOrder(pdf, 1, set.ribs);
  EXPECT_EQ(HeavyRings(strokes).size(), set.ribs.size());
}

// velkori --export OUT.pdf without DISPLAY: the same pages as the PDF-file
// printer makes in this process, A4 landscape, nothing on stderr.
TEST_F(RibSetPrint, HeadlessExportWritesThePdfWithoutADisplay) {
  const std::string vrs = WriteSet("satz.vrs", SetText("8", "200", "120"));
  const ribset::RibSet set = ribset::LoadRibSet(vrs);
  const std::string own = PrintToPdfFile(set.ribs, "eigen.pdf");
  const std::string pdf = folder.File("Ausgabe.PDF");
  std::string errors;
  EXPECT_EQ(ExportWithoutDisplay(pdf, vrs, errors), 0);
  EXPECT_EQ(errors, "");
  const PdfInfo info = ReadPdfInfo(pdf);
  EXPECT_NEAR(info.WidthPt, 842, 1);
  EXPECT_NEAR(info.HeightPt, 595, 1);
  EXPECT_EQ(info.Pages, ReadPdfInfo(own).Pages);
  ExpectNumberedPagesWithCheckBars(pdf, ReadPdfStrokes(pdf), info.Pages, kPdfMarginMm);
  ExpectLabelsInOrder(pdf, info.Pages, set.ribs);
  const std::string facts = RunCommand("pdfinfo", {pdf});
  EXPECT_TRUE(std::regex_search(facts, std::regex("(^|\n)Title: +Rippensatz - satz\\.vrs\n")))
      << facts;
}

// PDF, SVG and DXF of one set tell the same: here the ribs too thin for all
// the lightening holes asked for, without a sheet size.
TEST_F(RibSetPrint, EveryOutputTypeTellsTheSameNotes) {
  const std::string vrs = WriteSet("loecher.vrs", SetText("4", "200", "120") +
                                                      "[Erleichterung]\r\nAnzahl=6\r\nSteg=3\r\n");
  std::string pdfErrors, svgErrors, dxfErrors;
  ASSERT_EQ(ExportWithoutDisplay(folder.File("l.pdf"), vrs, pdfErrors), 0) << pdfErrors;
  ASSERT_EQ(ExportWithoutDisplay(folder.File("l.svg"), vrs, svgErrors), 0) << svgErrors;
  ASSERT_EQ(ExportWithoutDisplay(folder.File("l.dxf"), vrs, dxfErrors), 0) << dxfErrors;
  EXPECT_NE(svgErrors.find("Erleichterungsl"), std::string::npos) << svgErrors;
  EXPECT_EQ(pdfErrors, svgErrors);
  EXPECT_EQ(dxfErrors, svgErrors);
}

// Bad input: the German message on stderr, exit 1, and no file, or the old
// one untouched.
TEST_F(RibSetPrint, HeadlessExportOfBadInputWritesNothing) {
  const std::string good = WriteSet("satz.vrs", SetText("3", "200", "120"));
  const std::string noProfile =
      folder.Write("ohne.vrs", "[Rippensatz]\r\nWurzelprofil=FEHLT.DAT\r\n"
                               "Wurzeltiefe=200\r\nRandtiefe=120\r\n"
                               "Spannweite=600\r\nRippen=3\r\n");
  const std::string badKey = WriteSet("falsch.vrs", SetText("0", "200", "120"));
  struct Case {
    const char* name;
    std::string output, input;
    std::string message; // a part of the message
  };
  const std::vector<Case> cases = {
      {"a profile file that is not there", folder.File("a.pdf"), noProfile, "FEHLT.DAT"},
      {"a key out of range", folder.File("b.pdf"), badKey, "Rippen"},
      {"a rib-set file that is not there", folder.File("c.pdf"), folder.File("nichts.vrs"),
       "nichts.vrs"},
      {"a folder that is not there", folder.File("fehlt/d.pdf"), good,
       folder.File("fehlt/d.pdf") + ": Datei nicht gefunden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string errors;
    EXPECT_EQ(ExportWithoutDisplay(c.output, c.input, errors), 1);
    EXPECT_EQ(errors.rfind("velkori: ", 0), 0u) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(c.output));
  }
  // An old file stays as it was.
  const std::string old = folder.Write("alt.pdf", "alter Inhalt");
  std::string errors;
  EXPECT_EQ(ExportWithoutDisplay(old, badKey, errors), 1);
  EXPECT_EQ(folder.Read("alt.pdf"), "alter Inhalt");
  const std::size_t files =
      std::size_t(std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
  EXPECT_EQ(files, 6u) << "two profiles, three sets and the old file, nothing besides";
}

// A nested set exported as PDF: one page a sheet, each the sheet's size and
// the margin the SVG files keep (Qt writes the page in whole points), and
// on every page the sheet's cut contours, kerf and holes included, where
// the DXF sheet file of the same export has them, to within 0.1 mm (the
// page's grid is 0.1 mm). The sheets used are told on stderr as for DXF.
TEST_F(RibSetPrint, NestedSetExportsOnePdfPagePerSheetAtFullSize) {
  constexpr double kWidth = 300, kHeight = 80;
  const std::string vrs =
      WriteSet("tafel.vrs", SetText("14", "200", "120") + "[Laser]\r\nSchnittbreite=0,3\r\n"
                                                          "Tafelbreite=300\r\nTafelhoehe=80\r\n"
                                                          "Abstand=3\r\n[Erleichterung]\r\n"
                                                          "Anzahl=2\r\nSteg=3\r\n");
  std::string pdfErrors, dxfErrors;
  ASSERT_EQ(ExportWithoutDisplay(folder.File("tafel.pdf"), vrs, pdfErrors), 0) << pdfErrors;
  ASSERT_EQ(ExportWithoutDisplay(folder.File("tafel.dxf"), vrs, dxfErrors), 0) << dxfErrors;
  EXPECT_EQ(pdfErrors, dxfErrors);
  const int sheets = std::atoi(pdfErrors.substr(std::string("velkori: ").size()).c_str());
  ASSERT_GE(sheets, 2) << pdfErrors;
  EXPECT_FALSE(std::filesystem::exists(folder.File("tafel-1.pdf")));

  const std::string pdf = folder.File("tafel.pdf");
  EXPECT_EQ(ReadPdfInfo(pdf).Pages, sheets);
  const std::vector<PdfPageStrokes> pages = ReadPdfStrokes(pdf);
  ASSERT_EQ(pages.size(), std::size_t(sheets));
  const double halfPoint = 25.4 / 72 / 2;
  for (int k = 0; k < sheets; ++k) {
    SCOPED_TRACE("sheet " + std::to_string(k + 1));
    const PdfPageStrokes& page = pages[std::size_t(k)];
    EXPECT_NEAR(page.WidthMm, kWidth + 2 * vec::kSheetPageMargin, halfPoint);
    EXPECT_NEAR(page.HeightMm, kHeight + 2 * vec::kSheetPageMargin, halfPoint);
    const std::vector<geo::Path> rings = SheetRings(page, kHeight);
    const std::string dxf = folder.File("tafel-" + std::to_string(k + 1) + ".dxf");
    const std::vector<geo::Path> contours = DxfLines(dxf, "Schnitt");
    ASSERT_EQ(rings.size(), contours.size());
    ASSERT_GT(contours.size(), 3u);
    for (std::size_t i = 0; i < rings.size(); ++i)
      EXPECT_LT(Distance(rings[i], contours[i]), 0.01) << "contour " << i; // not rounded to 0.1 mm
    // The sheet's outline with the thin pen, its corners where the sheet's are.
    bool outline[4] = {};
    for (const PdfStroke& s : page.Strokes) {
      const geo::Point a{s.Line.X1 - vec::kSheetPageMargin,
                         kHeight + vec::kSheetPageMargin - s.Line.Y1};
      const geo::Point b{s.Line.X2 - vec::kSheetPageMargin,
                         kHeight + vec::kSheetPageMargin - s.Line.Y2};
      const geo::Point corners[4] = {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
      for (int c = 0; c < 4; ++c)
        outline[c] =
            outline[c] ||
            (geo::Distance(a, corners[c]) < 0.01 &&
             geo::Distance(b, corners[(c + 1) % 4]) < 0.01) ||
            (geo::Distance(b, corners[c]) < 0.01 && geo::Distance(a, corners[(c + 1) % 4]) < 0.01);
    }
    EXPECT_TRUE(outline[0] && outline[1] && outline[2] && outline[3]);
    // The labels as the sheet file's strokes, not a printer font of other
    // width: every point of them the end of a stroke on the page.
    const std::vector<geo::Path> labels = DxfLines(dxf, "Beschriftung");
    ASSERT_FALSE(labels.empty());
    for (const geo::Path& stroke : labels)
      for (geo::Point p : stroke) {
        double nearest = 1e9;
        for (const PdfStroke& s : page.Strokes)
          for (geo::Point end :
               {geo::Point{s.Line.X1, s.Line.Y1}, geo::Point{s.Line.X2, s.Line.Y2}})
            nearest =
                std::min(nearest, geo::Distance(p, {end.x - vec::kSheetPageMargin,
                                                    kHeight + vec::kSheetPageMargin - end.y}));
        ASSERT_LT(nearest, 0.1) << "a label's point at (" << p.x << ", " << p.y << ")";
      }
  }
  const std::string facts = RunCommand("pdfinfo", {pdf});
  EXPECT_TRUE(std::regex_search(facts, std::regex("(^|\n)Title: +Rippensatz - tafel\\.vrs\n")))
      << facts;
}
