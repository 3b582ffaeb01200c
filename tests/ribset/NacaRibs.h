#pragma once
// Ribs of NACA sections built in code, for the laser tests: a tapered panel
// with a spar notch on top and one below, as a builder would draw it.
#include "ribset/Rib.h"
#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"

#include <string>
#include <vector>

namespace velkori::test {

inline ribset::RibSetDesign NacaPanel(double rootChord, double tipChord, int ribs) {
  ribset::RibSetDesign design;
  design.rootProfile = "naca.dat";
  design.rootChord = rootChord;
  design.tipChord = tipChord;
  design.span = 600;
  design.ribCount = ribs;
  design.spars = {{true, 5, 4, 40, 30}, {false, 4, 3, 90, 60}};
  return design;
}

inline std::vector<ribset::Rib> NacaRibs(const ribset::RibSetDesign& design,
                                         const std::string& digits = "2412") {
  const TProfil naca = MakeProfil(NacaOutline(NacaDigits(digits), 121));
  const ribset::Surfaces surfaces =
      ribset::SplitAtLeadingEdge(test::ProfilPoints(naca), "naca.dat");
  const auto [root, tip] = ribset::CommonSections(surfaces, surfaces);
  return ribset::BuildRibs(design, root, tip, "panel.vrs");
}

} // namespace velkori::test
