#pragma once
// Shear webs ([StegN]): between two neighbouring ribs a web part joins a
// top and a bottom spar on their front or rear face. Each part is as long
// as the bay less the ribs' thickness and, at each end, as high as the
// clear height between the two spars at that rib.
#include "geometry/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace velkori::ribset {

class Reader;
struct Rib;
struct RibSetDesign;

struct Web {
  int topSpar = 1;              // Holme: N of the top [HolmN]
  int bottomSpar = 2;           // and of the bottom one
  bool front = true;            // Seite: vorn | hinten
  double thickness = 1.5;       // Dicke: the web's material
  std::optional<double> from{}; // Von: station; missing: the root
  std::optional<double> to{};   // Bis: station; missing: the tip
  int number = 0;               // N of [StegN]
};

std::vector<Web> ReadWebs(const Reader& in);
std::vector<std::string> WebLines(const std::vector<Web>& webs);
void CheckWebs(const RibSetDesign& design, const std::string& fileName);

struct WebPart {
  int web = 0;   // N of its [StegN]
  int inner = 0; // number of the rib at its inner end
  double length = 0;
  double innerHeight = 0;
  double outerHeight = 0;
  geo::Polygons shape; // length along x from 0, heights up from y = 0
  std::string label;   // "Steg 3–4"
  int copies = 1;      // pieces cut of it ([Rippensatz] Anzahl)
};

// Its template's label: "2× Steg 3–4" for two pieces, as a rib's.
std::string WebTemplateLabel(const WebPart& part);

// The web parts of every web over the ribs built, inner bays first.
// Raises RibSetError naming the web and the rib where the spars leave no
// room for it.
std::vector<WebPart> WebParts(const RibSetDesign& design, const std::vector<Rib>& ribs,
                              const std::string& fileName);

} // namespace velkori::ribset
