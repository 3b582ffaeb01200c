#include "ribset/TopView.h"

namespace velkori::ribset {

TopView TopViewOf(const RibSetDesign& design) {
  TopView view;
  const auto leading = [&design](double s) { return design.sweep * s / design.span; };
  const auto chord = [&design](double s) {
    return design.rootChord + (design.tipChord - design.rootChord) * s / design.span;
  };
  view.leadingEdge = {{0, 0}, {design.span, leading(design.span)}};
  view.trailingEdge = {{0, chord(0)}, {design.span, leading(design.span) + chord(design.span)}};
  for (double s : StationsOf(design))
    view.ribs.push_back({{s, leading(s)}, {s, leading(s) + chord(s)}});
  for (const Spar& spar : design.spars)
    view.spars.push_back({{0, spar.atRoot}, {design.span, leading(design.span) + spar.atTip}});
  // A percentage of the local chord runs straight from root to tip, as both edges do.
  if (design.board)
    for (double p : design.board->positions)
      view.tabs.push_back({{0, p / 100 * chord(0)},
                           {design.span, leading(design.span) + p / 100 * chord(design.span)}});
  for (const ControlSurface& surface : design.controlSurfaces) {
    const auto hinge = [&](double s, double depth) {
      return geo::Point{s, leading(s) + chord(s) - depth};
    };
    view.hinges.push_back(
        {hinge(surface.from, surface.depthFrom), hinge(surface.to, surface.depthTo)});
  }
  return view;
}

} // namespace velkori::ribset
