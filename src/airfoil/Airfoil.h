#pragma once
// An airfoil section as the geometry path uses it: on its chord line, in
// chord units, with what the reader found out about its file.
#include "geometry/Geometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velkori::airfoil {

enum class Order {
  Selig,         // trailing edge, upper surface, leading edge, lower surface
  SeligReversed, // the same, lower surface first
  Lednicer,      // a count line, then each surface from the leading edge
  Generated      // from the NACA equations
};

struct Airfoil {
  std::string name;     // the name line, or the file name without extension
  std::string fileName; // as messages name it
  Order order = Order::Selig;
  bool percent = false;      // the file gave percent of the chord
  bool decimalComma = false; // the file wrote its numbers with decimal commas
  // From the trailing edge over the upper surface to the leading edge at
  // (0, 0) and back along the lower surface; the trailing edge (midpoint of
  // the first and the last point) at (1, 0).
  geo::Path outline;
  std::size_t leadingEdge = 0;       // index of (0, 0) in outline
  double turnedDegrees = 0;          // how far the file's chord was turned, counter-clockwise
  double scaled = 1;                 // factor that brought the file's chord to length 1
  std::vector<std::string> warnings; // German, each read all the same
};

} // namespace velkori::airfoil
