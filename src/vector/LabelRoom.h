#pragma once
// Where a label fits in the room a part leaves it (the part less the
// label's margin): tried on a 1 mm grid from where the part is fullest
// outward, the label's box put in the middle of the free height that runs
// along its whole width (above, below or between holes and notches), and
// confirmed against the room's true outline.
#include "geometry/Geometry.h"

#include <optional>
#include <utility>
#include <vector>

namespace velkori::vec {

class LabelRoom {
public:
  explicit LabelRoom(geo::Polygons room);

  // The lower left corner for a box of this size wholly inside the room;
  // none when it fits nowhere.
  std::optional<geo::Point> Place(double width, double height) const;

private:
  // The heights (from, to) inside the room along a vertical line.
  using Spans = std::vector<std::pair<double, double>>;

  Spans SpansAt(double x) const;
  Spans FreeAlong(std::size_t firstColumn, double left, double width) const;
  std::vector<std::size_t> ColumnsByFullness(double width) const;
  bool Holds(double left, double bottom, double width, double height) const;

  geo::Polygons room_;
  geo::Box bounds_;
  std::vector<Spans> columns_; // at bounds_.minX + i mm
};

} // namespace velkori::vec
