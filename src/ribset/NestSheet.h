#pragma once
// One sheet of a nesting as the packer sees it: for each column of the
// sheet, the highest point of the halos placed there (its skyline). A part
// dropped from above comes to rest on the skyline, so the parts already on
// the sheet never need to be visited one by one.
#include "geometry/Envelope.h"

#include <vector>

namespace velkori::ribset {

class NestSheet {
public:
  // Columns of columnWidth across width; parts stand between bottom and top.
  NestSheet(double width, double columnWidth, double bottom, double top);

  // How high an envelope whose column 0 stands over sheet column `shift`
  // comes to rest: on the bottom or on the skyline. Returns more than
  // `giveUpAbove` (not necessarily the resting height) as soon as it is
  // clear that the rest lies above it.
  double RestingY(const geo::Envelope& envelope, int shift, double giveUpAbove) const;
  // The envelope placed at that height: the skyline rises to its top.
  void Add(const geo::Envelope& envelope, int shift, double y);

  // The area between the skyline and the top: no part larger fits.
  double FreeArea() const { return freeArea_; }

private:
  double& SkylineAt(int column);
  double SkylineAt(int column) const;
  double FreeAbove(double skyline) const;

  double columnWidth_, bottom_, top_;
  // Halos reach a little beyond the sheet's edges when the gap is small.
  int firstColumn_;
  std::vector<double> skyline_;
  double freeArea_ = 0;
};

} // namespace velkori::ribset
