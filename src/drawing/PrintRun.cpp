#include "drawing/PrintRun.h"

#include "core/Checked.h"
#include "core/Numbers.h"
#include "drawing/Sheet.h"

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

void DrawTitle(TPrinter& Printer, const TPrintRequest& Request) {
  velkori::TCanvas& Canvas = Printer.Canvas();
  Canvas.SetFontSize(kTitleFontSize);
  // Without a chosen font the canvas keeps the one it has.
  if (!Request.FontName.empty()) {
    Canvas.SetFontName(Request.FontName);
  }
  Canvas.TextOut(kTitleX, kTitleY, Request.EntryText);
}

void DrawPage(TPrinter& Printer, const TProfil& P, const TPrintRequest& Request,
              const TMeasurements& M) {
  // A blank in device units first, before the switch to 0.1 mm.
  Printer.Canvas().TextOut(0, 0, " ");
  Printer.SetLometric();
  const TPrintJobValues Values{M.Chord, M.SkinTop, M.SkinBottom,
                               BaseYFromVertSize(Printer.VertSize())};
  if (Request.PrintTitle) {
    DrawTitle(Printer, Request);
  }
  DrawSheet(Printer.Canvas(), P, Values);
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
  Printer.SetPrinterIndex(Request.PrinterIndex);
  Printer.SetTitle("Profil - " + Request.EntryText);
  Printer.SetLandscape();
  Printer.BeginDoc();
  try {
    DrawPage(Printer, P, Request, M);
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
