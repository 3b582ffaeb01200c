#include "drawing/PrintRun.h"

#include "core/Checked.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "drawing/FitText.h"
#include "pages/MeasuringCanvas.h"
#include "drawing/Sheet.h"
#include "pages/SheetRecording.h"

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

void DrawTitle(velkori::TCanvas& Canvas, const TRibPrint& Rib, std::int32_t Right) {
  Canvas.SetFontSize(kTitleFontSize);
  // Without a chosen font the canvas keeps the one it has.
  if (!Rib.FontName.empty()) {
    Canvas.SetFontName(Rib.FontName);
  }
  Canvas.TextOut(kTitleX, kTitleY, CutToWidth(Canvas, Rib.Title, Right - kTitleX));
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

TPrintSheet RibSheet(const TProfil& P, const TRibPrint& Rib) {
  return {[&P, &Rib](velkori::TCanvas& Canvas, TPageSize Page) {
            const TMeasurements& m = Rib.Measurements;
            const TPrintJobValues values{m.Chord, m.SkinTop, m.SkinBottom,
                                         BaseYFromVertSize(Page.Height / 10)};
            if (Rib.PrintTitle) {
              DrawTitle(Canvas, Rib, std::max(Page.Width, SheetRight(P, values)));
            }
            DrawSheet(Canvas, P, values);
          },
          std::nullopt};
}

void PrintRib(TPrinter& Printer, const TProfil& P, const TRibPrint& Rib) {
  Printer.SetPrinterIndex(Rib.PrinterIndex);
  Printer.SetTitle("Profil - " + Rib.Title);
  Printer.SetLandscape();
  PrintSheets(Printer, {RibSheet(P, Rib)}, Rib.Job);
}

TRibPrint CheckedRibPrint(const TPrintRequest& Request) {
  // A bad entry must fail before the printer is touched: no job is begun.
  TRibPrint rib;
  rib.Measurements = ConvertMeasurements(Request.ChordText, Request.SkinTopText,
                                         Request.SkinBottomText, Request.DecimalSeparator);
  if (Request.MissingEntry) {
    throw velkori::ListIndexError(*Request.MissingEntry);
  }
  rib.PrinterIndex = Request.PrinterIndex;
  rib.Title = Request.EntryText;
  rib.PrintTitle = Request.PrintTitle;
  rib.FontName = Request.FontName;
  rib.Job = Request.Job;
  return rib;
}

void RunPrint(TPrinter& Printer, const TProfil& P, const TPrintRequest& Request) {
  PrintRib(Printer, P, CheckedRibPrint(Request));
}
