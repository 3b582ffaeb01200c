// libFuzzer target: random parts on random sheets with random gaps through
// the nester. It must end, place every part once inside its sheet less the
// gap, open no more sheets than parts, and refuse only a part that fails
// the fit check (RibSetError); anything else is a finding.
#include "core/Errors.h"
#include "ribset/Nesting.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velkori;
using namespace velkori::ribset;

namespace {

constexpr int kMostParts = 24;
constexpr int kMostCorners = 24;
// Inside the sheet to the rounding of the nester's doubles and Clipper's nanometres.
constexpr double kTolerance = 1e-6;

geo::Polygon RandomPart(FuzzedDataProvider& in) {
  geo::Polygon part;
  const int corners = in.ConsumeIntegralInRange(3, kMostCorners);
  for (int i = 0; i < corners; ++i)
    part.outer.push_back(
        {in.ConsumeFloatingPointInRange(0.0, 400.0), in.ConsumeFloatingPointInRange(0.0, 200.0)});
  return part;
}

bool FitsTheSheet(const geo::Box& box, const NestOptions& options) {
  return box.Width() <= options.sheetWidth - 2 * options.gap &&
         box.Height() <= options.sheetHeight - 2 * options.gap;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  NestOptions options;
  options.sheetWidth = in.ConsumeFloatingPointInRange(1.0, 1000.0);
  options.sheetHeight = in.ConsumeFloatingPointInRange(1.0, 600.0);
  options.gap = in.ConsumeFloatingPointInRange(0.0, 20.0);
  options.mayTurn = in.ConsumeBool();
  std::vector<NestPart> parts(static_cast<std::size_t>(in.ConsumeIntegralInRange(1, kMostParts)));
  bool allFit = true;
  for (NestPart& part : parts) {
    part.name = "Teil";
    part.shape = {RandomPart(in)};
    allFit = allFit && FitsTheSheet(geo::BoundsOf(part.shape), options);
  }
  Nesting nesting;
  try {
    nesting = NestParts(parts, options, "fuzz.vrs");
  } catch (const AppError&) {
    if (allFit)
      std::abort(); // a part that passes the fit check is always placed
    return 0;
  }
  if (nesting.placements.size() != parts.size() || nesting.sheets < 1 ||
      nesting.sheets > static_cast<int>(parts.size()))
    std::abort();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Placement& placement = nesting.placements[i];
    if (placement.sheet < 0 || placement.sheet >= nesting.sheets)
      std::abort();
    const geo::Box box = geo::BoundsOf(placement.transform.Apply(parts[i].shape.front()));
    if (box.minX < options.gap - kTolerance || box.minY < options.gap - kTolerance ||
        box.maxX > options.sheetWidth - options.gap + kTolerance ||
        box.maxY > options.sheetHeight - options.gap + kTolerance)
      std::abort();
  }
  return 0;
}
