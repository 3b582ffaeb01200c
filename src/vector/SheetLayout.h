#pragma once
// Ribs nested on sheets for the laser cutter: one drawing per sheet in the
// sheet's frame (y up, origin at its lower left corner), the sheet's outline
// on "Tafel" for the laser software to align it, each rib's kerf path on
// "Schnitt" (holes first, so that they are cut before the part comes
// loose), its lines on "Linien" kept to the rib and its gap and off the cut
// (a laser would burn the edge twice), and its label upright inside it on
// "Beschriftung"; each shear web's kerf path and its label along it.
#include "ribset/Nesting.h"
#include "ribset/RibSet.h"
#include "vector/Drawing.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace velkori::vec {

// Label heights tried, largest first, and the least room kept to any cut.
constexpr double kLabelHeights[] = {3.5, 3, 2.5, 2};
constexpr double kLabelMargin = 0.5;
// Lines nearer than this to a cut are the cut's edge itself.
constexpr double kOnCut = 0.05;

// The rib's label (full, then only its number "N", each at the heights
// above) placed upright where its strokes lie wholly inside the part,
// kLabelMargin clear of the outline, notches and holes; empty when not even
// the number fits.
std::optional<Text> LabelInside(const geo::Polygons& part, const ribset::Rib& rib);
// The same with the two texts given ("Rippe 7 R", "7 R").
std::optional<Text> LabelInside(const geo::Polygons& part, const std::string& full,
                                const std::string& brief);

// The ribs' kerf paths as the nester takes them, each rib Anzahl times in a
// row (the left and right wing's rib side by side), a control surface's
// part ("Rippe 7 R") after its rib's, as many times; then each shear web's
// part as many times, to be turned by 90 or 270 degrees only.
std::vector<ribset::NestPart> NestPartsOf(const ribset::RibSet& set);

// One drawing per sheet, from the parts the nesting placed. A rib too
// small for even its number goes without a label and a line in notes. A
// web's label runs along its length, reading upward.
// Raises AbortError once stop is requested.
std::vector<Drawing> LayOutSheets(const ribset::RibSet& set,
                                  const std::vector<ribset::NestPart>& parts,
                                  const ribset::Nesting& nesting, std::vector<std::string>& notes,
                                  std::stop_token stop = {});

} // namespace velkori::vec
