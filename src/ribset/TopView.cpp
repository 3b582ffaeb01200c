#include "ribset/TopView.h"

namespace velkori::ribset {

TopView TopViewOf(const RibSetSpec& spec) {
  TopView view;
  const auto leading = [&spec](double s) { return spec.sweep * s / spec.span; };
  const auto chord = [&spec](double s) {
    return spec.rootChord + (spec.tipChord - spec.rootChord) * s / spec.span;
  };
  view.leadingEdge = {{0, 0}, {spec.span, leading(spec.span)}};
  view.trailingEdge = {{0, chord(0)}, {spec.span, leading(spec.span) + chord(spec.span)}};
  for (double s : StationsOf(spec))
    view.ribs.push_back({{s, leading(s)}, {s, leading(s) + chord(s)}});
  for (const SparSpec& spar : spec.spars)
    view.spars.push_back({{0, spar.atRoot}, {spec.span, leading(spec.span) + spar.atTip}});
  return view;
}

} // namespace velkori::ribset
