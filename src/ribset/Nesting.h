#pragma once
// Parts nested on sheets of balsa or plywood: as few sheets as this packer
// finds, every part inside the sheet less the gap at its edges, no two parts
// closer than the gap, turned only as each part allows (a rib by 180
// degrees where the options allow it, a shear web by 90 or 270 degrees to
// keep the grain upright), never mirrored.
//
// The packer is a plain bottom-left fill. Parts go in by falling area (the
// large ones first, so that small ones fill what is left); each part is
// tried on the sheets in order (first fit), in each allowed orientation, at
// x positions every kGridStep mm, where it touches or lines up with a part
// already there, and flush with the sheet's margins. At each x the part is
// dropped from above until it rests on the sheet's lower edge or on a part
// below (its outline, not its box: a rib turned by 180 degrees settles into
// the hollow of the one under it). The lowest resting place wins, then the
// leftmost. Parts keep apart by resting on halos: their outlines grown by
// half the gap with round corners, so two halos that touch hold their parts
// the gap apart. A halo rests on another column by column (half a
// millimetre wide, each holding the halo's extremes over its width), which
// never lets parts come closer and costs at most a fraction of a millimetre
// where a steep edge crosses a column. Each sheet keeps the highest halo of
// each column, so that a part is dropped onto the sheet at once rather than
// onto each part on it, and a sheet with less free area than the part is
// passed over: the time grows with the parts, not with their square.
#include "geometry/Geometry.h"

#include <stop_token>
#include <string>
#include <vector>

namespace velkori::ribset {

constexpr double kGridStep = 2; // mm between the x positions tried

struct NestOptions {
  double sheetWidth = 0;
  double sheetHeight = 0;
  double gap = 2;      // least distance between parts, and from the sheet's edges
  bool mayTurn = true; // by 180 degrees
};

struct NestPart {
  std::string name;    // as messages name it: "Rippe 3"
  geo::Polygons shape; // what is cut (the kerf path), in the part's own frame
  // The quarter turns counter-clockwise (0 to 3) it may be nested in, the
  // first tried first; none: upright, and turned by 180 degrees where
  // NestOptions::mayTurn allows it.
  std::vector<int> quarterTurns{};
};

struct Placement {
  int sheet = 0;        // from 0
  bool turned = false;  // by 180 degrees
  int quarterTurns = 0; // counter-clockwise, 0 to 3 (turned: 2)
  // From the part's own frame to the sheet's: y up, origin at the sheet's
  // lower left corner.
  geo::Transform transform;
};

struct Nesting {
  std::vector<Placement> placements; // one per part, in the parts' order
  int sheets = 0;
  double partArea = 0; // all parts, holes left out
  // Parts' area / sheets' area.
  double SheetUse(const NestOptions& options) const;
};

// Raises RibSetError naming fileName, the sheet key and the part when a part
// fits no sheet; AbortError once stop is requested.
Nesting NestParts(const std::vector<NestPart>& parts, const NestOptions& options,
                  const std::string& fileName, std::stop_token stop = {});

// Total part area / sheet area, rounded up: no packer can use fewer sheets.
int SheetLowerBound(double partArea, const NestOptions& options);

} // namespace velkori::ribset
