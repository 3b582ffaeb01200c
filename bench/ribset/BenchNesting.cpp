// Rib sets of 10 to 500 ribs (NACA 2412, 200 to 120 mm, two spar notches,
// 0.2 mm kerf) nested on sheets of 600 x 100 mm, and the 30-rib set on
// 300 x 300 mm and without turning too: sheets used beside the lower bound
// ceil(total part area / sheet area), sheet use, and the time taken (the
// median of a few runs for the small sets, one run for the large ones).
#include "BenchFigures.h"
#include "profile/Profil.h"
#include "ribset/Kerf.h"
#include "ribset/Nesting.h"
#include "ribset/Rib.h"
#include "support/Naca.h"
#include "support/ProfilPoints.h"

#include <cstdio>

using namespace velkori;
using namespace velkori::ribset;

namespace {

std::vector<NestPart> RibParts(int ribCount) {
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
  design.ribCount = ribCount;
  design.spars = {{true, 5, 4, 40, 30}, {false, 4, 3, 90, 60}};
  std::vector<NestPart> parts;
  for (const Rib& rib : BuildRibs(design, root, tip, "bench.vrs"))
    parts.push_back({"Rippe " + std::to_string(rib.number), KerfPath(rib.cut, 0.2)});
  return parts;
}

// Prints one row; returns the time in seconds.
double Row(int ribCount, const NestOptions& options) {
  const std::vector<NestPart> parts = RibParts(ribCount);
  Nesting nesting;
  const double ms = bench::MedianMs(ribCount <= 30 ? 5 : 1,
                                    [&] { nesting = NestParts(parts, options, "bench.vrs"); });
  std::printf("%5d %4.0f x %-5.0f %-6s %7d %12d %9.1f %% %9.3f s\n", ribCount, options.sheetWidth,
              options.sheetHeight, options.mayTurn ? "ja" : "nein", nesting.sheets,
              SheetLowerBound(nesting.partArea, options), 100 * nesting.SheetUse(options),
              ms / 1000);
  return ms / 1000;
}

} // namespace

int main() {
  std::printf("NACA 2412, chord 200 -> 120 mm, kerf 0.2 mm, gap 2 mm\n");
  std::printf("%5s %-12s %-6s %7s %12s %10s %11s\n", "ribs", "sheet", "turn", "sheets",
              "lower bound", "sheet use", "time");
  double thirty = 0, fiveHundred = 0;
  for (int ribs : {10, 30, 100, 300, 500}) {
    const double seconds = Row(ribs, {600, 100, 2, true});
    if (ribs == 30)
      thirty = seconds;
    if (ribs == 500)
      fiveHundred = seconds;
  }
  Row(30, {600, 100, 2, false});
  Row(30, {300, 300, 2, true});
  Row(30, {300, 300, 2, false});
  std::printf("500 ribs take %.1f times as long as 30 (%.1f times the parts)\n",
              fiveHundred / thirty, 500.0 / 30);
}
