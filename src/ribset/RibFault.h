#pragma once
// A rib that cannot be built: why (the German message naming the file and the
// rib), and enough of its shape to show the builder where.
#include "geometry/Geometry.h"
#include "ribset/RibSetError.h"

#include <string>
#include <vector>

namespace velkori::ribset {

struct RibFault {
  int number = 0;
  std::string message;   // "s.vrs: Rippe 8: Holm 2 ist 12 mm hoch, ..."
  geo::Path outline;     // the rib's outline, turned; empty when not known
  geo::Polygons culprit; // the part at fault (a spar's notch), if one is
};

class RibError : public RibSetError {
public:
  explicit RibError(RibFault fault) : RibSetError(fault.message), fault_(std::move(fault)) {}
  const RibFault& Fault() const { return fault_; }

private:
  RibFault fault_;
};

// Every fault's message, one line each, root to tip.
std::string FaultLines(const std::vector<RibFault>& faults);

} // namespace velkori::ribset
