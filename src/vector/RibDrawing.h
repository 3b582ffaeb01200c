#pragma once
// The ribs of a set laid out as one drawing for export: in order, rib 1 at
// the top, one under the other, board horizontal, each rib's label under it;
// the shear webs' parts after them.
#include "ribset/RibSet.h"
#include "vector/Drawing.h"

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace velkori::vec {

constexpr double kRibGap = 5;        // mm between one rib's block and the next
constexpr double kLabelHeight = 3.5; // mm
// The building board's dashed line, and how far it runs beyond the rib.
constexpr double kBoardDash = 4, kBoardDashGap = 2, kBoardOverhang = 5; // mm

// One rib in its own frame: the path of a beam of the given kerf along the
// cut contour on "Schnitt" (holes first, so that they are cut before the
// part comes loose), outline, inner lines and marks on "Linien", label
// under it on "Beschriftung". A control surface's part stays where it sits
// behind the hinge, labelled under it; the building board's line runs
// dashed along the tabs' feet, named inside the rib.
Drawing RibDrawing(const ribset::Rib& rib, double kerf = 0);

// The box a text takes as it will be drawn, in mm about its start: its
// strokes' (TextBox) in files, a font's cell on printed pages.
using TextExtent = std::function<geo::Box(const Text&)>;

// A shear web's part in its own frame (length along x, heights up): its
// kerf path on "Schnitt" and its label ("2× Steg 3–4") inside it, under it
// where it does not fit at the ribs' label height as drawn.
Drawing WebDrawing(const ribset::WebPart& web, double kerf = 0, const TextExtent& extent = TextBox);

// All ribs, then the webs' parts, each moved only downward (x stays the
// part's own), so that no two blocks (part with marks and label) come
// closer than kRibGap.
Drawing LayOutRibs(const std::vector<ribset::Rib>& ribs, double kerf = 0,
                   const std::vector<ribset::WebPart>& webs = {});

// What an export did, for the dialog and --export to tell.
struct ExportSummary {
  std::vector<std::string> files; // as written
  int sheets = 0;                 // 0: no sheet size, the ribs laid out in order
  double sheetUse = 0;            // parts' area / sheets' area
  int sheetLowerBound = 0;        // total part area / sheet area, rounded up
  // Ribs with fewer lightening holes than asked, or too small for a label.
  std::vector<std::string> notes;
  // Sheet files of an earlier export with more sheets, left in place.
  std::vector<std::string> leftOver;
};

// The drawings an export writes: one a sheet with a sheet size, else the
// ribs laid out in order as one; and what to tell of it. Raises when the
// set does not nest (a rib larger than the sheet), AbortError once stop is
// requested.
struct ExportLayout {
  std::vector<Drawing> drawings;
  ExportSummary summary; // without files
};
ExportLayout LayOutForExport(const ribset::RibSet& set, std::stop_token stop = {});

// The German lines telling it: "2 Tafeln 600 × 100 mm, Ausnutzung 53,6 %",
// the notes and the sheet files left over.
std::vector<std::string> SummaryLines(const ExportSummary& summary,
                                      const ribset::LaserSettings& laser);

// The files for outputPath: outputPath itself without nesting; NAME-1.EXT,
// NAME-2.EXT, ... for the sheets with it.
std::vector<std::string> SheetFileNames(const std::string& outputPath, int sheets);

// NAME-(sheets+1).EXT, NAME-(sheets+2).EXT, ... as long as they exist: what
// an earlier export of more sheets left (all of them for an export without
// sheets).
std::vector<std::string> LeftOverSheetFiles(const std::string& outputPath, int sheets);

} // namespace velkori::vec
