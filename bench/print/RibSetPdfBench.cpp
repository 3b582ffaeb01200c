// Times a 30-rib set (NACA 2412 root to NACA 0009 tip, 220 to 120 mm, two
// spars, planking top and bottom, 3 degrees washout, edge stock) into a PDF
// file: reading the set and building its ribs, then packing and printing
// them through the PDF-file printer. Prints the pages, the times per rib and
// in all, and the file's size; asserts nothing. Then the same wing as a
// builder's: D-box, cap strips, building tabs and an aileron.
#include "BenchFigures.h"
#include "OffscreenQt.h"
#include "PdfPageCount.h"
#include "pages/PageFurniture.h"
#include "platform/PdfFilePrinter.h"
#include "ribset/RibSet.h"
#include "vector/RibPages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const kSet = "[Rippensatz]\r\nWurzelprofil=NACA2412.KOO\r\nRandprofil=NACA0009.DAT\r\n"
                         "Wurzeltiefe=220\r\nRandtiefe=120\r\nSpannweite=750\r\nRippen=30\r\n"
                         "Schraenkung=3\r\nDrehpunkt=25\r\nBeplankungOben=1,5\r\n"
                         "BeplankungUnten=1\r\n"
                         "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefe=3\r\nAbstandWurzel=60\r\n"
                         "AbstandRand=35\r\n"
                         "[Holm2]\r\nSeite=unten\r\nBreite=5\r\nTiefe=3\r\nAbstandWurzel=60\r\n"
                         "AbstandRand=35\r\n"
                         "[Nasenleiste]\r\nBreite=3\r\n[Endleiste]\r\nBreite=8\r\n";

// The same wing as a builder's: a D-box with cap strips, the tails cut at
// 1 mm, standing on building tabs, an aileron over the outer half.
std::string BuiltSet() {
  std::string text = kSet;
  text.insert(text.find("[Holm1]"), "BeplanktOben=0-Holm1 85-100\r\nBeplanktUnten=0-Holm2\r\n"
                                    "AufleimerOben=1\r\nAufleimerUnten=1\r\n");
  return text + "Mindestdicke=1\r\n[Helling]\r\nPositionen=15 45 70\r\nHals=2\r\n"
                "[Ruder1]\r\nVon=375\r\nBis=750\r\nTiefeAnfang=50\r\nTiefeEnde=35\r\n"
                "Hilfsholm=3\r\nRuderleiste=3\r\n";
}

void Measure(const std::string& dir, const std::string& name, const std::string& text,
             const char* what) {
  const std::string setFile = dir + "/" + name + ".vrs";
  std::ofstream(setFile, std::ios::binary) << text;
  const std::string pdf = dir + "/" + name + ".pdf";
  const TPageTexts texts{"Seite %1 von %2", " (Spalte %1, Zeile %2)", "100 mm"};

  constexpr int kRuns = 11;
  velkori::ribset::RibSet set;
  const double buildMs =
      velkori::bench::MedianMs(kRuns, [&] { set = velkori::ribset::LoadRibSet(setFile); });
  const double printMs = velkori::bench::MedianMs(kRuns, [&] {
    velkori::PdfFilePrinter printer;
    printer.SetFileName(pdf);
    TPrintJobOptions options;
    options.Texts = texts;
    velkori::vec::PrintRibSet(printer, set.ribs, "satz.vrs", options);
  });
  const double ribs = double(set.ribs.size());
  const long long bytes = QFileInfo(QString::fromStdString(pdf)).size();
  std::printf("%zu ribs, %s; A4 landscape PDF; median of %d runs\n", set.ribs.size(), what, kRuns);
  std::printf("reading the set, building the ribs: %8.2f ms (%6.2f ms/rib)\n", buildMs,
              buildMs / ribs);
  std::printf("packing and printing to the PDF:    %8.2f ms (%6.2f ms/rib)\n", printMs,
              printMs / ribs);
  std::printf("in all:                             %8.2f ms (%6.2f ms/rib); %d pages, %lld "
              "bytes\n",
              buildMs + printMs, (buildMs + printMs) / ribs, velkori::bench::PdfPages(pdf), bytes);
}

} // namespace

int main(int argc, char** argv) {
  velkori::bench::RunWithoutDisplay();
  QGuiApplication app(argc, argv);
  const QTemporaryDir folder;
  const std::string dir = folder.path().toStdString();
  for (const char* profile : {"NACA2412.KOO", "NACA0009.DAT"})
    std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + profile,
                               dir + "/" + profile);
  Measure(dir, "satz", kSet, "two spars, planking, 3 degrees washout");
  Measure(dir, "dbox", BuiltSet(), "D-box, cap strips, building tabs, aileron");
  return 0;
}
