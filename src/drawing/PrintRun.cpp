#include "drawing/PrintRun.h"

#include "core/Checked.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "drawing/FitText.h"
#include "drawing/MeasuringCanvas.h"
#include "drawing/Sheet.h"
#include "drawing/SheetRecording.h"
#include "drawing/Tiling.h"

#include <algorithm>

using velkori::Divide;
using velkori::MulInt;
using velkori::StrToFloat;
using velkori::SubInt;
using velkori::TPrinter;
using velkori::Trunc;

namespace {

// Entries are millimetres; the sheet works in tenths.
constexpr long double kSheetUnitsPerMm = 10;

// The title's top-left corner: 35 mm from the left, 20 mm from the top.
constexpr int kTitleX = 350;
constexpr int kTitleY = -200;
constexpr int kTitleFontSize = 11;

// How far right the drawing reaches: the title may run as far, or to the
// page's edge, and never further, so that a long name adds no page.
std::int32_t SheetRight(const TProfil& P, const TPrintJobValues& Values) {
  TMeasuringCanvas nothing;
  TSheetRecording sheet(nothing);
  DrawSheet(sheet, P, Values);
  std::int32_t right = 0;
  for (const TInk& ink : sheet.Inks()) {
    right = std::max(right, Bounds(ink).Right);
  }
  return right;
}

void DrawTitle(velkori::TCanvas& Canvas, const TPrintRequest& Request, std::int32_t Right) {
  Canvas.SetFontSize(kTitleFontSize);
  // Without a chosen font the canvas keeps the one it has.
  if (!Request.FontName.empty()) {
    Canvas.SetFontName(Request.FontName);
  }
  Canvas.TextOut(kTitleX, kTitleY, CutToWidth(Canvas, Request.EntryText, Right - kTitleX));
}

// The pages after the first, when the sheet does not fit one: each shows its
// tile of the sheet at 1:1; every page gets its crosses and its label.
void PrintFurtherPages(TPrinter& Printer, const TSheetRecording& Sheet, TPageSize Page) {
  const std::vector<TTile> tiles = LayOutTiles(Sheet.Inks(), Page);
  if (tiles.size() < 2) {
    return;
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i > 0) {
      Printer.NewPage();
      TTileCanvas tile(Printer.Canvas(), tiles[i].Area);
      Sheet.ReplayOnto(tile);
    }
    TTileCanvas marks(Printer.Canvas(), tiles[i].Area);
    DrawPageMarks(marks, tiles, i, Sheet.Inks());
  }
}

void DrawPages(TPrinter& Printer, const TProfil& P, const TPrintRequest& Request,
               const TMeasurements& M) {
  // A blank in device units first, before the switch to 0.1 mm.
  Printer.Canvas().TextOut(0, 0, " ");
  Printer.SetLometric();
  const std::int32_t vertSize = Printer.VertSize();
  const TPrintJobValues Values{M.Chord, M.SkinTop, M.SkinBottom, BaseYFromVertSize(vertSize)};
  const TPageSize page{MulInt(Printer.HorzSize(), 10), MulInt(vertSize, 10)};
  // The first page shows the part of the sheet that a sheet fitting the page
  // shows whole; the sheet is kept for the pages that may follow.
  TTileCanvas firstPage(Printer.Canvas(), TileArea(0, 0, page));
  TSheetRecording sheet(firstPage);
  if (Request.PrintTitle) {
    DrawTitle(sheet, Request, std::max(page.Width, SheetRight(P, Values)));
  }
  DrawSheet(sheet, P, Values);
  PrintFurtherPages(Printer, sheet, page);
}

} // namespace

TMeasurements ConvertMeasurements(const std::string& ChordText, const std::string& SkinTopText,
                                  const std::string& SkinBottomText, char DecimalSeparator) {
  TMeasurements M;
  M.Chord = StrToFloat(ChordText, DecimalSeparator) * kSheetUnitsPerMm;
  M.SkinTop = Divide(StrToFloat(SkinTopText, DecimalSeparator) * kSheetUnitsPerMm, M.Chord);
  M.SkinBottom = Divide(StrToFloat(SkinBottomText, DecimalSeparator) * kSheetUnitsPerMm, M.Chord);
  return M;
}

std::int32_t BaseYFromVertSize(std::int32_t VertSize) {
  return SubInt(0, Trunc(MulInt(VertSize, 10) * 0.5L));
}

void RunPrint(TPrinter& Printer, const TProfil& P, const TPrintRequest& Request) {
  // A bad entry must fail before the printer is touched: no job is begun.
  const TMeasurements M = ConvertMeasurements(Request.ChordText, Request.SkinTopText,
                                              Request.SkinBottomText, Request.DecimalSeparator);
  if (Request.MissingEntry) {
    throw velkori::ListIndexError(*Request.MissingEntry);
  }
  Printer.SetPrinterIndex(Request.PrinterIndex);
  Printer.SetTitle("Profil - " + Request.EntryText);
  Printer.SetLandscape();
  Printer.BeginDoc();
  try {
    DrawPages(Printer, P, Request, M);
  } catch (...) {
    // Drop the half-drawn page, so that nothing of it is printed and the
    // printer takes the next run. The drawing error is the one to show.
    try {
      Printer.Abort();
    } catch (...) {
    }
    throw;
  }
  Printer.EndDoc();
}
