#include "vector/SheetPages.h"

#include "core/Checked.h"
#include "vector/CanvasPainter.h"

#include <map>

namespace velkori::vec {
namespace {

// Labels differ in height (a small rib gets a smaller one), and the painter
// writes one font size at a time: the lines first, then the texts by height.
void PaintSheet(TCanvas& canvas, const Drawing& sheet, CanvasPlace place) {
  std::map<double, Drawing> textsByHeight;
  for (const Text& text : sheet.texts)
    textsByHeight[text.height].texts.push_back(text);
  PaintDrawing(canvas, {sheet.lines, {}}, place, 1, LinePrecision::Exact);
  for (const auto& [height, texts] : textsByHeight)
    PaintDrawing(canvas, texts, place, FontSizeForCapHeight(canvas, height));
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
