#pragma once
// Nested sheets as PDF pages at 1:1: each page the sheet's own size with
// the margin the SVG sheet files keep, the sheet drawn on it exactly as in
// the SVG and DXF sheet files (cut contours, lines, labels, the sheet's
// outline), so that the page, printed at 100 % or imported, is the sheet.
#include "platform/PaperSize.h"
#include "platform/Printer.h"
#include "ribset/LaserSettings.h"
#include "vector/Drawing.h"

#include <string>
#include <vector>

namespace velkori::vec {

// mm between the sheet's outline and the page's edge, as in the SVG files.
constexpr double kSheetPageMargin = 5;

// The page for sheets of this size: the sheet and kSheetPageMargin round it.
TPaperSize SheetPaper(const ribset::LaserSettings& laser);

// Names the job "Rippensatz - " and title and prints one page per sheet
// (drawings in the sheet's frame: y up, origin at its lower left corner),
// on a printer whose pages are SheetPaper's. Any error aborts the job.
void PrintSheetPages(TPrinter& printer, const std::vector<Drawing>& sheets, double sheetHeight,
                     const std::string& title);

} // namespace velkori::vec
