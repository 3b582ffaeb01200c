#include "ribset/LighteningHoles.h"

#include "geometry/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkori::ribset {
namespace {

// Clockwise, as holes run.
geo::Path Ellipse(geo::Point centre, double rx, double ry) {
  geo::Path ring;
  for (int i = 0; i < kHolePoints; ++i) {
    const double a = -2 * std::numbers::pi * i / kHolePoints;
    ring.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return ring;
}

bool Inside(const geo::Path& ring, const geo::Polygon& space) {
  geo::Path outer(ring.rbegin(), ring.rend());
  return geo::Area(geo::Difference({geo::Polygon{outer, {}}}, {space})) == 0;
}

const geo::Polygon* Largest(const geo::Polygons& pieces) {
  const geo::Polygon* best = nullptr;
  for (const geo::Polygon& p : pieces)
    if (!best || geo::Area(p) > geo::Area(*best))
      best = &p;
  return best;
}

// The largest ellipse, by scale, of the piece's width and its height at
// the middle that lies inside it; empty when smaller than kLeastHole.
geo::Paths FitHole(const geo::Polygon& piece) {
  const geo::Box box = geo::BoundsOf(piece);
  const double midX = (box.minX + box.maxX) / 2;
  double top = 0, bottom = 0;
  if (!VerticalExtent({piece}, midX, top, bottom))
    return {};
  const geo::Point centre{midX, (top + bottom) / 2};
  const double rx = box.Width() / 2, ry = (top - bottom) / 2;
  double low = 0, high = 1;
  for (int i = 0; i < 20; ++i) {
    const double k = (low + high) / 2;
    (Inside(Ellipse(centre, k * rx, k * ry), piece) ? low : high) = k;
  }
  if (2 * low * std::min(rx, ry) < kLeastHole)
    return {};
  return {Ellipse(centre, low * rx, low * ry)};
}

// The columns under the spar notches, widened by the web each side.
geo::Polygons SparColumns(const Rib& rib, const RibSetDesign& design, double web, double reach) {
  geo::Polygons columns;
  for (const Spar& spar : design.spars) {
    // The notch's front wall stands where the rib's notch was cut.
    const double front = SparFront(rib, spar);
    columns.push_back(geo::RectanglePolygon(front - web, -reach, front + spar.width + web, reach));
  }
  return columns;
}

} // namespace

int CutLighteningHoles(Rib& rib, const RibSetDesign& design, const HoleSettings& holes) {
  if (holes.count <= 0 || rib.cut.empty())
    return 0;
  const geo::Box ribBox = geo::BoundsOf(rib.cut);
  const double reach = ribBox.Width() + ribBox.Height() + 1000;
  // Round joins: the arcs' chords lie inside the true offset, never nearer a cut.
  const geo::Polygons kept = geo::Offset(rib.cut, -holes.web, {geo::JoinType::Round, 2, 0.001});
  const geo::Polygons space = geo::Difference(kept, SparColumns(rib, design, holes.web, reach));
  const double bay = ribBox.Width() / holes.count;
  geo::Polygons cutOut;
  for (int i = 0; i < holes.count; ++i) {
    const double from = ribBox.minX + i * bay + holes.web / 2;
    const double to = ribBox.minX + (i + 1) * bay - holes.web / 2;
    if (from >= to)
      continue;
    const geo::Polygons pieces =
        geo::Intersection(space, {geo::RectanglePolygon(from, -reach, to, reach)});
    const geo::Polygon* piece = Largest(pieces);
    if (!piece)
      continue;
    for (geo::Path& ring : FitHole(*piece)) {
      std::reverse(ring.begin(), ring.end()); // a polygon of its own to cut away
      cutOut.push_back({std::move(ring), {}});
    }
  }
  if (!cutOut.empty())
    rib.cut = geo::Difference(rib.cut, cutOut);
  return static_cast<int>(cutOut.size());
}

std::string FewerHolesNote(const Rib& rib, int made, int asked) {
  const std::string fitted = made == 0
                                 ? "keine Erleichterungslöcher"
                                 : "nur " + std::to_string(made) + " von " + std::to_string(asked) +
                                       " Erleichterungslöchern passen";
  return "Rippe " + std::to_string(rib.number) + ": " + fitted + ", die Rippe ist zu dünn.";
}

} // namespace velkori::ribset
