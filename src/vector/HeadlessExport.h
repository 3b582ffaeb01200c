#pragma once
// velkori --export OUTPUT FILE.vrs: the rib set written without a window.
#include "drawing/PageFurniture.h"
#include "platform/PaperSize.h"
#include "platform/Printer.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace velkori::vec {

// A PDF file as the printer: prints with print onto the file named, on A4
// or on pages of the paper size given, written whole or not at all. The
// program gives one that needs no display.
using PdfFileTarget =
    std::function<void(const std::string& fileName, std::optional<TPaperSize> paper,
                       const std::function<void(TPrinter&)>& print)>;

struct HeadlessPdf {
  PdfFileTarget target; // none: PDF is refused
  TPageTexts texts;     // the page furniture's wording
};

// Reads the rib set and writes output (PDF, SVG or DXF by its extension; for
// SVG and DXF one file a sheet when the set names a sheet size, for PDF one
// page a sheet at 1:1), telling the profiles' warnings, the sheets used and
// ribs with fewer lightening holes on errors. Returns 0, or 1
// after the German message on errors, having written nothing.
int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors, const HeadlessPdf& pdf = {});

// Whether a file name ends in ".pdf", in any case.
bool IsPdfName(const std::string& fileName);

} // namespace velkori::vec
