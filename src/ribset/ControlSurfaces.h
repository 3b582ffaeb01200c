#pragma once
// Ailerons and flaps ([Ruder1], [Ruder2], ...): every rib whose station lies
// within Von-Bis is cut in two square to its chord line at the hinge, the
// rear part becoming a part of its own. The keys of the rib-set file and
// where the hinge lies at a station; the cut itself is RibSplit.h's.
#include <string>
#include <vector>

namespace velkori::ribset {

class Reader;
struct RibSetDesign;

struct ControlSurface {
  double from = 0;        // Von: station (mm) where it begins
  double to = 0;          // Bis: where it ends
  double depthFrom = 0;   // TiefeAnfang: depth from the trailing edge at Von
  double depthTo = 0;     // TiefeEnde: at Bis; missing: TiefeAnfang
  double gap = 1;         // Spalt: along the chord, between the wing and the surface
  double falseSpar = 0;   // Hilfsholm: the wing part is cut back by its thickness
  double leadingEdge = 0; // Ruderleiste: the rear part is cut back by its stock
  int number = 0;         // N of [RuderN], so that messages name it; 0: by its place
};

// The sections [RuderN] in order of N. Raises RibSetError naming the key.
std::vector<ControlSurface> ReadControlSurfaces(const Reader& in);

// Range checks, and stretches that overlap; raises RibSetError naming
// fileName, the section and key, and the rib that two stretches share.
void CheckControlSurfaces(const std::vector<ControlSurface>& surfaces, double span,
                          const std::vector<double>& stations, const std::string& fileName);

// Each section's lines, every key written.
std::vector<std::string> ControlSurfaceLines(const std::vector<ControlSurface>& surfaces);

// The surface whose stretch holds the station, or nullptr.
const ControlSurface* ControlSurfaceAt(const std::vector<ControlSurface>& surfaces, double station);

// The hinge's place in the top view (mm behind the root's leading edge):
// straight from TiefeAnfang ahead of the trailing edge at Von to TiefeEnde
// ahead of it at Bis, whatever the trailing edge does between.
double HingeAt(const ControlSurface& surface, const RibSetDesign& design, double station);

// The control surface's depth at the station: from the hinge to the
// trailing edge.
double DepthAt(const ControlSurface& surface, const RibSetDesign& design, double station);

// "[Ruder2]": the file's N, else its place in the set (from 1).
std::string SectionName(const ControlSurface& surface, std::size_t index);

} // namespace velkori::ribset
