#include "pages/PrintJob.h"

#include "core/Checked.h"
#include "core/Errors.h"
#include "pages/MeasuringCanvas.h"
#include "pages/SheetRecording.h"

#include <memory>

using velkori::MulInt;
using velkori::TPrinter;

namespace {

// A sheet as drawn once, and the pages it needs.
struct TLaidOutSheet {
  std::unique_ptr<TSheetRecording> Recording;
  std::vector<TTile> Tiles;
};

std::vector<TTile> LayOut(const TSheetRecording& Recording, const TPrintSheet& Sheet,
                          TPageSize Page) {
  if (!Sheet.Extent) {
    return LayOutTiles(Recording.Inks(), Page);
  }
  std::vector<TInk> inks = Recording.Inks();
  inks.push_back(BoxInk(*Sheet.Extent));
  return LayOutTiles(inks, Page);
}

// The first sheet reaches the first page as it is drawn, call for call; the
// others are kept until their pages come (measured with the page's fonts).
std::vector<TLaidOutSheet> DrawSheets(velkori::TCanvas& Canvas,
                                      const std::vector<TPrintSheet>& Sheets, TPageSize Page) {
  std::vector<TLaidOutSheet> laidOut;
  TTileCanvas firstPage(Canvas, TileArea(0, 0, Page));
  TMeasuringCanvas measuring(&Canvas);
  for (const TPrintSheet& sheet : Sheets) {
    velkori::TCanvas& through = laidOut.empty() ? static_cast<velkori::TCanvas&>(firstPage)
                                                : static_cast<velkori::TCanvas&>(measuring);
    auto recording = std::make_unique<TSheetRecording>(through);
    sheet.Draw(*recording, Page);
    std::vector<TTile> tiles = LayOut(*recording, sheet, Page);
    laidOut.push_back({std::move(recording), std::move(tiles)});
  }
  return laidOut;
}

std::size_t CountPages(const std::vector<TLaidOutSheet>& Sheets) {
  std::size_t pages = 0;
  for (const TLaidOutSheet& sheet : Sheets) {
    pages += sheet.Tiles.size();
  }
  return pages;
}

void PrintPages(TPrinter& Printer, const TSheetsForPage& MakeSheets,
                const TPrintJobOptions& Options) {
  velkori::TCanvas& canvas = Printer.Canvas();
  // A blank in device units first, before the switch to 0.1 mm.
  canvas.TextOut(0, 0, " ");
  Printer.SetLometric();
  const std::int32_t vertSize = Printer.VertSize();
  const TPageSize page{MulInt(Printer.HorzSize(), 10), MulInt(vertSize, 10)};
  const std::vector<TLaidOutSheet> sheets = DrawSheets(canvas, MakeSheets(canvas, page), page);
  const std::size_t pages = CountPages(sheets);
  CheckPageCount(pages);
  if (pages > kAskAbovePages && Options.ConfirmPages && !Options.ConfirmPages(pages)) {
    throw velkori::AbortError();
  }
  std::size_t done = 0;
  for (const TLaidOutSheet& sheet : sheets) {
    const bool furnished = sheet.Tiles.size() > 1 || Options.FurnitureOnEveryPage;
    for (std::size_t t = 0; t < sheet.Tiles.size(); ++t) {
      TTileCanvas tile(canvas, sheet.Tiles[t].Area);
      if (done > 0) {
        Printer.NewPage();
        sheet.Recording->ReplayOnto(tile);
      }
      if (furnished) {
        DrawPageFurniture(tile, {&sheet.Tiles, t, done, pages}, sheet.Recording->Inks(),
                          Options.Texts);
      }
      ++done;
      if (Options.Progress && !Options.Progress(done, pages)) {
        throw velkori::AbortError();
      }
    }
  }
}

} // namespace

void PrintSheets(TPrinter& Printer, const std::vector<TPrintSheet>& Sheets,
                 const TPrintJobOptions& Options) {
  PrintSheets(
      Printer, [&Sheets](velkori::TCanvas&, TPageSize) { return Sheets; }, Options);
}

void PrintSheets(TPrinter& Printer, const TSheetsForPage& MakeSheets,
                 const TPrintJobOptions& Options) {
  Printer.BeginDoc();
  try {
    PrintPages(Printer, MakeSheets, Options);
  } catch (...) {
    // Drop the half-drawn job, so that nothing of it is printed and the
    // printer takes the next run. The drawing error is the one to show.
    try {
      Printer.Abort();
    } catch (...) {
    }
    throw;
  }
  Printer.EndDoc();
}
