#pragma once
// The building plan printed and written, for the rib-set dialog and for
// velkori --plan alike: at 1:1 through the print job (over as many pages as
// it needs, each with its crosses, check bar and number), or as an SVG or
// DXF file in mm on the layer "Bauplan".
#include "pages/PrintJob.h"
#include "platform/Printer.h"
#include "ribset/RibSet.h"
#include "vector/Drawing.h"
#include "vector/RibSetExport.h"

#include <string>

namespace velkori::vec {

// The plan of the set ([Bauplan] Haelfte) as a drawing, titled with title.
Drawing PlanDrawingOf(const ribset::RibSet& set, const std::string& title);

// Names the job "Bauplan - " and title, sets landscape and prints the
// drawing at 1:1, its top-left corner at the first page's, the page
// furniture on every page. The printer's choice is the caller's; a job
// dropped by a question or the progress raises AbortError.
void PrintPlan(TPrinter& printer, const Drawing& plan, const std::string& title,
               TPrintJobOptions options);

// The set's plan printed so: what the dialog's "Drucken" and
// "Seitenansicht" call with their printer.
void PrintPlan(TPrinter& printer, const ribset::RibSet& set, const std::string& title,
               TPrintJobOptions options);

// Writes the set's plan to outputPath by its type (.pdf, .svg, .dxf in any
// case): PDF through pdf's target on A4 pages, SVG and DXF through the
// vector writers. Whole or not at all; raises AppError with a German
// message for another type, or a PDF without a target.
void ExportPlan(const ribset::RibSet& set, const std::string& outputPath, const std::string& title,
                const PdfOutput& pdf = {});

} // namespace velkori::vec
