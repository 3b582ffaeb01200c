#include "ribset/Rib.h"

#include "core/NumberText.h"
#include "geometry/Clip.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSplit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace velkori::ribset {
namespace {

constexpr double kMarkGap = 5;             // marks stop this short of the edge point
constexpr double kMarkArm = 10;            // and reach this far
constexpr double kOffsetTolerance = 0.001; // mm
constexpr double kSliverArea = 1e-4;       // mm²
constexpr double kHairline = 1e-4;         // mm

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

// One end of a planked stretch at this rib: where it lies (% of the chord,
// for order and messages) and the half planes behind and ahead of its step,
// square to the chord line at a percentage, along the wall at a spar.
struct StepAt {
  double percent = 0;
  geo::Polygon behind;
  geo::Polygon ahead;
};

StepAt StepOf(const StretchEnd& end, bool start, const Rib& rib, const std::vector<Spar>& spars,
              const geo::Transform& turn, double reach) {
  if (end.spar == 0) {
    const double x = end.percent / 100 * rib.chord;
    return {end.percent, turn.Apply(geo::RectanglePolygon(x, -reach, x + 2 * reach, reach)),
            turn.Apply(geo::RectanglePolygon(x - 2 * reach, -reach, x, reach))};
  }
  const Spar& spar = *SparNamed(spars, end.spar); // checked with the file
  const double wall = SparFront(rib, spar) + (start ? 0 : spar.width);
  return {(wall - rib.leadingEdge.x) / rib.chord * 100,
          geo::RectanglePolygon(wall, -reach, wall + 2 * reach, reach),
          geo::RectanglePolygon(wall - 2 * reach, -reach, wall, reach)};
}

// A stretch of one side and how far inside the outline the cut runs there.
struct Band {
  geo::Polygons slab; // between its steps
  double thickness = 0;
};

std::string StretchName(const Stretch& s) {
  return StretchesText({s});
}

// The bands of one side, front to back: the planked stretches and, between
// them, the cap strips. Raises RibSetError naming the key and the rib for
// a stretch that ends ahead of its start or overlaps the next one here.
std::vector<Band> BandsOfSide(const std::vector<Stretch>& stretches, double planking, double cap,
                              const Rib& rib, const std::vector<Spar>& spars,
                              const geo::Transform& turn, double reach, const std::string& who) {
  struct Resolved {
    Stretch stretch;
    StepAt from, to;
  };
  std::vector<Resolved> steps;
  for (const Stretch& s : stretches) {
    steps.push_back({s, StepOf(s.from, true, rib, spars, turn, reach),
                     StepOf(s.to, false, rib, spars, turn, reach)});
    if (!(steps.back().to.percent > steps.back().from.percent))
      throw RibSetError(who + ": der Bereich " + StretchName(s) +
                        " endet nicht hinter seinem Anfang.");
  }
  std::sort(steps.begin(), steps.end(),
            [](const Resolved& a, const Resolved& b) { return a.from.percent < b.from.percent; });
  std::vector<Band> bands;
  const auto add = [&bands](geo::Polygons slab, double thickness) {
    if (thickness > 0 && !slab.empty())
      bands.push_back({std::move(slab), thickness});
  };
  const geo::Polygon whole = geo::RectanglePolygon(-reach, -reach, reach, reach);
  geo::Polygon behindLast = whole;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0 && steps[i].from.percent < steps[i - 1].to.percent)
      throw RibSetError(who + ": die Bereiche " + StretchName(steps[i - 1].stretch) + " und " +
                        StretchName(steps[i].stretch) + " überschneiden sich.");
    add(geo::Intersection({behindLast}, {steps[i].from.ahead}), cap);
    add(geo::Intersection({steps[i].from.behind}, {steps[i].to.ahead}), planking);
    behindLast = steps[i].to.behind;
  }
  add(geo::Intersection({behindLast}, {whole}), cap);
  return bands;
}

// One side's bands: its stretches, or the whole chord planked when the file
// names none for it.
std::vector<Band> SideBands(const RibSetDesign& design, bool top, const Rib& rib,
                            const geo::Transform& turn, double reach, const std::string& fileName) {
  const Stretches& stretches = top ? design.plankedTop : design.plankedBottom;
  const double planking = top ? design.plankTop : design.plankBottom;
  if (!stretches) {
    if (planking <= 0)
      return {};
    return {{{geo::RectanglePolygon(-reach, -reach, reach, reach)}, planking}};
  }
  const std::string who =
      RibName(fileName, rib.number) + ": [Rippensatz] " + (top ? "BeplanktOben" : "BeplanktUnten");
  return BandsOfSide(*stretches, planking, top ? design.capTop : design.capBottom, rib,
                     design.spars, turn, reach, who);
}

// The cut contour with planking only on the stretches given: a band of
// each stretch's thickness along its surface, cut square at its steps.
geo::Polygons PlankedStretches(const geo::Polygons& lean, const std::vector<Band>& top,
                               const std::vector<Band>& bottom, const SurfacePaths& surfaces) {
  geo::Polygons cuts;
  const auto band = [&cuts](const geo::Path& surface, const Band& b) {
    for (geo::Polygon& p : geo::Intersection(geo::OffsetOpenPath(surface, b.thickness), b.slab))
      cuts.push_back(std::move(p));
  };
  for (const Band& b : top)
    band(surfaces.upper, b);
  for (const Band& b : bottom)
    band(surfaces.lower, b);
  // Bands meeting at a step leave hairline spikes of a few nanometres
  // where their clipped edges round differently; written with four
  // decimals they would cross. An opening far below any cut's width
  // takes them off and keeps every corner (miter joins).
  const geo::OffsetOptions sharp{geo::JoinType::Miter, 100, 0.001};
  return geo::Offset(geo::Offset(geo::Difference(lean, cuts), -kHairline, sharp), kHairline, sharp);
}

// Parts of the inner line at one thickness on its own side of the mean line.
void AddInnerLines(geo::Paths& lines, const geo::Polygons& outline, const geo::Path& meanLine,
                   double thickness, bool top, double reach, const geo::Polygons* slab = nullptr) {
  if (thickness <= 0)
    return;
  geo::Paths rings;
  for (const geo::Polygon& inner : geo::Offset(outline, -thickness)) {
    geo::Path ring = inner.outer;
    ring.push_back(ring.front()); // as an open path, closed by its last point
    rings.push_back(ring);
  }
  const geo::Polygons side{SideOf(meanLine, top, reach)};
  for (geo::Path& part :
       geo::ClipOpenPaths(rings, slab ? geo::Intersection(side, *slab) : side, true))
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

// The rearmost x (in the chord frame) at which the contour is at least
// `least` thick, scanning forward from the tail; the thickness is straight
// between two points' x, so the crossing is found exactly between them.
// Nothing when the rib is thinner everywhere.
std::optional<double> ThickEnoughFrom(const geo::Polygons& contour, double least) {
  std::vector<double> xs;
  for (const geo::Polygon& polygon : contour)
    for (geo::Point p : polygon.outer)
      xs.push_back(p.x);
  std::sort(xs.begin(), xs.end(), std::greater<>());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  double behindX = 0, behindThickness = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    double top = 0, bottom = 0;
    VerticalExtent(contour, xs[i], top, bottom);
    const double thickness = top - bottom;
    if (thickness >= least)
      return i == 0 ? xs[i]
                    : behindX + (xs[i] - behindX) * (least - behindThickness) /
                                    (thickness - behindThickness);
    behindX = xs[i];
    behindThickness = thickness;
  }
  return std::nullopt;
}

// A tail thinner than Mindestdicke chars under the laser and breaks off on
// the bench: the rib ends square to its chord line where it is that thick.
geo::Polygons CutThinTail(const geo::Polygons& cut, const Rib& rib, double least,
                          const geo::Transform& turn, double reach, const std::string& fileName) {
  if (least <= 0)
    return cut;
  const geo::Transform back =
      geo::Transform::Rotation(-rib.washout * std::numbers::pi / 180, rib.pivot);
  geo::Polygons unturned;
  for (const geo::Polygon& polygon : cut)
    unturned.push_back({back.Apply(polygon.outer), {}});
  const std::optional<double> end = ThickEnoughFrom(unturned, least);
  if (!end)
    throw RibSetError(RibName(fileName, rib.number) + ": [Endleiste] Mindestdicke (" +
                      GermanNumber(least, 2) + " mm) ist dicker als die ganze Rippe.");
  const geo::Polygon kept = geo::RectanglePolygon(-reach, -reach, *end, reach);
  return geo::Intersection(cut, {turn.Apply(kept)});
}

geo::Polygons CutNotch(const geo::Polygons& cut, const Rib& rib, const Spar& spar,
                       std::size_t index, double reach, double planking,
                       const std::string& fileName) {
  const std::string who =
      RibName(fileName, rib.number) + ": Holm " + std::to_string(SparNumber(spar, index));
  const double front = SparFront(rib, spar);
  const double back = front + spar.width;
  // The spar's place in the rib, shown in red when it is at fault.
  const auto fail = [&](const std::string& why, const geo::Polygon& notch) {
    throw RibError({rib.number, who + why, rib.outline,
                    geo::Intersection({geo::Polygon{rib.outline, {}}}, {notch})});
  };
  double topFront = 0, bottomFront = 0, topBack = 0, bottomBack = 0;
  if (!VerticalExtent(cut, front, topFront, bottomFront) ||
      !VerticalExtent(cut, back, topBack, bottomBack))
    fail(" liegt außerhalb der Rippe.", geo::RectanglePolygon(front, -reach, back, reach));
  // The rib's height left for the spar under its side's planking.
  const double room = spar.top ? std::max(topFront, topBack) - std::max(bottomFront, bottomBack)
                               : std::min(topFront, topBack) - std::min(bottomFront, bottomBack);
  const double depth = SparDepthAt(spar, rib.t);
  const double floor =
      spar.top ? std::max(topFront, topBack) - depth : std::min(bottomFront, bottomBack) + depth;
  const geo::Polygon notch = spar.top ? geo::RectanglePolygon(front, floor, back, reach)
                                      : geo::RectanglePolygon(front, -reach, back, floor);
  if (depth >= room)
    fail(" ist " + GermanNumber(depth, 2) + " mm hoch, " +
             (planking > 0 ? "unter der Beplankung bleiben nur " + GermanNumber(room, 2) + " mm."
                           : "die Rippe ist dort nur " + GermanNumber(room, 2) + " mm hoch."),
         notch);
  geo::Polygons notched = geo::Difference(cut, {notch});
  if (notched.size() > cut.size())
    fail(" schneidet die Rippe durch.", notch);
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

double SparFront(const Rib& rib, const Spar& spar) {
  if (!spar.places.empty() && spar.places.size() == rib.breaks.size()) {
    // Straight in the top view between the places given at the breaks.
    std::size_t i = 1;
    while (i + 1 < rib.breaks.size() && rib.station > rib.breaks[i].station)
      ++i;
    const StationValue a = rib.breaks[i - 1], b = rib.breaks[i];
    const double u = (rib.station - a.station) / (b.station - a.station);
    const double from = a.value + spar.places[i - 1], to = b.value + spar.places[i];
    return rib.leadingEdge.x + from + (to - from) * u - rib.leadingEdgeOffset;
  }
  return rib.leadingEdge.x + spar.atRoot + (spar.atTip - spar.atRoot) * rib.t + rib.sparShift;
}

std::string RibLabel(int number, double chord, double station, double kink) {
  const std::string name = "Rippe " + std::to_string(number) + " · ";
  const std::string at = GermanNumber(chord) + " mm · Station " + GermanNumber(station) + " mm";
  if (kink == 0)
    return name + at;
  return name + "Knick " + GermanNumber(kink) + "° · " + at;
}

std::string TemplateLabel(const Rib& rib) {
  return rib.copies > 1 ? std::to_string(rib.copies) + "× " + rib.label : rib.label;
}

std::string ControlSurfaceLabel(const Rib& rib) {
  return "Rippe " + std::to_string(rib.number) + " R";
}

std::string ControlSurfaceTemplateLabel(const Rib& rib) {
  const std::string label = ControlSurfaceLabel(rib);
  return rib.copies > 1 ? std::to_string(rib.copies) + "× " + label : label;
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

namespace {

void BuildRibInto(Rib& rib, const RibSetDesign& design, const Section& root, const Section& tip,
                  int number, double station, const std::string& fileName) {
  rib.number = number;
  rib.station = station;
  const std::vector<WingPanel> wing = WingPanels(design);
  const double span = WingSpan(design);
  rib.t = span > 0 ? station / span : 0;
  rib.chord = WingChordAt(wing, station);
  rib.leadingEdgeOffset = WingLeadingEdgeAt(wing, station);
  // Spars without Abstaende run straight from root to the wing's tip.
  rib.sparShift = SparTipLeading(wing) * rib.t - rib.leadingEdgeOffset;
  rib.washout = WingWashoutAt(wing, station);
  rib.pivot = {design.pivot / 100 * rib.chord, 0};
  for (const WingPanel& panel : wing)
    rib.breaks.push_back({panel.from, panel.rootLeading});
  rib.breaks.push_back({span, WingLeadingEdgeAt(wing, span)});
  const BreakAt kink = BreakOf(wing, station);
  rib.kink = kink.dihedral;
  rib.stretched = kink.dihedral != 0 && !kink.square;
  rib.label = RibLabel(number, rib.chord, station, rib.kink);
  rib.copies = design.copies;

  Section section = Blend(root, tip, PlaceOf(wing, station).t);
  if (rib.stretched)
    for (std::size_t i = 0; i < section.x.size(); ++i) {
      section.upper[i] *= BreakStretch(kink.dihedral);
      section.lower[i] *= BreakStretch(kink.dihedral);
    }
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
  geo::Polygons cut;
  if (design.plankedTop || design.plankedBottom) {
    const std::vector<Band> top = SideBands(design, true, rib, turn, reach, fileName);
    const std::vector<Band> bottom = SideBands(design, false, rib, turn, reach, fileName);
    cut = PlankedStretches(lean, top, bottom, surfaces);
    // Cap strips thicker than the planking can eat through a thin rib
    // ahead of a planked stretch, leaving a loose piece behind it.
    // Where the bands of both sides meet at the nose, the polygon library
    // can leave a sliver of no area: nothing a cutter could follow.
    std::erase_if(cut, [](const geo::Polygon& p) { return geo::Area(p) < kSliverArea; });
    if (cut.size() > 1)
      throw RibSetError(RibName(fileName, number) +
                        ": Beplankung und Aufleimer schneiden die Rippe durch.");
    for (const Band& b : top)
      AddInnerLines(rib.lines, lean, meanLine, b.thickness, true, reach, &b.slab);
    for (const Band& b : bottom)
      AddInnerLines(rib.lines, lean, meanLine, b.thickness, false, reach, &b.slab);
  } else {
    cut = Planked(outline, lean, surfaces, design.plankTop, design.plankBottom);
    AddInnerLines(rib.lines, lean, meanLine, design.plankTop, true, reach);
    AddInnerLines(rib.lines, lean, meanLine, design.plankBottom, false, reach);
  }
  if (cut.empty())
    throw RibSetError(RibName(fileName, number) +
                      ": die Beplankung lässt nichts von der Rippe übrig.");
  AddMarks(rib.lines, rib.leadingEdge, -1);
  AddMarks(rib.lines, rib.trailingEdge, +1);

  cut = CutThinTail(cut, rib, design.minTailThickness, turn, reach, fileName);
  cut = CutEdgeStock(cut, rib, design, reach, fileName);
  for (std::size_t i = 0; i < design.spars.size(); ++i)
    cut = CutNotch(cut, rib, design.spars[i], i, reach,
                   design.spars[i].top ? design.plankTop : design.plankBottom, fileName);
  rib.cut = std::move(cut);
  SplitAtHinge(rib, design, fileName);
}

} // namespace

Rib BuildRib(const RibSetDesign& design, const Section& root, const Section& tip, int number,
             double station, const std::string& fileName) {
  Rib rib;
  try {
    BuildRibInto(rib, design, root, tip, number, station, fileName);
  } catch (const RibError&) {
    throw;
  } catch (const RibSetError& error) {
    // The outline as far as it came, for the builder to see which rib.
    throw RibError({number, error.what(), rib.outline, {}});
  }
  return rib;
}

RibsAndFaults BuildRibsAndFaults(const RibSetDesign& design, const PanelSections& sections,
                                 const std::string& fileName) {
  RibsAndFaults result;
  const std::vector<WingPanel> wing = WingPanels(design);
  const std::vector<double> stations = WingStations(design);
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const auto& [root, tip] =
        sections[std::min(PlaceOf(wing, stations[i]).panel, sections.size() - 1)];
    try {
      result.ribs.push_back(BuildRib(design, root, tip, number, stations[i], fileName));
    } catch (const RibError& error) {
      result.faults.push_back(error.Fault());
    } catch (const RibSetError& error) {
      result.faults.push_back({number, error.what(), {}, {}});
    }
  }
  return result;
}

RibsAndFaults BuildRibsAndFaults(const RibSetDesign& design, const Section& root,
                                 const Section& tip, const std::string& fileName) {
  return BuildRibsAndFaults(design, PanelSections{{root, tip}}, fileName);
}

std::vector<Rib> BuildRibs(const RibSetDesign& design, const PanelSections& sections,
                           const std::string& fileName) {
  RibsAndFaults built = BuildRibsAndFaults(design, sections, fileName);
  if (!built.faults.empty())
    throw RibSetError(FaultLines(built.faults));
  return std::move(built.ribs);
}

std::string FaultLines(const std::vector<RibFault>& faults) {
  std::string lines;
  for (const RibFault& fault : faults)
    lines += (lines.empty() ? "" : "\n") + fault.message;
  return lines;
}

std::vector<Rib> BuildRibs(const RibSetDesign& design, const Section& root, const Section& tip,
                           const std::string& fileName) {
  return BuildRibs(design, PanelSections{{root, tip}}, fileName);
}

} // namespace velkori::ribset
