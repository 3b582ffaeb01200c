// Times the building plan of a 45-rib wing (NACA 2412 root to NACA 0009
// tip, 240 to 130 mm over 1100 mm, swept, two spars, a D-box to behind the
// first spar, edge stock) into a PDF file at 1:1: reading the set and
// building its ribs, laying out the plan, and printing it over its A4 pages
// through the PDF-file printer. Then the same for a polyhedral wing of
// three panels (45 ribs, spars tapering in height and placed at the breaks,
// two shear webs), also with its ribs and webs to a PDF. Prints the times, pages and
// the files' sizes; asserts nothing.
#include "BenchFigures.h"
#include "OffscreenQt.h"
#include "PdfPageCount.h"
#include "platform/PdfFilePrinter.h"
#include "ribset/RibSet.h"
#include "vector/PlanExport.h"
#include "vector/RibPages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The set text uses CRLF lines and decimal commas such as 1,5. Its two profiles are named without
// a folder and are copied beside the set file before it is read.
const char* const kSet = "[Rippensatz]\r\nWurzelprofil=NACA2412.KOO\r\nRandprofil=NACA0009.DAT\r\n"
                         "Wurzeltiefe=240\r\nRandtiefe=130\r\nSpannweite=1100\r\nRippen=45\r\n"
                         "Pfeilung=60\r\nSchraenkung=2\r\nBeplankungOben=1,5\r\n"
                         "BeplanktOben=0-Holm1\r\nRippendicke=2\r\n"
                         "[Holm1]\r\nSeite=oben\r\nBreite=6\r\nTiefe=4\r\nAbstandWurzel=65\r\n"
                         "AbstandRand=35\r\n"
                         "[Holm2]\r\nSeite=unten\r\nBreite=6\r\nTiefe=4\r\nAbstandWurzel=65\r\n"
                         "AbstandRand=35\r\n"
                         "[Nasenleiste]\r\nBreite=4\r\n[Endleiste]\r\nBreite=10\r\n"
                         "[Bauplan]\r\nHaelfte=rechts\r\n";

// The three panels' spans, 450, 400 and 250, add up to the 1100 mm named in the header printed for
// this wing.
const char* const kThreePanels =
    "[Rippensatz]\r\nWurzelprofil=NACA2412.KOO\r\nWurzeltiefe=240\r\nRandtiefe=220\r\n"
    "Spannweite=450\r\nRippen=16\r\nPfeilung=5\r\nSchraenkung=0,5\r\nBeplankungOben=1,5\r\n"
    "BeplanktOben=0-Holm1\r\n"
    "[Feld2]\r\nSpannweite=400\r\nRandtiefe=170\r\nPfeilung=20\r\nSchraenkung=1,5\r\n"
    "VForm=4\r\nRippen=16\r\n"
    "[Feld3]\r\nSpannweite=250\r\nRandtiefe=120\r\nRandprofil=NACA0009.DAT\r\n"
    "Pfeilung=30\r\nSchraenkung=3\r\nVForm=7\r\nRippen=15\r\n"
    "[Holm1]\r\nSeite=oben\r\nBreite=6\r\nTiefeWurzel=6\r\nTiefeRand=3\r\n"
    "Abstaende=65 60 48 32\r\n"
    "[Holm2]\r\nSeite=unten\r\nBreite=6\r\nTiefeWurzel=6\r\nTiefeRand=3\r\n"
    "Abstaende=65 60 48 32\r\n"
    "[Steg1]\r\nHolme=1 2\r\n[Steg2]\r\nHolme=1 2\r\nSeite=hinten\r\nBis=850\r\n"
    "[Nasenleiste]\r\nBreite=4\r\n[Endleiste]\r\nBreite=10\r\n";

} // namespace

int main(int argc, char** argv) {
  // This must come before the application object is constructed, because the platform variable is
  // read when that object is built.
  velkori::bench::RunWithoutDisplay();
  QGuiApplication app(argc, argv);
  const QTemporaryDir folder;
  const std::string dir = folder.path().toStdString();
  // The profiles go into the temporary folder beside the set files, where their bare names in the
  // set texts can be found.
  for (const char* profile : {"NACA2412.KOO", "NACA0009.DAT"})
    std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + profile,
                               dir + "/" + profile);
  const std::string setFile = dir + "/satz.vrs";
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before it is loaded.
  std::ofstream(setFile, std::ios::binary) << kSet;
  const std::string pdf = dir + "/plan.pdf";
  const TPageTexts texts{"Seite %1 von %2", " (Spalte %1, Zeile %2)", "100 mm"};

  constexpr int kRuns = 11;
  // Each timed run reloads the set from disk and assigns it here, so the last run's result is what
  // the layout below uses.
  velkori::ribset::RibSet set;
  const double buildMs =
      velkori::bench::MedianMs(kRuns, [&] { set = velkori::ribset::LoadRibSet(setFile); });
  velkori::vec::Drawing plan;
  const double layoutMs =
      velkori::bench::MedianMs(kRuns, [&] { plan = velkori::vec::PlanDrawingOf(set, "satz.vrs"); });
  // Each run builds a fresh printer and rewrites the same file, so the size read below belongs to
  // the last run's output.
  const double printMs = velkori::bench::MedianMs(kRuns, [&] {
    velkori::PdfFilePrinter printer;
    printer.SetFileName(pdf);
    TPrintJobOptions options;
    options.Texts = texts;
    velkori::vec::PrintPlan(printer, plan, "satz.vrs", options);
  });
  // The size is read now, because the wing plan later overwrites this same file.
  const long long bytes = QFileInfo(QString::fromStdString(pdf)).size();
  std::printf("building plan of %zu ribs over 1100 mm, two spars, D-box; A4 landscape PDF at "
              "1:1; median of %d runs\n",
              set.ribs.size(), kRuns);
  std::printf("reading the set, building the ribs: %8.2f ms\n", buildMs);
  std::printf("laying out the plan:                %8.2f ms (%zu lines, %zu labels)\n", layoutMs,
              plan.lines.size(), plan.texts.size());
  std::printf("printing it to the PDF:             %8.2f ms\n", printMs);
  // The page count is taken from the page objects in the file as the last run wrote it.
  std::printf("in all:                             %8.2f ms; %d pages, %lld bytes\n",
              buildMs + layoutMs + printMs, velkori::bench::PdfPages(pdf), bytes);

  const std::string wingFile = dir + "/segler.vrs";
  std::ofstream(wingFile, std::ios::binary) << kThreePanels;
  const std::string ribsPdf = dir + "/rippen.pdf";
  velkori::ribset::RibSet wing;
  const double wingBuildMs =
      velkori::bench::MedianMs(kRuns, [&] { wing = velkori::ribset::LoadRibSet(wingFile); });
  // The ribs and webs go to a file of their own, so their page count is not mixed with the plan's.
  const double ribsMs = velkori::bench::MedianMs(kRuns, [&] {
    velkori::PdfFilePrinter printer;
    printer.SetFileName(ribsPdf);
    TPrintJobOptions options;
    options.Texts = texts;
    velkori::vec::PrintRibSet(printer, wing, "segler.vrs", options);
  });
  velkori::vec::Drawing wingPlan;
  // Unlike the first wing, this timing covers the layout and the printing together. It also
  // overwrites plan.pdf, so the count printed below is of this wing's plan.
  const double wingPlanMs = velkori::bench::MedianMs(kRuns, [&] {
    wingPlan = velkori::vec::PlanDrawingOf(wing, "segler.vrs");
    velkori::PdfFilePrinter printer;
    printer.SetFileName(pdf);
    TPrintJobOptions options;
    options.Texts = texts;
    velkori::vec::PrintPlan(printer, wingPlan, "segler.vrs", options);
  });
  // The rib and web counts come from the last timed load of the set.
  std::printf("\nthree panels, %zu ribs over 1100 mm, 4° and 7° breaks, tapering spars, %zu web "
              "parts; median of %d runs\n",
              wing.ribs.size(), wing.webs.size(), kRuns);
  std::printf("reading the set, ribs and webs:     %8.2f ms\n", wingBuildMs);
  std::printf("ribs and webs to a PDF:             %8.2f ms; %d pages\n", ribsMs,
              velkori::bench::PdfPages(ribsPdf));
  std::printf("the plan laid out and printed:      %8.2f ms; %d pages\n", wingPlanMs,
              velkori::bench::PdfPages(pdf));
  return 0;
}
