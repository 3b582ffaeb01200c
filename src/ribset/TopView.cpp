#include "ribset/TopView.h"

#include <algorithm>

namespace velkori::ribset {
namespace {

// Enough points that a curved edge looks smooth at any size the dialog draws.
constexpr int kCurveSamples = 96;

// Where an edge is drawn: the ends, and for a curved or tabled planform
// also the table's stations and evenly spread points between.
std::vector<double> EdgeStations(const RibSetDesign& design) {
  std::vector<double> at;
  for (const WingPanel& panel : WingPanels(design)) {
    const double span = panel.ends.span;
    at.insert(at.end(), {panel.from, panel.from + span});
    const Planform& planform = panel.planform;
    if (planform.kind == PlanformKind::Trapez)
      continue;
    for (int i = 1; i < kCurveSamples; ++i)
      at.push_back(panel.from + span * i / kCurveSamples);
    for (const auto* table : {&planform.chords, &planform.leadingEdge})
      for (const StationValue& p : *table)
        at.push_back(panel.from + p.station);
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

// The tabs' positions along the span (a percentage of the local chord
// follows the edges), and each control surface's hinge, straight from Von
// to Bis.
void AddTabsAndHinges(TopView& view, const RibSetDesign& design) {
  const std::vector<WingPanel> wing = WingPanels(design);
  if (design.board)
    for (double p : design.board->positions) {
      geo::Path line;
      for (double s : EdgeStations(design))
        line.push_back({s, WingLeadingEdgeAt(wing, s) + p / 100 * WingChordAt(wing, s)});
      view.tabs.push_back(line);
    }
  for (const ControlSurface& surface : design.controlSurfaces)
    view.hinges.push_back({{surface.from, HingeAt(surface, design, surface.from)},
                           {surface.to, HingeAt(surface, design, surface.to)}});
}

// Where a stretch's end lies at station s: a percentage follows the edges,
// a spar its straight line (its front wall as a start, its rear wall as an
// end).
double EndAt(const StretchEnd& end, bool start, const RibSetDesign& design, double s) {
  const PanelEnds ends = EndsOf(design);
  const Spar* spar = SparNamed(design.spars, end.spar);
  if (spar == nullptr)
    return LeadingEdgeAt(design.planform, ends, s) +
           end.percent / 100 * ChordAt(design.planform, ends, s);
  const double t = design.span > 0 ? s / design.span : 0;
  const double front = spar->atRoot + t * (design.sweep + spar->atTip - spar->atRoot);
  return start ? front : front + spar->width;
}

geo::Paths PlankedAreas(const Stretches& stretches, const RibSetDesign& design) {
  geo::Paths areas;
  if (!stretches)
    return areas;
  const std::vector<double> at = EdgeStations(design);
  for (const Stretch& stretch : *stretches) {
    geo::Path area;
    for (double s : at)
      area.push_back({s, EndAt(stretch.from, true, design, s)});
    for (auto s = at.rbegin(); s != at.rend(); ++s)
      area.push_back({*s, EndAt(stretch.to, false, design, *s)});
    areas.push_back(area);
  }
  return areas;
}

// y of a polyline running along x, straight between its points.
double YAt(const geo::Path& line, double x) {
  for (std::size_t i = 1; i < line.size(); ++i)
    if (x <= line[i].x || i + 1 == line.size()) {
      const geo::Point a = line[i - 1], b = line[i];
      return b.x == a.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  return line.front().y;
}

// Where a web is glued: ahead of the foremost front wall of its two spars,
// or behind the rearmost rear wall, as the plan places its parts.
struct WebFace {
  const geo::Path& top;
  const geo::Path& bottom;
  double topShift, bottomShift; // 0 for the front walls, the widths for the rear
  bool front;

  double At(double x) const {
    const double a = YAt(top, x) + topShift, b = YAt(bottom, x) + bottomShift;
    return front ? std::min(a, b) : std::max(a, b);
  }
  // Where the face bends between from and to: either spar's bends, and
  // where the two walls cross.
  std::vector<double> Bends(double from, double to) const {
    std::vector<double> at{from, to};
    for (const geo::Path* line : {&top, &bottom})
      for (const geo::Point& p : *line)
        if (p.x > from && p.x < to)
          at.push_back(p.x);
    std::sort(at.begin(), at.end());
    const auto apart = [this](double x) {
      return YAt(top, x) + topShift - YAt(bottom, x) - bottomShift;
    };
    for (std::size_t i = at.size() - 1; i > 0; --i) {
      const double a = apart(at[i - 1]), b = apart(at[i]);
      if (a * b < 0)
        at.push_back(at[i - 1] + (at[i] - at[i - 1]) * a / (a - b));
    }
    std::sort(at.begin(), at.end());
    return at;
  }
};

geo::Paths WebStrips(const RibSetDesign& design, const geo::Paths& spars) {
  geo::Paths strips;
  const double span = WingSpan(design);
  const auto index = [&design](int number) {
    return static_cast<std::size_t>(SparNamed(design.spars, number) - design.spars.data());
  };
  for (const Web& web : design.webs) {
    if (SparNamed(design.spars, web.topSpar) == nullptr ||
        SparNamed(design.spars, web.bottomSpar) == nullptr)
      continue; // the set's check names it
    const std::size_t top = index(web.topSpar), bottom = index(web.bottomSpar);
    const WebFace face{spars[top], spars[bottom], web.front ? 0 : design.spars[top].width,
                       web.front ? 0 : design.spars[bottom].width, web.front};
    // Forward of a front face, back of a rear one.
    const double away = web.front ? -web.thickness : web.thickness;
    const std::vector<double> at = face.Bends(web.from.value_or(0), web.to.value_or(span));
    geo::Path strip;
    for (double x : at)
      strip.push_back({x, face.At(x) + std::min(away, 0.0)});
    for (auto x = at.rbegin(); x != at.rend(); ++x)
      strip.push_back({*x, face.At(*x) + std::max(away, 0.0)});
    strips.push_back(strip);
  }
  return strips;
}

} // namespace

TopView TopViewOf(const RibSetDesign& design) {
  TopView view;
  const std::vector<WingPanel> wing = WingPanels(design);
  const auto leading = [&](double s) { return WingLeadingEdgeAt(wing, s); };
  const auto chord = [&](double s) { return WingChordAt(wing, s); };
  for (double s : EdgeStations(design)) {
    view.leadingEdge.push_back({s, leading(s)});
    view.trailingEdge.push_back({s, leading(s) + chord(s)});
  }
  for (double s : WingStations(design))
    view.ribs.push_back({{s, leading(s)}, {s, leading(s) + chord(s)}});
  // Spars run straight from root to tip (or between the breaks that
  // Abstaende names), whatever the edges do.
  for (const Spar& spar : design.spars) {
    if (spar.places.size() == wing.size() + 1) {
      geo::Path line;
      for (std::size_t i = 0; i < wing.size(); ++i)
        line.push_back({wing[i].from, wing[i].rootLeading + spar.places[i]});
      const double span = WingSpan(design);
      line.push_back({span, leading(span) + spar.places.back()});
      view.spars.push_back(line);
      continue;
    }
    view.spars.push_back({{0, spar.atRoot}, {WingSpan(design), SparTipLeading(wing) + spar.atTip}});
  }
  view.webs = WebStrips(design, view.spars);
  AddTabsAndHinges(view, design);
  view.plankedTop = PlankedAreas(design.plankedTop, design);
  view.plankedBottom = PlankedAreas(design.plankedBottom, design);
  return view;
}

} // namespace velkori::ribset
