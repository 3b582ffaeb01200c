/*
 * Tests the print path from text entries to printer calls: ConvertMeasurements turns the chord and
 * the two skin entries into 6-byte reals, BaseYFromVertSize finds the chord line, and RunPrint
 * drives a RecordingPrinter through one job. Each RunPrint test records the printer's calls as
 * strings and then checks either the exact sequence or the absence of certain entries. Together
 * they pin down the order of setup, title, sheet drawing and EndDoc. They also cover errors raised
 * before the job, during drawing and from Abort itself, and how a long title is cut against the
 * sheet's width.
 */
#include "drawing/PrintRun.h"

#include "core/Errors.h"
#include "drawing/Sheet.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/PrintRequests.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrinter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace velkori::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

using Bytes = std::array<std::uint8_t, 6>;

TEST(ConvertMeasurements, DefaultEntriesUnderEitherSeparator) {
  // The loop checks both separators; only the bottom-skin entry contains one, so the identical
  // bytes show that the separator argument is honoured.
  for (const auto& [sep, bottom] : {std::pair{',', "1,5"}, std::pair{'.', "1.5"}}) {
    SCOPED_TRACE(sep);
    // The chord's millimetres become tenths (200 → 2000), and each skin is divided by the chord in
    // millimetres (2 / 200 = 0.01, 1.5 / 200 = 0.0075).
    const TMeasurements m = ConvertMeasurements("200", "2", bottom, sep);
    EXPECT_EQ(m.Chord.Bytes(), (Bytes{0x8B, 0x00, 0x00, 0x00, 0x00, 0x7A}));      // 2000
    EXPECT_EQ(m.SkinTop.Bytes(), (Bytes{0x7A, 0x71, 0x3D, 0x0A, 0xD7, 0x23}));    // 0.01
    EXPECT_EQ(m.SkinBottom.Bytes(), (Bytes{0x79, 0x29, 0x5C, 0x8F, 0xC2, 0x75})); // 0.0075
  }
}

TEST(ConvertMeasurements, WorkedExampleValuesAreExact) {
  // Spaces around the chord and an exponent are both accepted. Because 128 is a power of two, 2.5
  // / 128 = 0.01953125 and 1.25 / 128 = 0.009765625 are exact, so == is a fair comparison.
  const TMeasurements m = ConvertMeasurements(" 128 ", "2,5", "1,25E0", ',');
  EXPECT_EQ(m.Chord.Value(), 1280.0);
  EXPECT_EQ(m.SkinTop.Value(), 0.01953125);
  EXPECT_EQ(m.SkinBottom.Value(), 0.009765625);
}

TEST(ConvertMeasurements, ErrorsComeInTheOrderOfTheEntries) {
  const auto expectMessage = [](const char* chord, const char* top, const char* bottom, char sep,
                                const char* message) {
    SCOPED_TRACE(std::string(chord) + " / " + top + " / " + bottom);
    EXPECT_THROW_MSG(ConvertMeasurements(chord, top, bottom, sep), AppError, message);
  };
  // With '.' as separator, "1,5" no longer parses, while the other two entries still do.
  expectMessage("200", "2", "1,5", '.', "'1,5' ist kein gültiger Fließkommawert");
  // All three entries are bad, but only the chord's error is reported.
  expectMessage("x", "y", "z", ',', "'x' ist kein gültiger Fließkommawert");
  // A chord of 0 parses, and the top skin fails to parse before any division by it happens.
  expectMessage("0", "y", "1,5", ',', "'y' ist kein gültiger Fließkommawert");
  // The top skin's division 2 / 0 fails before the bottom entry "z" is ever parsed.
  expectMessage("0", "2", "z", ',', "Fließkommadivision durch Null");
  // 0 / 0 is reported as an invalid operation, not as a division by zero.
  expectMessage("0", "0", "1,5", ',', "Fehler bei Fließkommaoperation");
  // 1e40 is larger than the largest stored value checked in DxfNumberTest (2^126), so the chord's
  // conversion overflows.
  expectMessage("1e40", "2", "1,5", ',', "Überlauf bei Fließkommaoperation");
}

// The result is half the page height in tenths, negated: 190 mm gives -950 and 191 mm gives -955.
// A height of 300000000 mm is 3e9 tenths, which is beyond a 32-bit int, so it raises an error
// instead of wrapping.
TEST(BaseYFromVertSize, HalfThePrintableHeightInTenths) {
  EXPECT_EQ(BaseYFromVertSize(190), -950);
  EXPECT_EQ(BaseYFromVertSize(191), -955);
  EXPECT_EQ(BaseYFromVertSize(0), 0);
  EXPECT_THROW_MSG(BaseYFromVertSize(300000000), IntOverflowError, "Integer-Überlauf");
}

// The worked example: 128 mm chord, VERTSIZE 210 gives BaseY -1050.
TPrintRequest WorkedRequest() {
  TPrintRequest r = DefaultRequest("Rib A", 1);
  r.ChordText = "128";
  r.SkinTopText = "2,5";
  r.SkinBottomText = "1,25";
  r.FontName = "Arial";
  return r;
}

// Draws the sheet alone on a separate recording canvas, so the RunPrint test can take its expected
// middle part without repeating Sheet's expectations.
std::vector<std::string> SheetEntries(const TProfil& P, const TPrintJobValues& V) {
  RecordingCanvas canvas;
  DrawSheet(canvas, P, V);
  return canvas.Entries();
}

TEST(RunPrint, OneJobInTheOrderOfThePrintRun) {
  RecordingPrinter printer;
  RunPrint(printer, WorkedExample(), WorkedRequest());
  // The printer is chosen and the job titled before BeginDoc. After that come a TextOut at 0 0 and
  // the switch to Lometric, and only then is VertSize read and the title set at (350, -200).
  std::vector<std::string> expected = {
      "PrinterIndex 1", "Title Profil - Rib A",
      "Landscape",      "BeginDoc",
      "TextOut 0 0  ",  "Lometric",
      "VertSize",       "FontSize 11",
      "FontName Arial", "TextOut 350 -200 Rib A",
  };
  for (const std::string& entry :
       SheetEntries(WorkedExample(), {1280, 0.01953125, 0.009765625, -1050})) {
    expected.push_back(entry);
  }
  expected.push_back("EndDoc");
  // ElementsAreArray demands the exact sequence, so any extra, missing or reordered call fails the
  // test.
  EXPECT_THAT(printer.Page.Entries(), ElementsAreArray(expected));
}

TEST(RunPrint, TitleSwitches) {
  RecordingPrinter printer;
  TPrintRequest request = WorkedRequest();
  request.PrintTitle = false;
  RunPrint(printer, WorkedExample(), request);
  // With the title switched off, no font is set and no title text is drawn.
  for (const char* absent : {"FontSize 11", "FontName Arial", "TextOut 350 -200 Rib A"}) {
    EXPECT_THAT(printer.Page.Entries(), Not(Contains(absent)));
  }

  // No font chosen: size 11, and the canvas keeps the font it has.
  RecordingPrinter noFont;
  request.PrintTitle = true;
  // An empty font name still sets size 11. The test then checks that the title follows FontSize
  // directly and that no FontName entry appears anywhere.
  request.FontName.clear();
  RunPrint(noFont, WorkedExample(), request);
  const auto& entries = noFont.Page.Entries();
  const auto size = std::find(entries.begin(), entries.end(), "FontSize 11");
  ASSERT_NE(size, entries.end());
  EXPECT_EQ(*(size + 1), "TextOut 350 -200 Rib A");
  EXPECT_TRUE(std::none_of(entries.begin(), entries.end(),
                           [](const std::string& e) { return e.rfind("FontName", 0) == 0; }));
}

TEST(RunPrint, BadMeasurementLeavesThePrinterUntouched) {
  // '.' makes "2,5" unreadable, and a chord of "0" divides by zero. Either error is raised before
  // any printer call, so nothing is recorded.
  for (const auto& [chord, separator] : {std::pair{"128", '.'}, std::pair{"0", ','}}) {
    RecordingPrinter printer;
    TPrintRequest request = WorkedRequest();
    request.ChordText = chord;
    request.DecimalSeparator = separator;
    EXPECT_THROW(RunPrint(printer, WorkedExample(), request), AppError);
    EXPECT_TRUE(printer.Page.Entries().empty());
  }
}

// A failure after BeginDoc ends the job with Abort and no EndDoc, and the same printer then prints
// a complete job.
TEST(RunPrint, DrawingErrorAbortsTheJobAndTheNextRunPrints) {
  RecordingPrinter printer;
  TPrintRequest request = WorkedRequest();
  request.ChordText = "1e9"; // 1e10 sheet units: no longer a 32-bit coordinate
  EXPECT_THROW_MSG(RunPrint(printer, WorkedExample(), request), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
  EXPECT_EQ(printer.Page.Entries().back(), "Abort");
  EXPECT_THAT(printer.Page.Entries(), Not(Contains("EndDoc")));

  // Clearing the record makes back() look only at the second run.
  printer.Page.Clear();
  RunPrint(printer, WorkedExample(), WorkedRequest());
  EXPECT_EQ(printer.Page.Entries().back(), "EndDoc");
}

TEST(RunPrint, PrinterErrorsBeforeTheJobPassOnWithoutAbort) {
  // A job left open elsewhere is not this run's to drop.
  RecordingPrinter busy;
  // A job opened outside RunPrint makes RunPrint's own start fail. Clearing the record ensures
  // that the later search for Abort sees only RunPrint's calls.
  busy.BeginDoc();
  busy.Page.Clear();
  EXPECT_THROW_MSG(RunPrint(busy, WorkedExample(), WorkedRequest()), PrinterError,
                   "Das Drucken ist im Gang");
  EXPECT_THAT(busy.Page.Entries(), Not(Contains("Abort")));
}

TEST(RunPrint, FailingAbortStillReportsTheDrawingError) {
  RecordingPrinter printer;
  // Abort itself fails here, yet the caller still receives the drawing error that caused the
  // abort.
  printer.FailAbort = true;
  TPrintRequest request = WorkedRequest();
  request.ChordText = "1e9";
  EXPECT_THROW_MSG(RunPrint(printer, WorkedExample(), request), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
}

TEST(RunPrint, EmptyProfilePrintsTitleAndMarks) {
  RecordingPrinter printer;
  printer.Vert = 190;
  TPrintRequest request = WorkedRequest();
  request.ChordText = "200";
  // An empty profile with VERTSIZE 190 and a 200 mm chord gives BaseY -950 and TrailX 2200. Only
  // the title and the six reference marks come out, and the second mark is the stroke behind the
  // trailing edge.
  RunPrint(printer, MakeProfil({}), request);
  EXPECT_THAT(printer.Page.Entries(), Contains("TextOut 350 -200 Rib A"));
  EXPECT_EQ(printer.Page.Segments().size(), 6u);
  EXPECT_EQ(printer.Page.Segments()[1], (Segment{{2250, -950}, {2350, -950}}));
}

// The title's text as printed, and how many pages the job took.
struct PrintedTitle {
  std::string Text;
  std::size_t Pages = 0;
};

// Prints the worked request with the given title and chord. It returns the text of the first
// TextOut at the title corner, after the 17-character prefix, and the page count.
PrintedTitle PrintWithTitle(const std::string& Title, const char* Chord, bool PrintTitle = true) {
  RecordingPrinter printer;
  TPrintRequest request = WorkedRequest();
  request.EntryText = Title;
  request.PrintTitle = PrintTitle;
  request.ChordText = Chord;
  RunPrint(printer, WorkedExample(), request);
  // Pages starts at 1 because only the pages after the first begin with NewPage.
  PrintedTitle printed{{}, 1};
  for (const std::string& entry : printer.Page.Entries()) {
    if (entry.rfind("TextOut 350 -200 ", 0) == 0 && printed.Text.empty()) {
      printed.Text = entry.substr(17);
    }
    printed.Pages += entry == "NewPage";
  }
  return printed;
}

TEST(RunPrint, LongTitleIsCutAtTheSheetsWidthAndAddsNoPage) {
  const std::string ellipsis = "\xE2\x80\xA6";
  // The recording canvas's 11-point cell is 23 units wide: a 297 mm page holds
  // (2970 - 350) / 23 = 113 characters after the title's corner.
  struct Case {
    const char* Name;
    std::string Title;
    const char* Chord;
    std::size_t Cut = 0; // characters kept before the ellipsis, 0: not cut
  } cases[] = {
      {"a title that fits is printed whole", std::string(113, 'A'), "200"},
      {"one character too many", std::string(114, 'A'), "200", 112},
      {"a 62000-character name", std::string(62000, 'N'), "200", 112},
      // A rib over several pages: the title may run along it, to the
      // trailing edge's mark at 20 + 1000 + 15 mm.
      {"a long rib carries a longer title", std::string(5000, 'B'), "1000", (10350 - 350) / 23 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const PrintedTitle printed = PrintWithTitle(c.Title, c.Chord);
    // A cut title never adds a page: the page count matches the same run with the title switched
    // off.
    EXPECT_EQ(printed.Pages, PrintWithTitle(c.Title, c.Chord, false).Pages);
    if (c.Cut == 0) {
      EXPECT_EQ(printed.Text, c.Title);
    } else {
      EXPECT_EQ(printed.Text, c.Title.substr(0, c.Cut) + ellipsis);
    }
  }
  // Two-byte characters are cut whole: the result is still valid UTF-8.
  std::string umlauts;
  // 150 two-byte characters make 300 bytes. The cut keeps 112 characters, which is 224 bytes, so
  // it counts characters and not bytes.
  for (int i = 0; i < 150; ++i) {
    umlauts += "\xC3\xBC"; // ü
  }
  const PrintedTitle printed = PrintWithTitle(umlauts, "200");
  EXPECT_EQ(printed.Text, umlauts.substr(0, 2 * 112) + ellipsis);
}

} // namespace
} // namespace velkori::test
