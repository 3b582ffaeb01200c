// A 30-rib set (NACA 2412, 200 to 120 mm, two spar notches, 0.2 mm kerf)
// nested on sheets of 600 x 100 and 300 x 300 mm: sheets used, sheet use,
// the lower bound ceil(total part area / sheet area), and the time taken.
#include "profile/Profil.h"
#include "ribset/Kerf.h"
#include "ribset/Nesting.h"
#include "ribset/Rib.h"
#include "support/Naca.h"
#include "support/ProfilPoints.h"

#include <chrono>
#include <cstdio>

using namespace velkori;
using namespace velkori::ribset;

namespace {

std::vector<Rib> ThirtyRibs() {
  TProfil naca;
  for (const auto& [x, y] : test::NacaOutline(test::NacaDigits("2412"), 121)) {
    naca.X[naca.Count] = x;
    naca.Y[naca.Count] = y;
    ++naca.Count;
  }
  const Surfaces surfaces = SplitAtLeadingEdge(test::ProfilPoints(naca), "naca2412.dat");
  const auto [root, tip] = CommonSections(surfaces, surfaces);
  RibSetDesign design;
  design.rootProfile = "naca2412.dat";
  design.rootChord = 200;
  design.tipChord = 120;
  design.span = 900;
  design.ribCount = 30;
  design.spars = {{true, 5, 4, 40, 30}, {false, 4, 3, 90, 60}};
  return BuildRibs(design, root, tip, "bench.vrs");
}

} // namespace

int main() {
  std::vector<NestPart> parts;
  for (const Rib& rib : ThirtyRibs())
    parts.push_back({"Rippe " + std::to_string(rib.number), KerfPath(rib.cut, 0.2)});
  std::printf("30 ribs, NACA 2412, chord 200 -> 120 mm, kerf 0.2 mm, gap 2 mm\n");
  std::printf("%-12s %-6s %7s %12s %10s %9s\n", "sheet", "turn", "sheets", "lower bound",
              "sheet use", "time");
  for (const auto& [w, h] : {std::pair{600.0, 100.0}, std::pair{300.0, 300.0}})
    for (bool turn : {true, false}) {
      const NestOptions options{w, h, 2, turn};
      const auto start = std::chrono::steady_clock::now();
      const Nesting nesting = NestParts(parts, options, "bench.vrs");
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("%4.0f x %-5.0f %-6s %7d %12d %9.1f %% %7.2f s\n", w, h, turn ? "ja" : "nein",
                  nesting.sheets, SheetLowerBound(nesting.partArea, options),
                  100 * nesting.SheetUse(options), seconds);
    }
}
