#pragma once
// The ribs of a set printed: each rib drawn as for the export (the cut
// contour with the heavier pen, outline, inner lines, marks, its label under
// it), the shear webs' parts after them, packed in order several to a page,
// at least kRibGap apart, board horizontal, clear of the page furniture
// along the bottom edge; a part larger than the page alone on a sheet that
// the job cuts into pages.
#include "pages/PrintJob.h"
#include "platform/Printer.h"
#include "ribset/RibSet.h"

#include <string>
#include <vector>

namespace velkori::vec {

// The sheets for pages of the given printable area, texts measured on
// Measure: the ribs, then the webs' parts. furnitureBand: the strip along
// the bottom edge kept free.
std::vector<TPrintSheet> RibSheets(const std::vector<ribset::Rib>& ribs, TCanvas& measure,
                                   TPageSize page, std::int32_t furnitureBand,
                                   const std::vector<ribset::WebPart>& webs = {});

// Names the job "Rippensatz - " and title, sets landscape and prints every
// rib, the page furniture on every page. The printer's choice is the caller's.
void PrintRibSet(TPrinter& printer, const std::vector<ribset::Rib>& ribs, const std::string& title,
                 TPrintJobOptions options);
// The same for a whole set: its ribs, then its shear webs' parts.
void PrintRibSet(TPrinter& printer, const ribset::RibSet& set, const std::string& title,
                 TPrintJobOptions options);

} // namespace velkori::vec
