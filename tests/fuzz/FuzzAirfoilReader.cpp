// libFuzzer target: arbitrary bytes through the geometry path's airfoil
// reader. It may refuse a file with its own error; anything else, or a
// section that breaks what the rib sets rely on, is a finding.
#include "airfoil/AirfoilError.h"
#include "airfoil/Reader.h"
#include "airfoil/Shape.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds) {
  if (!holds)
    std::abort();
}

void CheckSection(const velkori::airfoil::Airfoil& a) {
  Require(a.outline.size() >= 10);
  Require(a.leadingEdge > 0 && a.leadingEdge + 1 < a.outline.size());
  Require(a.outline[a.leadingEdge].x == 0 && a.outline[a.leadingEdge].y == 0);
  for (const velkori::geo::Point p : a.outline)
    Require(std::isfinite(p.x) && std::isfinite(p.y));
  const velkori::geo::Point tail = (a.outline.front() + a.outline.back()) * 0.5;
  Require(std::abs(tail.x - 1) < 1e-9 && std::abs(tail.y) < 1e-9);
  Require(!velkori::airfoil::SummaryLine(a).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  try {
    CheckSection(velkori::airfoil::ReadAirfoilText(Bytes, "fuzz.dat"));
  } catch (const velkori::airfoil::AirfoilError&) {
    // refused with a reason: what the reader is for
  }
  return 0;
}
