/*
 * Dispatches a rib-set export by file name: PDF through the caller's target, any other name
 * through a vector writer from WriterFor. PDF prints the nested sheets one page each on the laser
 * sheet's paper, or otherwise the packed rib pages on the default paper, watching stop through the
 * job's progress callback. SVG and DXF drawings are staged in a FileSetSave and committed
 * together; only then are leftover sheet files looked for. An InOutError is raised again naming
 * the file concerned.
 */
#include "vector/RibSetExport.h"

#include "core/AsciiCase.h"
#include "core/Errors.h"
#include "core/SaveFile.h"
#include "vector/RibPages.h"
#include "vector/SheetPages.h"
#include "vector/VectorWriter.h"

namespace velkori::vec {
namespace {

ExportSummary ExportPdf(const ribset::RibSet& set, const std::string& outputPath,
                        const std::string& title, const PdfOutput& pdf, std::stop_token stop) {
  if (!pdf.target)
    throw AppError(outputPath +
                   ": PDF-Ausgabe ist hier nicht möglich; möglich sind .svg und .dxf.");
  const ribset::LaserSettings& laser = set.design.laser;
  try {
    if (laser.Nests()) {
      ExportLayout layout = LayOutForExport(set, stop);
      // Checked again after the layout, so a stop during nesting opens no PDF.
      if (stop.stop_requested())
        throw AbortError();
      pdf.target(outputPath, SheetPaper(laser), [&](TPrinter& printer) {
        PrintSheetPages(printer, layout.drawings, laser.sheetHeight, title);
      });
      layout.summary.files = {outputPath};
      return std::move(layout.summary);
    }
    bool dropped = false;
    pdf.target(outputPath, std::nullopt, [&](TPrinter& printer) {
      TPrintJobOptions options;
      options.Texts = pdf.texts;
      // Returning false drops the job, and dropped records that the stop, not the printer, ended
      // it.
      options.Progress = [&](std::size_t, std::size_t) {
        dropped = stop.stop_requested();
        return !dropped;
      };
      PrintRibSet(printer, set, title, options);
    });
    if (dropped)
      throw AbortError(); // the job was dropped before anything was written
  } catch (const InOutError& error) {
    throw InOutError(error.Code(), outputPath + ": " + error.what()); // say which file
  }
  // The unnested PDF summary: sheets stays 0 and the notes are the set's own.
  ExportSummary summary;
  summary.files = {outputPath};
  summary.notes = set.notes;
  return summary;
}

ExportSummary ExportVector(const ribset::RibSet& set, const std::string& outputPath,
                           const VectorWriter& writer, std::stop_token stop) {
  ExportLayout layout = LayOutForExport(set, stop);
  ExportSummary& summary = layout.summary;
  summary.files = SheetFileNames(outputPath, summary.sheets);
  // Every file complete beside its target before the first replaces one,
  // each written straight into its temporary.
  FileSetSave save;
  // There are as many drawings as file names: one drawing and the path itself without nesting, or
  // one of each per sheet.
  for (std::size_t i = 0; i < layout.drawings.size(); ++i) {
    try {
      // Kept by the save until Commit: everything it names outlives that.
      save.Add(summary.files[i], [&writer, &drawing = layout.drawings[i], &stop](ByteSink& sink) {
        // Wrapped so the writer stops once stop is requested, while still writing into the
        // temporary.
        StoppableSink stoppable(sink, stop);
        writer.WriteTo(drawing, stoppable);
      });
    } catch (const InOutError& error) {
      throw InOutError(error.Code(), summary.files[i] + ": " + error.what()); // say which file
    }
  }
  try {
    save.Commit();
  } catch (const InOutError& error) {
    // The message names the file whose commit failed, not the output path.
    throw InOutError(error.Code(), save.FailedPath() + ": " + error.what());
  }
  // Listed only after a successful commit, since the names depend on the sheet count just written.
  summary.leftOver = LeftOverSheetFiles(outputPath, summary.sheets);
  return std::move(summary);
}

} // namespace

bool IsPdfName(const std::string& fileName) {
  const std::string_view name(fileName);
  // Requires more than four characters, so ".pdf" alone does not count; "a.PDF" does, since case
  // is ignored.
  return name.size() > 4 && SameIgnoringCase(name.substr(name.size() - 4), ".pdf");
}

ExportSummary ExportRibSet(const ribset::RibSet& set, const std::string& outputPath,
                           const std::string& title, const PdfOutput& pdf, std::stop_token stop) {
  if (IsPdfName(outputPath))
    return ExportPdf(set, outputPath, title, pdf, stop);
  const std::unique_ptr<VectorWriter> writer = WriterFor(outputPath);
  if (!writer)
    throw AppError(outputPath + ": unbekannter Dateityp; möglich sind .pdf, .svg und .dxf.");
  return ExportVector(set, outputPath, *writer, stop);
}

} // namespace velkori::vec
