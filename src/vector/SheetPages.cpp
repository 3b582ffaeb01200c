#include "vector/SheetPages.h"

#include "core/Checked.h"
#include "vector/CanvasPainter.h"
#include "vector/StrokeFont.h"

namespace velkori::vec {
namespace {

// The labels as the sheet files draw them, strokes that keep clear of the
// cuts: a font of the printer's own would take other room.
void PaintSheet(TCanvas& canvas, const Drawing& sheet, CanvasPlace place) {
  PaintDrawing(canvas, TextsAsLines(sheet), place, /*fontSize, unused without texts*/ 1,
               LinePrecision::Exact);
}

void PrintPages(TPrinter& printer, const std::vector<Drawing>& sheets, double sheetHeight) {
  TCanvas& canvas = printer.Canvas();
  printer.SetLometric();
  // The canvas's origin is the page's top-left corner, y upward; the
  // sheet's is its lower left corner, the margin in from the page's edges.
  const CanvasPlace place{SheetUnits(kSheetPageMargin),
                          SubInt(0, SheetUnits(kSheetPageMargin + sheetHeight))};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0)
      printer.NewPage();
    PaintSheet(canvas, sheets[i], place);
  }
}

} // namespace

TPaperSize SheetPaper(const ribset::LaserSettings& laser) {
  return {laser.sheetWidth + 2 * kSheetPageMargin, laser.sheetHeight + 2 * kSheetPageMargin};
}

void PrintSheetPages(TPrinter& printer, const std::vector<Drawing>& sheets, double sheetHeight,
                     const std::string& title) {
  printer.SetTitle("Rippensatz - " + title);
  printer.BeginDoc();
  try {
    PrintPages(printer, sheets, sheetHeight);
  } catch (...) {
    // Nothing half-drawn reaches the file; the drawing error is the one to show.
    try {
      printer.Abort();
    } catch (...) {
    }
    throw;
  }
  printer.EndDoc();
}

} // namespace velkori::vec
