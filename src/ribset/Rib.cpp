#include "ribset/Rib.h"

#include "core/NumberText.h"
#include "geometry/Clip.h"
#include "ribset/RibSetError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkori::ribset {
namespace {

constexpr double kMarkGap = 5;             // marks stop this short of the edge point
constexpr double kMarkArm = 10;            // and reach this far
constexpr double kOffsetTolerance = 0.001; // mm

std::string RibName(const std::string& fileName, int number) {
  return fileName + ": Rippe " + std::to_string(number);
}

// The half plane above (or below) a line given as a polyline in rising x,
// its ends carried far out horizontally.
geo::Polygon SideOf(const geo::Path& line, bool above, double reach) {
  geo::Polygon side;
  side.outer.push_back({line.front().x - reach, line.front().y});
  side.outer.insert(side.outer.end(), line.begin(), line.end());
  side.outer.push_back({line.back().x + reach, line.back().y});
  const double far = above ? reach : -reach;
  side.outer.push_back({line.back().x + reach, far});
  side.outer.push_back({line.front().x - reach, far});
  if (geo::SignedArea(side.outer) < 0)
    std::reverse(side.outer.begin(), side.outer.end());
  return side;
}

// The two surfaces as open paths from the trailing edge to the leading edge
// (upper) and from the leading edge to the trailing edge (lower); an open
// trailing edge's closing line is shared out half to each side.
struct SurfacePaths {
  geo::Path upper;
  geo::Path lower;
};

SurfacePaths SurfacesOf(const Section& section, double chord, const geo::Transform& turn) {
  SurfacePaths s;
  for (std::size_t i = section.x.size(); i-- > 0;)
    s.upper.push_back(turn.Apply(geo::Point{section.x[i] * chord, section.upper[i] * chord}));
  for (std::size_t i = 0; i < section.x.size(); ++i)
    s.lower.push_back(turn.Apply(geo::Point{section.x[i] * chord, section.lower[i] * chord}));
  const geo::Point upperEnd = s.upper.front(), lowerEnd = s.lower.back();
  if (!(upperEnd == lowerEnd)) {
    const geo::Point middle{(upperEnd.x + lowerEnd.x) / 2, (upperEnd.y + lowerEnd.y) / 2};
    s.upper.insert(s.upper.begin(), middle);
    s.lower.push_back(middle);
  }
  // As the outline for offsets: the points a band can do without go first.
  s.upper = geo::Simplify(s.upper, kOffsetTolerance, false);
  s.lower = geo::Simplify(s.lower, kOffsetTolerance, false);
  return s;
}

// The cut contour along the inner lines: what of the outline lies at least
// each side's planking thickness from that side's surface. Cutting away a
// band along each surface (rather than joining two offsets along the mean
// line) keeps the contour simple where the sides meet: the thicker planking
// wins there, with no spike at the nose and no spur at the tail.
// lean: the outline as offsets take it (see BuildRib).
geo::Polygons Planked(const geo::Polygons& outline, const geo::Polygons& lean,
                      const SurfacePaths& surfaces, double top, double bottom) {
  if (top == 0 && bottom == 0)
    return outline;
  if (top == bottom)
    return geo::Offset(lean, -top);
  geo::Polygons bands;
  const auto band = [&bands](const geo::Path& surface, double thickness) {
    if (thickness > 0)
      for (geo::Polygon& p : geo::OffsetOpenPath(surface, thickness))
        bands.push_back(std::move(p));
  };
  band(surfaces.upper, top);
  band(surfaces.lower, bottom);
  return geo::Difference(top > 0 && bottom > 0 ? lean : outline, bands);
}

// Parts of the inner line at one thickness on its own side of the mean line.
void AddInnerLines(geo::Paths& lines, const geo::Polygons& outline, const geo::Path& meanLine,
                   double thickness, bool top, double reach) {
  if (thickness <= 0)
    return;
  geo::Paths rings;
  for (const geo::Polygon& inner : geo::Offset(outline, -thickness)) {
    geo::Path ring = inner.outer;
    ring.push_back(ring.front()); // as an open path, closed by its last point
    rings.push_back(ring);
  }
  for (geo::Path& part : geo::ClipOpenPaths(rings, {SideOf(meanLine, top, reach)}, true))
    lines.push_back(std::move(part));
}

// Three arms at an edge point, square to the board: outward and up and down.
void AddMarks(geo::Paths& lines, geo::Point at, double outward) {
  lines.push_back(
      {{at.x + outward * kMarkGap, at.y}, {at.x + outward * (kMarkGap + kMarkArm), at.y}});
  lines.push_back({{at.x, at.y + kMarkGap}, {at.x, at.y + kMarkGap + kMarkArm}});
  lines.push_back({{at.x, at.y - kMarkGap}, {at.x, at.y - kMarkGap - kMarkArm}});
}

geo::Polygons CutEdgeStock(const geo::Polygons& cut, const Rib& rib, const RibSetDesign& design,
                           double reach, const std::string& fileName) {
  if (design.noseStock == 0 && design.tailStock == 0)
    return cut;
  const double from = rib.leadingEdge.x + design.noseStock;
  const double to = rib.trailingEdge.x - design.tailStock;
  geo::Polygons kept;
  if (from < to)
    kept = geo::Intersection(cut, {geo::RectanglePolygon(from, -reach, to, reach)});
  if (kept.empty())
    throw RibSetError(RibName(fileName, rib.number) +
                      ": Nasen- und Endleiste lassen nichts von der Rippe übrig.");
  return kept;
}

geo::Polygons CutNotch(const geo::Polygons& cut, const Rib& rib, const Spar& spar,
                       std::size_t index, double reach, const std::string& fileName) {
  const std::string who =
      RibName(fileName, rib.number) + ": Holm " + std::to_string(SparNumber(spar, index));
  const double front = rib.leadingEdge.x + spar.atRoot + (spar.atTip - spar.atRoot) * rib.t;
  const double back = front + spar.width;
  double topFront = 0, bottomFront = 0, topBack = 0, bottomBack = 0;
  if (!VerticalExtent(cut, front, topFront, bottomFront) ||
      !VerticalExtent(cut, back, topBack, bottomBack))
    throw RibSetError(who + " liegt außerhalb der Rippe.");
  geo::Polygon notch;
  if (spar.top) {
    const double floor = std::max(topFront, topBack) - spar.depth;
    if (floor <= std::max(bottomFront, bottomBack))
      throw RibSetError(who + " schneidet die Rippe durch.");
    notch = geo::RectanglePolygon(front, floor, back, reach);
  } else {
    const double floor = std::min(bottomFront, bottomBack) + spar.depth;
    if (floor >= std::min(topFront, topBack))
      throw RibSetError(who + " schneidet die Rippe durch.");
    notch = geo::RectanglePolygon(front, -reach, back, floor);
  }
  geo::Polygons notched = geo::Difference(cut, {notch});
  if (notched.size() > cut.size())
    throw RibSetError(who + " schneidet die Rippe durch.");
  return notched;
}

// Beyond this a point is no part of a model wing, and the polygon library's
// integer range would be near.
void CheckExtent(const geo::Path& outline, int number, const std::string& fileName) {
  double farthest = 0;
  for (geo::Point p : outline)
    farthest = std::max({farthest, std::abs(p.x), std::abs(p.y)});
  if (!(farthest <= kMaxLength)) // also NaN
    throw RibSetError(RibName(fileName, number) + ": ein Profilpunkt liegt " +
                      GermanNumber(farthest, 0) + " mm von der Nase entfernt, mehr als die " +
                      GermanNumber(kMaxLength, 0) + " mm, die eine Rippe haben kann.");
}

// Planking on one side thicker than half the rib leaves the rib only its
// other half: a typo (15 for 1,5) rather than a wish.
void CheckPlanking(const Section& section, double chord, const RibSetDesign& design, int number,
                   const std::string& fileName) {
  double height = 0;
  for (std::size_t i = 0; i < section.x.size(); ++i)
    height = std::max(height, (section.upper[i] - section.lower[i]) * chord);
  for (const auto& [thickness, side] :
       {std::pair{design.plankTop, "oben"}, std::pair{design.plankBottom, "unten"}})
    if (thickness > height / 2)
      throw RibSetError(RibName(fileName, number) + ": die Beplankung " + side + " (" +
                        GermanNumber(thickness, 2) + " mm) ist dicker als die halbe Rippenhöhe (" +
                        GermanNumber(height / 2, 2) + " mm).");
}

} // namespace

std::string RibLabel(int number, double chord, double station) {
  return "Rippe " + std::to_string(number) + " · " + GermanNumber(chord) + " mm · Station " +
         GermanNumber(station) + " mm";
}

bool VerticalExtent(const geo::Polygons& contour, double x, double& top, double& bottom) {
  bool found = false;
  const auto visit = [&](const geo::Path& ring) {
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
      const geo::Point a = ring[i], b = ring[(i + 1) % n];
      if ((a.x < x && b.x < x) || (a.x > x && b.x > x))
        continue;
      const double ys[2] = {a.x == b.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x),
                            a.x == b.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
      for (double y : ys) {
        top = found ? std::max(top, y) : y;
        bottom = found ? std::min(bottom, y) : y;
        found = true;
      }
    }
  };
  for (const geo::Polygon& polygon : contour)
    visit(polygon.outer);
  return found;
}

Rib BuildRib(const RibSetDesign& design, const Section& root, const Section& tip, int number,
             double station, const std::string& fileName) {
  Rib rib;
  rib.number = number;
  rib.station = station;
  rib.t = design.span > 0 ? station / design.span : 0;
  rib.chord = design.rootChord + (design.tipChord - design.rootChord) * rib.t;
  rib.leadingEdgeOffset = design.sweep * rib.t;
  rib.washout = design.washout * rib.t;
  rib.pivot = {design.pivot / 100 * rib.chord, 0};
  rib.label = RibLabel(number, rib.chord, station);

  const Section section = Blend(root, tip, rib.t);
  // Positive washout turns counter-clockwise: the nose, ahead of the pivot, goes down.
  const geo::Transform turn =
      geo::Transform::Rotation(rib.washout * std::numbers::pi / 180, rib.pivot);
  rib.outline = turn.Apply(OutlineRing(section, rib.chord));
  CheckExtent(rib.outline, number, fileName);
  CheckPlanking(section, rib.chord, design, number, fileName);
  const geo::Path meanLine = turn.Apply(MeanLine(section, rib.chord));
  const double trailingY = (section.upper.back() + section.lower.back()) / 2 * rib.chord;
  rib.leadingEdge =
      turn.Apply(geo::Point{section.x.front() * rib.chord, section.upper.front() * rib.chord});
  rib.trailingEdge = turn.Apply(geo::Point{section.x.back() * rib.chord, trailingY});

  const double reach = 10 * rib.chord + 1000;
  // Offsets of a dense, nearly straight outline cost Clipper time for every
  // point; the points the offset can do without go first (1 µm at most).
  const geo::Polygons outline = geo::Union({geo::Polygon{rib.outline, {}}});
  const geo::Polygons lean =
      geo::Union({geo::Polygon{geo::Simplify(rib.outline, kOffsetTolerance, true), {}}});
  const SurfacePaths surfaces = SurfacesOf(section, rib.chord, turn);
  geo::Polygons cut = Planked(outline, lean, surfaces, design.plankTop, design.plankBottom);
  if (cut.empty())
    throw RibSetError(RibName(fileName, number) +
                      ": die Beplankung lässt nichts von der Rippe übrig.");
  AddInnerLines(rib.lines, lean, meanLine, design.plankTop, true, reach);
  AddInnerLines(rib.lines, lean, meanLine, design.plankBottom, false, reach);
  AddMarks(rib.lines, rib.leadingEdge, -1);
  AddMarks(rib.lines, rib.trailingEdge, +1);

  cut = CutEdgeStock(cut, rib, design, reach, fileName);
  for (std::size_t i = 0; i < design.spars.size(); ++i)
    cut = CutNotch(cut, rib, design.spars[i], i, reach, fileName);
  rib.cut = std::move(cut);
  return rib;
}

std::vector<Rib> BuildRibs(const RibSetDesign& design, const Section& root, const Section& tip,
                           const std::string& fileName) {
  std::vector<Rib> ribs;
  const std::vector<double> stations = StationsOf(design);
  for (std::size_t i = 0; i < stations.size(); ++i)
    ribs.push_back(BuildRib(design, root, tip, static_cast<int>(i) + 1, stations[i], fileName));
  return ribs;
}

} // namespace velkori::ribset
