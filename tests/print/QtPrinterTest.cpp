// The printer against the test run's own scheduler: its list and default, the
// page it sets up, and the jobs that must and must not reach the service.
#include "platform/QtPrinter.h"
#include "PrintServiceClient.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/PrintRequests.h"

#include <gtest/gtest.h>

using velkori::ConvertError;
using velkori::InvalidOpError;
using velkori::PrinterError;
using velkori::QtPrinter;
using namespace velkori::test;

namespace {

// The exact messages EXPECT_THROW_MSG compares against. kNoDefault is thrown when the scheduler
// lists no printer. kNotAvailable is thrown for a bad index or a printer that is gone or refusing.
// kPrinting is thrown for any refused call made while a job is open.
const char* const kNoDefault = "Zur Zeit ist kein Standard-Drucker gewählt";
const char* const kNotAvailable = "Operation auf ausgewähltem Drucker nicht verfügbar";
const char* const kPrinting = "Das Drucken ist im Gang";

// Looks the printer up in a freshly fetched list, so a test does not depend on where the scheduler
// sorts it. It throws instead of returning -1, which SetPrinterIndex takes as a request for the
// default.
int IndexOf(QtPrinter& Printer, const std::string& Name) {
  const std::vector<std::string> names = Printer.Printers();
  const auto it = std::find(names.begin(), names.end(), Name);
  if (it == names.end()) {
    throw std::runtime_error(Name + " is not in the printer list");
  }
  return int(it - names.begin());
}

} // namespace

// The fixed pair comes sorted by name, with the scheduler's default, Velkori-PDF, at index 1.
TEST(PrinterList, ComesFromTheSchedulerWithItsDefault) {
  QtPrinter printer;
  EXPECT_EQ(printer.Printers(), (std::vector<std::string>{"Velkori-Margins", "Velkori-PDF"}));
  EXPECT_EQ(printer.PrinterIndex(), 1);
  printer.SetPrinterIndex(0);
  EXPECT_EQ(printer.PrinterIndex(), 0);
  // -1 selects the default again, so the index goes back to 1 rather than staying at 0.
  printer.SetPrinterIndex(-1);
  EXPECT_EQ(printer.PrinterIndex(), 1);
  // An index one past the end throws and keeps the earlier selection, as the next line checks.
  EXPECT_THROW_MSG(printer.SetPrinterIndex(2), PrinterError, kNotAvailable);
  EXPECT_EQ(printer.PrinterIndex(), 1);
}

TEST(PrinterList, FontsAreTheInstalledFamilies) {
  QtPrinter printer;
  const std::vector<std::string> fonts = printer.Fonts();
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "DejaVu Sans"), fonts.end());
}

TEST(PrinterPage, PrintableHeightAndResolutionOfTheDevice) {
  struct Case {
    const char* Printer;
    bool Landscape;
    int VertSize;
  };
  // The margins sheet keeps 5 mm left, 10 mm bottom, 12 mm right and 15 mm top
  // clear; turned to landscape its left and right margins bound the height.
  const Case cases[] = {{"Velkori-PDF", true, 210},
                        {"Velkori-PDF", false, 297},
                        {"Velkori-Margins", true, 210 - 5 - 12},
                        {"Velkori-Margins", false, 297 - 15 - 10}};
  // Each case builds its own printer, so landscape set in one case cannot carry into the next. For
  // example, the margins sheet in portrait gives 297 - 15 - 10 = 272 mm.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Printer) + (c.Landscape ? " landscape" : " portrait"));
    QtPrinter printer;
    printer.SetPrinterIndex(IndexOf(printer, c.Printer));
    if (c.Landscape) {
      printer.SetLandscape();
    }
    EXPECT_EQ(printer.VertSize(), c.VertSize);
    // cups-pdf's default resolution, not the 1200 dpi of Qt's PDF stream.
    EXPECT_EQ(printer.LogPixelsY(), 300);
    // Both values are checked again after BeginDoc and SetLometric, so opening the document and
    // switching to 0.1 mm units must leave them unchanged. Abort then closes the job unsent.
    printer.BeginDoc();
    printer.SetLometric();
    EXPECT_EQ(printer.VertSize(), c.VertSize);
    EXPECT_EQ(printer.LogPixelsY(), 300);
    printer.Abort();
  }
}

// While a job is open, BeginDoc, SetPrinterIndex and SetLandscape all throw kPrinting. After
// Abort, no job with this title reaches the scheduler.
TEST(PrintJob, AnOpenJobRefusesASecondOneAndPrinterChanges) {
  const std::string title = UniqueName("Profil - offen");
  QtPrinter printer;
  printer.SetTitle(title);
  printer.SetLandscape();
  printer.BeginDoc();
  EXPECT_THROW_MSG(printer.BeginDoc(), PrinterError, kPrinting);
  EXPECT_THROW_MSG(printer.SetPrinterIndex(0), PrinterError, kPrinting);
  EXPECT_THROW_MSG(printer.SetLandscape(), PrinterError, kPrinting);
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(FindJob(title).has_value());
}

// The cut text is 31 characters with ö counted as one (32 bytes in UTF-8), so the limit counts
// characters, not bytes.
TEST(PrintJob, TitleIsCutToThirtyOneCharacters) {
  QtPrinter printer;
  printer.SetTitle("Profil - Wurzelrippe Höhenleitwerk links");
  EXPECT_EQ(printer.Title().toStdString(), "Profil - Wurzelrippe Höhenleitw");
  printer.SetTitle("Profil - kurz");
  EXPECT_EQ(printer.Title().toStdString(), "Profil - kurz");
}

TEST(PrintRun, AnInvalidMeasurementSendsNoJob) {
  const std::string entry = UniqueName("ungültig");
  QtPrinter printer;
  TPrintRequest request = DefaultRequest(entry);
  // The conversion fails before any job opens, so Printing stays false and the scheduler records
  // nothing.
  request.SkinBottomText = "1.5"; // a point where the settings want a comma
  EXPECT_THROW_MSG(RunPrint(printer, Rhombus(), request), ConvertError,
                   "'1.5' ist kein gültiger Fließkommawert");
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(FindJob("Profil - " + entry).has_value());
}

TEST(PrintRun, AFailedDrawingIsDroppedAndTheNextPrintGoesOut) {
  const std::string failed = UniqueName("riesig");
  const std::string next = UniqueName("danach");
  QtPrinter printer;
  TPrintRequest request = DefaultRequest(failed);
  // The title is on the page before the trailing edge leaves the 32-bit range.
  request.ChordText = "1e12";
  EXPECT_THROW_MSG(RunPrint(printer, Rhombus(), request), InvalidOpError,
                   "Fehler bei Fließkommaoperation");
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(FindJob("Profil - " + failed).has_value());

  RunPrint(printer, Rhombus(), DefaultRequest(next));
  const JobRecord job = WaitForFinishedJob("Profil - " + next);
  EXPECT_TRUE(job.Completed);
  EXPECT_EQ(job.Printer, "Velkori-PDF");
  EXPECT_FALSE(FindJob("Profil - " + failed).has_value());
}

// Against a scheduler with no printers, every call, RunPrint included, throws kNoDefault, and no
// job record appears at all.
TEST(NoPrinters, EveryPrinterOperationReportsTheMissingDefault) {
  QtPrinter printer;
  EXPECT_TRUE(printer.Printers().empty());
  EXPECT_THROW_MSG(printer.PrinterIndex(), PrinterError, kNoDefault);
  EXPECT_THROW_MSG(printer.SetPrinterIndex(-1), PrinterError, kNoDefault);
  EXPECT_THROW_MSG(printer.Fonts(), PrinterError, kNoDefault);
  EXPECT_THROW_MSG(printer.SetLandscape(), PrinterError, kNoDefault);
  EXPECT_THROW_MSG(printer.BeginDoc(), PrinterError, kNoDefault);
  EXPECT_THROW_MSG(RunPrint(printer, Rhombus(), DefaultRequest("leer")), PrinterError, kNoDefault);
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(JobRecords().empty());
}

// The printer is chosen first and removed afterwards. SetLandscape and BeginDoc then throw
// kNotAvailable, and no job is left open.
TEST(ChangingPrinters, APrinterThatWentAwayIsNotAvailable) {
  ScratchPrinter gone(UniqueName("Velkori-Gone", "-"));
  QtPrinter printer;
  printer.SetPrinterIndex(IndexOf(printer, gone.Name()));
  gone.Remove();
  EXPECT_THROW_MSG(printer.SetLandscape(), PrinterError, kNotAvailable);
  EXPECT_THROW_MSG(printer.BeginDoc(), PrinterError, kNotAvailable);
  EXPECT_FALSE(printer.Printing());
}

// The index refers to the list handed out before the new printer was added. A list fetched anew
// would sort Velkori-A first and shift Velkori-PDF, yet the index still finds it in the earlier
// list.
TEST(ChangingPrinters, TheIndexNamesAnEntryOfTheListGivenOut) {
  QtPrinter printer;
  const std::vector<std::string> listed = printer.Printers();
  // Sorts before both fixed printers, so a list asked for anew would move them.
  ScratchPrinter added(UniqueName("Velkori-A", "-"));
  const int index = printer.PrinterIndex();
  ASSERT_GE(index, 0);
  ASSERT_LT(std::size_t(index), listed.size());
  EXPECT_EQ(listed[std::size_t(index)], "Velkori-PDF");
}

// The refusal surfaces only at EndDoc, which throws kNotAvailable and leaves no job open. After
// SetPrinterIndex(-1), the same object completes a job on the default printer.
TEST(ChangingPrinters, AJobTheServiceRefusesIsReportedAndThePrinterGoesOn) {
  ScratchPrinter refusing(UniqueName("Velkori-Refusing", "-"));
  refusing.RejectJobs();
  const std::string refused = UniqueName("Profil - abgewiesen");
  QtPrinter printer;
  printer.SetPrinterIndex(IndexOf(printer, refusing.Name()));
  printer.SetTitle(refused);
  printer.SetLandscape();
  printer.BeginDoc();
  printer.Canvas().MoveTo(0, 0);
  printer.Canvas().LineTo(100, 100);
  EXPECT_THROW_MSG(printer.EndDoc(), PrinterError, kNotAvailable);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(FindJob(refused).has_value());

  const std::string next = UniqueName("Profil - Standard");
  printer.SetPrinterIndex(-1);
  printer.SetTitle(next);
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_TRUE(WaitForFinishedJob(next).Completed);
}
