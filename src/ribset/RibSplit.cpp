/*
 * SplitAtHinge finds the control surface whose stretch holds the rib's station, checks that the
 * surface is shallower than the rib and clears every spar, and clips the rib's outline into a wing
 * part and a rear part with two rectangles turned by the rib's washout. HingeCutsAt supplies the
 * three chord positions both steps use.
 */
#include "ribset/RibSplit.h"

#include "core/NumberText.h"
#include "geometry/Clip.h"
#include "ribset/RibSetError.h"

#include <numbers>

namespace velkori::ribset {
namespace {

// Below this a piece is a sliver the polygon library left, nothing to cut.
constexpr double kSliverArea = 1e-4; // mm²

geo::Polygons Pieces(geo::Polygons polygons) {
  // Drops pieces under kSliverArea, so a crumb the polygon library leaves does not count as a
  // second piece below.
  std::erase_if(polygons, [](const geo::Polygon& p) { return geo::Area(p) < kSliverArea; });
  return polygons;
}

} // namespace

HingeCuts HingeCutsAt(const ControlSurface& surface, const RibSetDesign& design, double station,
                      double chord) {
  // Example: chord 200, depth 50, gap 1, false spar 3 and leading-edge stock 5 give hinge 150,
  // wing end 146 and surface start 155.
  const double hinge = chord - DepthAt(surface, design, station);
  return {hinge, hinge - surface.gap - surface.falseSpar, hinge + surface.leadingEdge};
}

void SplitAtHinge(Rib& rib, const RibSetDesign& design, const std::string& fileName) {
  const ControlSurface* surface = ControlSurfaceAt(design.controlSurfaces, rib.station);
  if (surface == nullptr)
    return;
  const std::size_t index = static_cast<std::size_t>(surface - design.controlSurfaces.data());
  const std::string who =
      fileName + ": Rippe " + std::to_string(rib.number) + ": " + SectionName(*surface, index);
  const double depth = DepthAt(*surface, design, rib.station);
  if (!(depth < rib.chord))
    throw RibSetError(who + " ist mit " + GermanNumber(depth, 2) + " mm tiefer als die Rippe (" +
                      GermanNumber(rib.chord, 2) + " mm).");
  const HingeCuts cuts = HingeCutsAt(*surface, design, rib.station, rib.chord);
  const geo::Transform turn =
      geo::Transform::Rotation(rib.washout * std::numbers::pi / 180, rib.pivot);
  // The spar rests in the wing part: its notch's rear wall (upright on the
  // board) must lie ahead of the wing part's end, false spar included.
  const double wingEnd = turn.Apply(geo::Point{cuts.wingEnd, 0}).x;
  for (std::size_t i = 0; i < design.spars.size(); ++i) {
    const Spar& spar = design.spars[i];
    const double rearWall = SparFront(rib, spar) + spar.width;
    if (wingEnd < rearWall)
      throw RibSetError(who + ": die Ruderachse liegt mit Spalt und Hilfsholm vor der " +
                        "Hinterwand von Holm " + std::to_string(SparNumber(spar, i)) + ".");
  }
  // Far larger than the rib, 3000 mm for a 200 mm chord, so each rectangle acts as a half-plane on
  // it.
  const double reach = 10 * rib.chord + 1000;
  geo::Polygons wing = Pieces(geo::Intersection(
      rib.cut, {turn.Apply(geo::RectanglePolygon(-reach, -reach, cuts.wingEnd, reach))}));
  geo::Polygons rear = Pieces(geo::Intersection(
      rib.cut, {turn.Apply(geo::RectanglePolygon(cuts.surfaceStart, -reach, reach, reach))}));
  // Each part must be exactly one piece; the strip between wing end and surface start is cut away.
  if (wing.size() != 1)
    throw RibSetError(
        who + (wing.empty() ? " lässt nichts vom Flügelteil übrig." : " zerteilt den Flügelteil."));
  if (rear.size() != 1)
    throw RibSetError(
        who + (rear.empty() ? " lässt nichts vom Ruderteil übrig." : " zerteilt den Ruderteil."));
  rib.cut = std::move(wing);
  rib.controlSurface = std::move(rear);
}

} // namespace velkori::ribset
