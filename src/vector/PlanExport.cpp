/*
 * Turns a rib set's building plan into output, either printed through the page job or written as a
 * vector file. ExportPlan chooses the route by the file name. A PDF name goes through the caller's
 * PDF target, which prints by way of PrintPlan; any other name needs a writer from WriterFor.
 * Printing turns the plan's labels into strokes and paints the whole drawing as one sheet, shifted
 * so that its top-left corner lands at the sheet's origin. On either route an InOutError is raised
 * again with the output path in front.
 */
#include "vector/PlanExport.h"

#include "core/Checked.h"
#include "core/Errors.h"
#include "plan/PlanBuilder.h"
#include "vector/CanvasPainter.h"
#include "vector/PlanDrawing.h"
#include "vector/StrokeFont.h"
#include "vector/VectorWriter.h"

#include <memory>
#include <utility>

namespace velkori::vec {
namespace {

// One sheet: the plan's labels as their strokes (the room the files give
// them, turned where they are turned), its top-left corner at the sheet's
// origin, so that the job cuts it into pages rightward and downward.
TPrintSheet PlanSheet(const Drawing& plan) {
  // Held by a shared pointer so that the sheet's painter keeps the stroked drawing alive after
  // PlanSheet has returned.
  auto lines = std::make_shared<const Drawing>(TextsAsLines(plan));
  const geo::Box box = lines->Bounds();
  // Subtracts the left edge and the top edge (maxY) so the box's top-left corner maps to 0,0: a
  // box with minX 12 mm and maxY 300 mm gives the place {-SheetUnits(12), -SheetUnits(300)}.
  const CanvasPlace place{SubInt(0, SheetUnits(box.minX)), SubInt(0, SheetUnits(box.maxY))};
  return {[lines, place](TCanvas& canvas, TPageSize) {
            PaintDrawing(canvas, *lines, place, /*fontSize, unused without texts*/ 1);
          },
          std::nullopt};
}

} // namespace

Drawing PlanDrawingOf(const ribset::RibSet& set, const std::string& title) {
  return PlanDrawing(plan::BuildPlan(set, title));
}

void PrintPlan(TPrinter& printer, const Drawing& plan, const std::string& title,
               TPrintJobOptions options) {
  printer.SetTitle("Bauplan - " + title);
  printer.SetLandscape();
  // Set here, overriding the caller's options, so each page cut from the single sheet carries the
  // furniture.
  options.FurnitureOnEveryPage = true;
  PrintSheets(printer, std::vector<TPrintSheet>{PlanSheet(plan)}, options);
}

void PrintPlan(TPrinter& printer, const ribset::RibSet& set, const std::string& title,
               TPrintJobOptions options) {
  PrintPlan(printer, PlanDrawingOf(set, title), title, std::move(options));
}

void ExportPlan(const ribset::RibSet& set, const std::string& outputPath, const std::string& title,
                const PdfOutput& pdf) {
  if (IsPdfName(outputPath)) {
    // A missing target means this caller offers no PDF route, and the request is refused before
    // any plan is built.
    if (!pdf.target)
      throw AppError(outputPath +
                     ": PDF-Ausgabe ist hier nicht möglich; möglich sind .svg und .dxf.");
    try {
      pdf.target(outputPath, std::nullopt, [&](TPrinter& printer) {
        TPrintJobOptions options;
        options.Texts = pdf.texts;
        PrintPlan(printer, set, title, options);
      });
    } catch (const InOutError& error) {
      throw InOutError(error.Code(), outputPath + ": " + error.what()); // say which file
    }
    return;
  }
  // A null writer means the name's type matches none of the vector formats.
  const std::unique_ptr<VectorWriter> writer = WriterFor(outputPath);
  if (!writer)
    throw AppError(outputPath + ": unbekannter Dateityp; möglich sind .pdf, .svg und .dxf.");
  try {
    WriteDrawing(outputPath, PlanDrawingOf(set, title), *writer);
  } catch (const InOutError& error) {
    throw InOutError(error.Code(), outputPath + ": " + error.what());
  }
}

} // namespace velkori::vec
