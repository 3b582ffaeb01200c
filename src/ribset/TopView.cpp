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
  return view;
}

} // namespace velkori::ribset
