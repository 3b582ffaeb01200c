#include "ribset/LighteningHoles.h"

#include "core/NumberText.h"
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

// The hole that fits in space between from and to, if any.
geo::Paths HoleInBay(const geo::Polygons& space, double from, double to, double reach) {
  if (from >= to)
    return {};
  const geo::Polygons pieces =
      geo::Intersection(space, {geo::RectanglePolygon(from, -reach, to, reach)});
  const geo::Polygon* piece = Largest(pieces);
  return piece ? FitHole(*piece) : geo::Paths{};
}

} // namespace

HolesCut CutLighteningHoles(Rib& rib, const RibSetDesign& design, const HoleSettings& holes) {
  HolesCut result;
  if (holes.count <= 0 || rib.cut.empty())
    return result;
  const geo::Box ribBox = geo::BoundsOf(rib.cut);
  const double reach = ribBox.Width() + ribBox.Height() + 1000;
  // Round joins: the arcs' chords lie inside the true offset, never nearer a cut.
  const geo::Polygons kept = geo::Offset(rib.cut, -holes.web, {geo::JoinType::Round, 2, 0.001});
  const geo::Polygons space = geo::Difference(kept, SparColumns(rib, design, holes.web, reach));
  const double bay = ribBox.Width() / holes.count;
  geo::Polygons cutOut;
  for (int i = 0; i < holes.count; ++i) {
    const double start = ribBox.minX + i * bay, end = start + bay;
    geo::Paths hole = HoleInBay(space, start + holes.web / 2, end - holes.web / 2, reach);
    if (hole.empty()) {
      // Only to say why: the same bay without the spars, then without the web.
      if (!HoleInBay(kept, start + holes.web / 2, end - holes.web / 2, reach).empty())
        result.spars = true;
      else if (!HoleInBay(rib.cut, start, end, reach).empty())
        result.web = true;
      else
        result.thin = true;
    }
    for (geo::Path& ring : hole) {
      std::reverse(ring.begin(), ring.end()); // a polygon of its own to cut away
      cutOut.push_back({std::move(ring), {}});
    }
  }
  if (!cutOut.empty())
    rib.cut = geo::Difference(rib.cut, cutOut);
  result.made = static_cast<int>(cutOut.size());
  return result;
}

std::string FewerHolesNote(const Rib& rib, const HolesCut& cut, const HoleSettings& holes,
                           std::size_t spars) {
  const std::string fitted = cut.made == 0 ? "keine Erleichterungslöcher"
                                           : "nur " + std::to_string(cut.made) + " von " +
                                                 std::to_string(holes.count) +
                                                 " Erleichterungslöchern passen";
  // "der Holm und der Steg von 2 mm lassen keinen Platz und die Rippe ist zu dünn"
  std::string why;
  if (cut.spars)
    why = spars == 1 ? "der Holm" : "die Holme";
  if (cut.web)
    why += (why.empty() ? "" : " und ") + std::string("der Steg von ") +
           GermanNumber(holes.web, 2) + " mm";
  if (!why.empty())
    why += (cut.web && !cut.spars) || (cut.spars && !cut.web && spars == 1)
               ? " lässt keinen Platz"
               : " lassen keinen Platz";
  if (cut.thin || why.empty())
    why += (why.empty() ? "" : " und ") + std::string("die Rippe ist zu dünn");
  return "Rippe " + std::to_string(rib.number) + ": " + fitted + ", " + why + ".";
}

} // namespace velkori::ribset
