// libFuzzer target: a rib-set file and its profiles from arbitrary bytes,
// and the ribs built from them, holes cut and nested where the file asks.
// The bytes up to the first NUL are the .vrs text, up to the next the root
// profile, then the tip profile (a small built-in rib where one is missing).
// German errors of the program (RibSetError and the rest of AppError) are
// expected answers; anything else, or ribs and placements that break their
// invariants, is a finding.
#include "airfoil/Reader.h"
#include "core/Errors.h"
#include "ribset/Kerf.h"
#include "ribset/LighteningHoles.h"
#include "ribset/Nesting.h"
#include "ribset/Rib.h"
#include "ribset/RibSetFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// Ribs built for one input: enough to cross sections and stations, few
// enough to keep the fuzzer fast.
constexpr int kMostRibs = 6;

const char* const kSmallRib =
    "Raute\r\n1 0\r\n0.875 0.02\r\n0.75 0.04\r\n0.5 0.08\r\n0.25 0.04\r\n"
    "0 0\r\n0.25 -0.03\r\n0.5 -0.06\r\n0.75 -0.03\r\n0.875 -0.015\r\n1 0\r\n";

std::string_view NextPart(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  const std::string_view part = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return part;
}

// Through the rib sets' own airfoil reader, as a set's profile file is read.
Surfaces SurfacesOf(std::string_view bytes) {
  return SplitAtLeadingEdge(
      airfoil::ReadAirfoilText(bytes.empty() ? kSmallRib : bytes, "fuzz.dat").outline, "fuzz.dat");
}

void RequireFinite(const geo::Polygons& polygons) {
  for (const geo::Polygon& polygon : polygons)
    for (const geo::Point& p : polygon.outer)
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
        std::abort();
}

void Nest(const std::vector<Rib>& ribs, const LaserSettings& laser) {
  std::vector<NestPart> parts;
  for (const Rib& rib : ribs)
    parts.push_back({"Rippe " + std::to_string(rib.number), KerfPath(rib.cut, laser.kerf)});
  const NestOptions options{laser.sheetWidth, laser.sheetHeight, laser.gap, laser.mayTurn};
  const Nesting nesting = NestParts(parts, options, "fuzz.vrs");
  if (nesting.placements.size() != parts.size() || nesting.sheets > static_cast<int>(parts.size()))
    std::abort();
  for (const Placement& placement : nesting.placements)
    if (placement.sheet < 0 || placement.sheet >= nesting.sheets)
      std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string text(NextPart(rest));
  const std::string_view rootBytes = NextPart(rest), tipBytes = NextPart(rest);
  try {
    RibSetDesign design = ParseRibSet(text, "fuzz.vrs");
    design.ribCount = std::min(design.ribCount, kMostRibs);
    if (design.stations.size() > static_cast<std::size_t>(kMostRibs))
      design.stations.resize(kMostRibs); // a prefix of a rising list still rises
    const Surfaces root = SurfacesOf(rootBytes);
    const Surfaces tip = tipBytes.empty() ? root : SurfacesOf(tipBytes);
    const auto [rootSection, tipSection] = CommonSections(root, tip);
    std::vector<Rib> ribs = BuildRibs(design, rootSection, tipSection, "fuzz.vrs");
    if (ribs.size() != StationsOf(design).size())
      std::abort();
    for (Rib& rib : ribs) {
      RequireFinite(rib.cut);
      CutLighteningHoles(rib, design, design.laser.holes);
      RequireFinite(rib.cut);
    }
    if (design.laser.Nests())
      Nest(ribs, design.laser);
  } catch (const AppError&) {
    // a file, profile or set the program refuses with a German message
  }
  return 0;
}
