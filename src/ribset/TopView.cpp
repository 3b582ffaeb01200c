#include "ribset/TopView.h"

#include <algorithm>

namespace velkori::ribset {
namespace {

// Enough points that a curved edge looks smooth at any size the dialog draws.
constexpr int kCurveSamples = 96;

// Where an edge is drawn: the ends, and for a curved or tabled planform
// also the table's stations and evenly spread points between.
std::vector<double> EdgeStations(const RibSetDesign& design) {
  std::vector<double> at{0, design.span};
  const Planform& planform = design.planform;
  if (planform.kind == PlanformKind::Trapez)
    return at;
  for (int i = 1; i < kCurveSamples; ++i)
    at.push_back(design.span * i / kCurveSamples);
  for (const auto* table : {&planform.chords, &planform.leadingEdge})
    for (const StationValue& p : *table)
      at.push_back(p.station);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

// The tabs' positions along the span (a percentage of the local chord
// follows the edges), and each control surface's hinge, straight from Von
// to Bis.
void AddTabsAndHinges(TopView& view, const RibSetDesign& design) {
  const PanelEnds ends = EndsOf(design);
  if (design.board)
    for (double p : design.board->positions) {
      geo::Path line;
      for (double s : EdgeStations(design))
        line.push_back({s, LeadingEdgeAt(design.planform, ends, s) +
                               p / 100 * ChordAt(design.planform, ends, s)});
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

} // namespace

TopView TopViewOf(const RibSetDesign& design) {
  TopView view;
  const PanelEnds ends = EndsOf(design);
  const auto leading = [&](double s) { return LeadingEdgeAt(design.planform, ends, s); };
  const auto chord = [&](double s) { return ChordAt(design.planform, ends, s); };
  for (double s : EdgeStations(design)) {
    view.leadingEdge.push_back({s, leading(s)});
    view.trailingEdge.push_back({s, leading(s) + chord(s)});
  }
  for (double s : StationsOf(design))
    view.ribs.push_back({{s, leading(s)}, {s, leading(s) + chord(s)}});
  // Spars run straight from root to tip, whatever the edges do.
  for (const Spar& spar : design.spars)
    view.spars.push_back({{0, spar.atRoot}, {design.span, design.sweep + spar.atTip}});
  AddTabsAndHinges(view, design);
  view.plankedTop = PlankedAreas(design.plankedTop, design);
  view.plankedBottom = PlankedAreas(design.plankedBottom, design);
  return view;
}

} // namespace velkori::ribset
