#pragma once
// Lightening holes: rounded holes cut out of each rib between its spars and
// its edge stock, Steg of material kept to every cut.
//
// The rib's chord is split into Anzahl equal bays. In each bay the hole may
// take what is left of the rib after keeping Steg from every cut (the cut
// contour shrunk by Steg), less half a Steg at the bay's ends (so that two
// holes keep a whole Steg between them) and less the columns under the spar
// notches widened by Steg (the spar bears on the wood under it). An ellipse
// is fitted into the largest piece of that space: centred on the piece's
// middle, as wide as the piece and as high as the space there, shrunk until
// it lies inside. A bay whose hole would be smaller than kLeastHole across
// gets none.
#include "ribset/LaserSettings.h"
#include "ribset/Rib.h"

namespace velkori::ribset {

constexpr double kLeastHole = 3; // mm: the smallest hole worth cutting, across
constexpr int kHolePoints = 72;  // points on a hole's ellipse

// How many holes a rib got and, for the bays that got none, what took the
// room. Each empty bay is tried again without the spar columns (then the
// spars are in the way), else also without the web kept to the cuts (then
// the web is), else the rib is too thin there.
struct HolesCut {
  int made = 0;
  bool spars = false;
  bool web = false;
  bool thin = false;
};

// Cuts the holes into rib.cut (as inner rings of its polygons).
HolesCut CutLighteningHoles(Rib& rib, const RibSetDesign& design, const HoleSettings& holes);

// The line the dialog and --export show for a rib that got fewer holes than
// asked: "Rippe 7: nur 1 von 3 Erleichterungslöchern passen, die Rippe ist zu
// dünn.", or "Rippe 7: keine Erleichterungslöcher, die Holme lassen keinen
// Platz und die Rippe ist zu dünn." spars is how many the set has.
std::string FewerHolesNote(const Rib& rib, const HolesCut& cut, const HoleSettings& holes,
                           std::size_t spars);

} // namespace velkori::ribset
