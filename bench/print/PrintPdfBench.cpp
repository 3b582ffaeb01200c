// Times the printed sheet of a 200-point rib (title, outline, skin lines,
// reference marks) drawn through the Qt canvas in 0.1 mm units onto a PDF
// printer writing a file: the drawing alone, and the whole page from opening
// the painter to the finished file. Prints the figures; asserts nothing.
#include "BenchFigures.h"
#include "OffscreenQt.h"
#include "drawing/Sheet.h"
#include "platform/QtCanvas.h"
#include "support/MakeProfil.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration D) {
  return std::chrono::duration<double, std::micro>(D).count();
}

struct Sample {
  double DrawMicros;
  double PageMicros;
};

Sample PrintOnce(const QString& File, const TProfil& P, const TPrintJobValues& V, int Dpi) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(File);
  printer.setResolution(Dpi);
  printer.setFullPage(true);
  printer.setPageOrientation(QPageLayout::Landscape);
  const auto start = Clock::now();
  QPainter painter(&printer);
  velkori::QtCanvas canvas(painter, Dpi);
  canvas.SetLometric(Dpi, Dpi);
  const auto drawStart = Clock::now();
  canvas.SetFontName("DejaVu Sans");
  canvas.SetFontSize(11);
  canvas.TextOut(350, -200, "Wurzelrippe 2412");
  DrawSheet(canvas, P, V);
  const auto drawEnd = Clock::now();
  painter.end();
  return {Micros(drawEnd - drawStart), Micros(Clock::now() - start)};
}

} // namespace

int main(int argc, char** argv) {
  velkori::bench::RunWithoutDisplay();
  QGuiApplication app(argc, argv);
  const TProfil P = velkori::test::SampleProfile();
  // 200 mm chord, skins 2 and 1.5 mm, chord line across an A4 landscape page.
  const TPrintJobValues V{2000, 0.01, 0.0075, -1050};
  const QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
  constexpr int kRuns = 200;

  for (const int dpi : {300, 1200}) {
    PrintOnce(file, P, V, dpi); // fonts, engines and caches warmed
    std::vector<double> draw, page;
    for (int i = 0; i < kRuns; ++i) {
      const Sample s = PrintOnce(file, P, V, dpi);
      draw.push_back(s.DrawMicros);
      page.push_back(s.PageMicros);
    }
    std::printf("%4d dpi, %d points, %d runs: drawing median %8.1f us (best %8.1f), "
                "whole page to file median %8.1f us (best %8.1f), PDF %lld bytes\n",
                dpi, int(P.Count), kRuns, velkori::bench::Median(draw),
                *std::min_element(draw.begin(), draw.end()), velkori::bench::Median(page),
                *std::min_element(page.begin(), page.end()),
                static_cast<long long>(QFileInfo(file).size()));
  }
  return 0;
}
