#include "ribset/Tabs.h"

#include "core/NumberText.h"
#include "geometry/Clip.h"
#include "ribset/RibSetError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkori::ribset {
namespace {

constexpr double kAside = 1e-7; // mm either side of a corner, to see both ends of a step

// An x range a tab must keep off, and what it is, for the note.
struct Blocked {
  double from = 0, to = 0;
  std::string what;
};

std::vector<Blocked> BlockedUnder(const Rib& rib, bool top, const std::vector<Spar>& spars) {
  std::vector<Blocked> blocked;
  const auto add = [&blocked](double from, double to, const char* what) {
    blocked.push_back({from - kTabClearance, to + kTabClearance, what});
  };
  for (const Spar& spar : spars)
    if (spar.top == top) {
      const double front = SparFront(rib, spar);
      add(front, front + spar.width, "eine Holmaussparung");
    }
  for (const geo::Polygon& part : rib.cut)
    for (const geo::Path& hole : part.holes) {
      const geo::Box box = geo::BoundsOf(hole);
      add(box.minX, box.maxX, "ein Erleichterungsloch");
    }
  if (!rib.controlSurface.empty()) {
    const double wingEnd = geo::BoundsOf(rib.cut).maxX;
    const double surfaceStart = geo::BoundsOf(rib.controlSurface).minX;
    add(std::min(wingEnd, surfaceStart), std::max(wingEnd, surfaceStart), "den Ruderspalt");
  }
  return blocked;
}

// Where a tab of this width may stand: under one part, off everything blocked.
std::vector<std::pair<double, double>> FreeRanges(const std::vector<const geo::Polygons*>& parts,
                                                  const std::vector<Blocked>& blocked) {
  std::vector<std::pair<double, double>> free;
  for (const geo::Polygons* part : parts) {
    const geo::Box box = geo::BoundsOf(*part);
    std::vector<std::pair<double, double>> ranges{{box.minX, box.maxX}};
    for (const Blocked& b : blocked) {
      std::vector<std::pair<double, double>> left;
      for (const auto& [from, to] : ranges) {
        if (b.from > from)
          left.push_back({from, std::min(to, b.from)});
        if (b.to < to)
          left.push_back({std::max(from, b.to), to});
      }
      ranges = std::move(left);
    }
    free.insert(free.end(), ranges.begin(), ranges.end());
  }
  return free;
}

// The centre nearest the wished one whose tab lies wholly in a free range.
std::optional<double> NearestPlace(double wished, double width,
                                   const std::vector<std::pair<double, double>>& free) {
  std::optional<double> best;
  for (const auto& [from, to] : free) {
    if (to - from < width)
      continue;
    const double centre = std::clamp(wished, from + width / 2, to - width / 2);
    if (!best || std::abs(centre - wished) < std::abs(*best - wished))
      best = centre;
  }
  return best;
}

// The part's edge facing the board over [from, to], as heights above the
// board's side (v = y below, −y above): at the range's ends and at every
// corner between, each seen just either side, since the edges run straight
// between corners. far: the other edge there.
struct EdgePoint {
  double x = 0, near = 0, far = 0;
};

std::optional<std::vector<EdgePoint>> EdgeOver(const geo::Polygons& part, double from, double to,
                                               bool top) {
  std::vector<double> xs{from, to};
  for (const geo::Polygon& p : part)
    for (geo::Point q : p.outer)
      if (q.x > from && q.x < to)
        xs.insert(xs.end(), {q.x - kAside, q.x, q.x + kAside});
  std::sort(xs.begin(), xs.end());
  std::vector<EdgePoint> edge;
  for (double x : xs) {
    x = std::clamp(x, from, to);
    double high = 0, low = 0;
    if (!VerticalExtent(part, x, high, low))
      return std::nullopt;
    edge.push_back({x, top ? -high : low, top ? -low : high});
  }
  return edge;
}

// A rectangle given in heights v (see EdgeOver).
geo::Polygon Upright(double from, double to, double v1, double v2, bool top) {
  const double y1 = top ? -v1 : v1, y2 = top ? -v2 : v2;
  return geo::RectanglePolygon(from, std::min(y1, y2), to, std::max(y1, y2));
}

// Heights v back to y.
geo::Point At(double x, double v, bool top) {
  return {x, top ? -v : v};
}

// What hangs from the edge down to the height bottom, reaching a little
// into the part (never more than half its thickness, so never through it).
geo::Polygon Hanging(const std::vector<EdgePoint>& edge, double bottom, bool top) {
  geo::Polygon hanging;
  hanging.outer.push_back(At(edge.front().x, bottom, top));
  hanging.outer.push_back(At(edge.back().x, bottom, top));
  for (auto p = edge.rbegin(); p != edge.rend(); ++p)
    hanging.outer.push_back(At(p->x, p->near + std::min(kTabIntoRib, (p->far - p->near) / 2), top));
  if (geo::SignedArea(hanging.outer) < 0)
    std::reverse(hanging.outer.begin(), hanging.outer.end());
  return hanging;
}

std::string RibName(const std::string& fileName, const Rib& rib) {
  return fileName + ": Rippe " + std::to_string(rib.number);
}

// The tab's polygons at centre under part; raises where the rib is too thin
// there to hold it.
geo::Polygons TabAt(const geo::Polygons& part, double centre, const BuildingBoard& board,
                    double level, const Rib& rib, const std::string& fileName) {
  const bool top = board.top;
  const double boardV = top ? -level : level;
  const auto body = EdgeOver(part, centre - board.width / 2, centre + board.width / 2, top);
  const std::string where = RibName(fileName, rib) + ": die Helling-Stütze bei " +
                            GermanNumber(TabPercent(rib, centre)) + " %";
  if (!body)
    throw RibSetError(where + " liegt nicht unter der Rippe.");
  double thickness = 0;
  for (const EdgePoint& p : *body)
    thickness = std::max(thickness, p.far - p.near);
  if (thickness < 2 * kTabIntoRib)
    throw RibSetError(where + ": die Rippe ist dort zu dünn.");
  if (board.neck <= 0)
    return {Hanging(*body, boardV, top)};
  const auto neck = EdgeOver(part, centre - board.neck / 2, centre + board.neck / 2, top);
  double nearest = HUGE_VAL;
  for (const EdgePoint& p : *body)
    nearest = std::min(nearest, p.near);
  const double shoulder = nearest - kNeckLength;
  // The neck starts a little inside the body, so that the two join.
  return {Upright(body->front().x, body->back().x, boardV, shoulder, top),
          Hanging(*neck, shoulder - kTabIntoRib, top)};
}

void AddTabsTo(Rib& rib, const BuildingBoard& board, double level, const std::vector<Spar>& spars,
               std::vector<std::string>& notes, const std::string& fileName) {
  std::vector<Blocked> blocked = BlockedUnder(rib, board.top, spars);
  std::vector<const geo::Polygons*> parts{&rib.cut};
  if (!rib.controlSurface.empty())
    parts.push_back(&rib.controlSurface);
  const auto free = FreeRanges(parts, blocked);
  geo::Polygons cutTabs, surfaceTabs;
  for (double percent : board.positions) {
    const double wished = TabCentre(rib, percent);
    const std::optional<double> centre = NearestPlace(wished, board.width, free);
    if (!centre)
      throw RibSetError(RibName(fileName, rib) + ": für die Helling-Stütze bei " +
                        GermanNumber(percent) + " % ist unter der Rippe kein Platz.");
    if (std::abs(*centre - wished) > 1e-9) {
      std::string what = "reichte über die Rippe hinaus";
      for (const Blocked& b : blocked)
        if (b.from < wished + board.width / 2 && b.to > wished - board.width / 2) {
          what = "träfe " + b.what;
          break;
        }
      notes.push_back("Rippe " + std::to_string(rib.number) + ": die Helling-Stütze bei " +
                      GermanNumber(percent) + " % " + what + " und steht bei " +
                      GermanNumber(TabPercent(rib, *centre)) + " %.");
    }
    const bool onSurface = parts.size() > 1 && *centre > geo::BoundsOf(rib.cut).maxX;
    geo::Polygons& tabs = onSurface ? surfaceTabs : cutTabs;
    for (geo::Polygon& p :
         TabAt(onSurface ? rib.controlSurface : rib.cut, *centre, board, level, rib, fileName))
      tabs.push_back(std::move(p));
  }
  rib.cut = geo::Union(rib.cut, cutTabs);
  if (!surfaceTabs.empty())
    rib.controlSurface = geo::Union(rib.controlSurface, surfaceTabs);
  rib.tabs = geo::Union(cutTabs, surfaceTabs);
  rib.board = level;
}

} // namespace

double BoardLevel(const std::vector<Rib>& ribs, const BuildingBoard& board) {
  double level = board.top ? -HUGE_VAL : HUGE_VAL;
  for (const Rib& rib : ribs)
    for (geo::Point p : rib.outline)
      level = board.top ? std::max(level, p.y) : std::min(level, p.y);
  return board.top ? level + board.clearance : level - board.clearance;
}

double TabCentre(const Rib& rib, double percent) {
  const geo::Transform turn =
      geo::Transform::Rotation(rib.washout * std::numbers::pi / 180, rib.pivot);
  return turn.Apply(geo::Point{percent / 100 * rib.chord, 0}).x;
}

double TabPercent(const Rib& rib, double centre) {
  const double along = (centre - rib.pivot.x) / std::cos(rib.washout * std::numbers::pi / 180);
  return (rib.pivot.x + along) / rib.chord * 100;
}

void AddTabs(std::vector<Rib>& ribs, const BuildingBoard& board, const std::vector<Spar>& spars,
             std::vector<std::string>& notes, const std::string& fileName) {
  const double level = BoardLevel(ribs, board);
  for (Rib& rib : ribs)
    AddTabsTo(rib, board, level, spars, notes, fileName);
}

void AddTabs(Rib& rib, const BuildingBoard& board, double level, const std::vector<Spar>& spars,
             std::vector<std::string>& notes, const std::string& fileName) {
  AddTabsTo(rib, board, level, spars, notes, fileName);
}

} // namespace velkori::ribset
