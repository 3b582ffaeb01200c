// Times the whole print run of a 200-point rib at chords of 200, 500, 1000
// and 2000 mm: drawn on a printer that records every call (the sheet and its
// pages alone) and written as a PDF file through the PDF-file printer. Prints
// pages, times per sheet and per page, and the PDF's size; asserts nothing.
#include "BenchFigures.h"
#include "OffscreenQt.h"
#include "drawing/PrintRun.h"
#include "platform/PdfFilePrinter.h"
#include "support/MakeProfil.h"
#include "support/PrintRequests.h"
#include "support/RecordingPrinter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

TPrintRequest Request(const char* Chord) {
  TPrintRequest r = velkori::test::DefaultRequest("Wurzelrippe 2412");
  r.ChordText = Chord;
  return r;
}

} // namespace

int main(int argc, char** argv) {
  velkori::bench::RunWithoutDisplay();
  QGuiApplication app(argc, argv);
  const TProfil P = velkori::test::SampleProfile();
  const QTemporaryDir folder;
  const std::string file = folder.filePath(QStringLiteral("rib.pdf")).toStdString();
  constexpr int kRuns = 21;
  std::printf("%d-point rib, A4 landscape, median of %d runs\n", int(P.Count), kRuns);
  for (const char* chord : {"200", "500", "1000", "2000"}) {
    std::size_t pages = 0;
    const double drawMs = velkori::bench::MedianMs(kRuns, [&] {
      velkori::test::RecordingPrinter printer;
      RunPrint(printer, P, Request(chord));
      const auto& entries = printer.Page.Entries();
      pages = 1 + std::size_t(std::count(entries.begin(), entries.end(), "NewPage"));
    });
    const double pdfMs = velkori::bench::MedianMs(kRuns, [&] {
      velkori::PdfFilePrinter printer;
      printer.SetFileName(file);
      RunPrint(printer, P, Request(chord));
    });
    std::printf("%5s mm: %2zu pages; drawing %7.3f ms (%6.3f ms/page); PDF file %7.2f ms "
                "(%6.2f ms/page), %7lld bytes (%6lld bytes/page)\n",
                chord, pages, drawMs, drawMs / double(pages), pdfMs, pdfMs / double(pages),
                static_cast<long long>(QFileInfo(QString::fromStdString(file)).size()),
                static_cast<long long>(QFileInfo(QString::fromStdString(file)).size()) /
                    static_cast<long long>(pages));
  }
  return 0;
}
