// A whole print through the real scheduler to its PDF printers, read back
// from the PDF: one page, the title, the job's name in the scheduler's
// records, and the drawing at full size where the sheet coordinates put it.
#include "PdfTools.h"
#include "PrintServiceClient.h"
#include "drawing/Sheet.h"
#include "platform/QtPrinter.h"
#include "support/PrintRequests.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using velkori::QtPrinter;
using namespace velkori::test;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Sheet units (0.1 mm): positions must hold to 0.2 mm.
constexpr double kTolerance = 2.0;
constexpr int kRenderDpi = 508; // 0.05 mm pixels

// Where the printable area lies on the landscape page, from the printers' PPDs.
struct Printable {
  const char* Printer;
  double LeftMm, TopMm; // the sheet's bottom and left margins, turned with the page
  int VertSize;
};

// The printed page seen in sheet coordinates: 0.1 mm, y upward, origin at the
// top-left of the printable area.
class PrintedSheet {
public:
  PrintedSheet(GrayImage Image, double SheetHeightMm, const Printable& Area)
      : image_(std::move(Image)), sheetHeightMm_(SheetHeightMm), area_(Area) {}

  double Ink(double X, double Y) const {
    const double pageX = area_.LeftMm + X / 10;
    const double pageY = area_.TopMm - Y / 10;
    // The landscape page lies on the portrait sheet turned a quarter
    // anticlockwise (IPP "landscape"): its top runs along the sheet's left edge.
    return image_.InkAt(pageY, sheetHeightMm_ - pageX);
  }

private:
  GrayImage image_;
  double sheetHeightMm_;
  Printable area_;
};

struct Point {
  double X, Y;
};

Point Along(Point P, Point Direction, double Distance) {
  return {P.X + Direction.X * Distance, P.Y + Direction.Y * Distance};
}

// The centre of the ink across a line through P in direction Across, within
// Reach units either side; nullopt when there is none.
std::optional<double> InkCentre(const PrintedSheet& Sheet, Point P, Point Across, double Reach) {
  double weight = 0, sum = 0;
  for (double t = -Reach; t <= Reach; t += 0.25) {
    const Point Q = Along(P, Across, t);
    const double ink = Sheet.Ink(Q.X, Q.Y);
    weight += ink;
    sum += ink * t;
  }
  if (weight < 1) {
    return std::nullopt;
  }
  return sum / weight;
}

// The last inked point walking from P in direction D, before a gap of one unit.
double InkedReach(const PrintedSheet& Sheet, Point P, Point D) {
  double last = 0;
  for (double t = 0; t - last <= 1.0; t += 0.25) {
    const Point Q = Along(P, D, t);
    if (Sheet.Ink(Q.X, Q.Y) >= 0.5) {
      last = t;
    }
  }
  return last;
}

// The first inked point walking from P in direction D, up to Limit units away.
std::optional<double> FirstInk(const PrintedSheet& Sheet, Point P, Point D, double Limit) {
  for (double t = 0; t <= Limit; t += 0.25) {
    const Point Q = Along(P, D, t);
    if (Sheet.Ink(Q.X, Q.Y) >= 0.5) {
      return t;
    }
  }
  return std::nullopt;
}

// Checks that an axis-parallel stroke from A to B is printed where it belongs:
// on its line, beginning at A and ending at B.
void ExpectStroke(const PrintedSheet& Sheet, Point A, Point B) {
  SCOPED_TRACE("stroke (" + std::to_string(int(A.X)) + ", " + std::to_string(int(A.Y)) + ") to (" +
               std::to_string(int(B.X)) + ", " + std::to_string(int(B.Y)) + ")");
  const double length = std::hypot(B.X - A.X, B.Y - A.Y);
  const Point D{(B.X - A.X) / length, (B.Y - A.Y) / length};
  const Point Across{-D.Y, D.X};
  const Point Middle{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
  const std::optional<double> offset = InkCentre(Sheet, Middle, Across, 10);
  ASSERT_TRUE(offset.has_value()) << "no ink within 1 mm of the stroke";
  EXPECT_NEAR(*offset, 0, kTolerance);
  const Point Centre = Along(Middle, Across, *offset);
  EXPECT_NEAR(InkedReach(Sheet, Centre, D), length / 2, kTolerance);
  EXPECT_NEAR(InkedReach(Sheet, Centre, {-D.X, -D.Y}), length / 2, kTolerance);
}

void PrintAndCheck(const Printable& Area, int PrinterIndex, const std::string& Entry) {
  QtPrinter printer;
  ASSERT_EQ(printer.Printers()[std::size_t(PrinterIndex)], Area.Printer);
  RunPrint(printer, Rhombus(), DefaultRequest(Entry, PrinterIndex));

  // The scheduler's records name the job after the entry, cut to 31 characters.
  const std::u32string fullTitle = QString::fromStdString("Profil - " + Entry).toStdU32String();
  const std::string jobTitle = QString::fromStdU32String(fullTitle.substr(0, 31)).toStdString();
  const JobRecord job = WaitForFinishedJob(jobTitle);
  ASSERT_TRUE(job.Completed);
  EXPECT_EQ(job.Printer, Area.Printer);
  const std::string pdf = OutputPdf(job.Id);

  // One page: the A4 sheet, portrait as it comes out of the printer.
  const PdfInfo info = ReadPdfInfo(pdf);
  EXPECT_EQ(info.Pages, 1);
  EXPECT_NEAR(info.WidthPt, 595, 1);
  EXPECT_NEAR(info.HeightPt, 842, 1);
  const double sheetHeightMm = info.HeightPt / kPointsPerMm;

  // The title, in full, runs up the sheet: the page was printed landscape.
  const std::vector<PdfWord> words = ReadPdfWords(pdf);
  ASSERT_FALSE(words.empty());
  std::string text;
  for (const PdfWord& word : words) {
    text += (text.empty() ? "" : " ") + word.Text;
  }
  EXPECT_EQ(text, Entry);
  const PdfWord& first = words.front();
  EXPECT_GT(first.YMax - first.YMin, first.XMax - first.XMin);
  // It begins 35 mm from the printable area's left edge; its top lies 20 mm
  // down (to 1 mm: the reader's box is the font's, not Qt's text cell).
  EXPECT_NEAR(sheetHeightMm - first.YMax / kPointsPerMm, Area.LeftMm + 35, 0.2);
  EXPECT_NEAR(first.XMin / kPointsPerMm, Area.TopMm + 20, 1.0);

  const PrintedSheet sheet(RenderPdf(pdf, kRenderDpi), sheetHeightMm, Area);
  const double baseY = -5.0 * Area.VertSize;
  const double trailX = 2200; // 200 mm chord behind the leading edge at 200
  // The six reference marks.
  ExpectStroke(sheet, {50, baseY}, {150, baseY});
  ExpectStroke(sheet, {trailX + 50, baseY}, {trailX + 150, baseY});
  ExpectStroke(sheet, {200, baseY - 150}, {200, baseY - 50});
  ExpectStroke(sheet, {200, baseY + 50}, {200, baseY + 150});
  ExpectStroke(sheet, {trailX, baseY - 150}, {trailX, baseY - 50});
  ExpectStroke(sheet, {trailX, baseY + 50}, {trailX, baseY + 150});
  // The outline's leading and trailing edges on the chord line.
  const std::optional<double> lead = FirstInk(sheet, {160, baseY}, {1, 0}, 80);
  ASSERT_TRUE(lead.has_value());
  EXPECT_NEAR(160 + *lead, 200, kTolerance);
  const std::optional<double> trail = FirstInk(sheet, {trailX + 40, baseY}, {-1, 0}, 80);
  ASSERT_TRUE(trail.has_value());
  EXPECT_NEAR(trailX + 40 - *trail, trailX, kTolerance);
  // Half way, the surfaces 12 mm above and below the chord line: y is upward.
  for (const double side : {1.0, -1.0}) {
    const std::optional<double> surface = InkCentre(sheet, {1200, baseY + side * 120}, {0, 1}, 10);
    ASSERT_TRUE(surface.has_value()) << "no surface at " << side * 120;
    EXPECT_NEAR(*surface, 0, kTolerance);
  }
}

} // namespace

TEST(PrintedPage, OnTheDefaultPdfPrinter) {
  // Long enough for the job name to be cut, with a character beyond ASCII.
  PrintAndCheck({"Velkori-PDF", 0, 0, 210}, 1, UniqueName("Wurzelrippe Flügel") + " links");
}

TEST(PrintedPage, OnAPrinterWithMargins) {
  PrintAndCheck({"Velkori-Margins", 10, 5, 193}, 0, UniqueName("Rippe"));
}
