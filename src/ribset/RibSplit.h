#pragma once
// A rib within a control surface's stretch cut in two at the hinge.
#include "ribset/Rib.h"

#include <string>

namespace velkori::ribset {

// Where the cuts lie along the rib's chord (mm from its leading edge): the
// hinge at the surface's depth ahead of the trailing edge; the wing part
// ends the gap and the false spar ahead of it, the rear part starts its
// leading-edge stock behind it.
struct HingeCuts {
  double hinge = 0;
  double wingEnd = 0;
  double surfaceStart = 0;
};
HingeCuts HingeCutsAt(const ControlSurface& surface, const RibSetDesign& design, double station,
                      double chord);

// When a control surface's stretch holds the rib's station: rib.cut keeps
// the wing part and rib.controlSurface gets the rear part, each cut square
// to the chord line. Raises RibSetError naming the file, the rib and the
// section for a surface deeper than the rib, a hinge (with gap and false
// spar) ahead of a spar notch's rear wall, and a part the cuts leave empty
// or in pieces.
void SplitAtHinge(Rib& rib, const RibSetDesign& design, const std::string& fileName);

} // namespace velkori::ribset
