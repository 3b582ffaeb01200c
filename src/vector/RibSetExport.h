#pragma once
// A rib set written to a file, its kind chosen by the file's type in this one
// place for the dialog and for --export alike: SVG and DXF through the vector
// writers, PDF through a PDF-file printer (the rib pages as printed, or one
// page a sheet at 1:1 when the set is nested).
#include "pages/PageFurniture.h"
#include "platform/PaperSize.h"
#include "platform/Printer.h"
#include "ribset/RibSet.h"
#include "vector/RibDrawing.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace velkori::vec {

// A PDF file as the printer: prints with print onto the file named, on A4
// or on pages of the paper size given, written whole or not at all.
using PdfFileTarget =
    std::function<void(const std::string& fileName, std::optional<TPaperSize> paper,
                       const std::function<void(TPrinter&)>& print)>;

struct PdfOutput {
  PdfFileTarget target; // none: PDF is refused
  TPageTexts texts;     // the page furniture's wording
};

// Whether a file name ends in ".pdf", in any case.
bool IsPdfName(const std::string& fileName);

// Writes the set to outputPath by its type (.pdf, .svg, .dxf in any case):
// the ribs in order, or with a sheet size nested on sheets (SVG and DXF one
// file a sheet, PDF one page a sheet). title names the PDF's job. Every file
// is complete before the first replaces its target, and nothing is written
// when the set does not nest, nor when stop is requested before the files
// are complete (AbortError). SVG and DXF are written straight into their
// temporaries, never held whole in memory. The summary carries the same
// notes whatever the type. Raises AppError with a German message for
// another type.
ExportSummary ExportRibSet(const ribset::RibSet& set, const std::string& outputPath,
                           const std::string& title = {}, const PdfOutput& pdf = {},
                           std::stop_token stop = {});

} // namespace velkori::vec
