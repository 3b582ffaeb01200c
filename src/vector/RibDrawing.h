#pragma once
// The ribs of a set laid out as one drawing for export: in order, rib 1 at
// the top, one under the other, board horizontal, each rib's label under it.
#include "ribset/RibSet.h"
#include "vector/Drawing.h"

#include <string>
#include <vector>

namespace velkori::vec {

constexpr double kRibGap = 5;        // mm between one rib's block and the next
constexpr double kLabelHeight = 3.5; // mm

// One rib in its own frame: cut contour (with holes) on "Schnitt", outline,
// inner lines and marks on "Linien", label under it on "Beschriftung".
Drawing RibDrawing(const ribset::Rib& rib);

// All ribs, each moved only downward (x stays the rib's own), so that no two
// blocks (rib with marks and label) come closer than kRibGap.
Drawing LayOutRibs(const std::vector<ribset::Rib>& ribs);

// Writes the set as SVG or DXF by the output's extension, whole or not at
// all. Raises AppError with a German message for another extension.
void ExportRibSet(const ribset::RibSet& set, const std::string& outputPath);

} // namespace velkori::vec
