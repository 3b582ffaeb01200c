#include "drawing/SkinLines.h"

#include "core/Checked.h"
#include "drawing/PointCount.h"
#include "drawing/Sheet.h"
#include "drawing/SkinOffset.h"
#include "drawing/Stroke.h"

using velkori::Real48;

using velkori::AddInt;
using velkori::TCanvas;
using velkori::Trunc;

namespace {

// Chord length and chord line: what turns chord units into sheet units.
struct TPlacement {
  Real48 Chord;
  std::int32_t BaseY;
};

// Unlike the outline, the leading edge's x is added after the truncation.
TSheetPoint Place(const TOffsetPoint& O, const TPlacement& To) {
  return {AddInt(Trunc(O.X * To.Chord), kLeadX), AddInt(Trunc(O.Y * To.Chord), To.BaseY)};
}

void DrawSegment(TCanvas& Canvas, const TOffsetPoint& From, const TOffsetPoint& To,
                 const TPlacement& Sheet) {
  const TSheetPoint Start = Place(From, Sheet);
  const TSheetPoint End = Place(To, Sheet);
  StrokeSegment(Canvas, Start, End);
}

// A walk starts next to a trailing-edge point, visits that first point
// whatever its X, and goes on while each point lies strictly ahead of the one
// visited before it. Both neighbours of a visited point are profile points.
void Walk(TCanvas& Canvas, const TProfil& P, int Count, int First, int Step, TSkinWalk Side,
          Real48 Skin, const TPlacement& Sheet) {
  TOffsetPoint Previous;
  TOffsetPoint Current;
  for (int i = First; i >= 1 && i <= Count - 2 && (i == First || P.X[i] < P.X[i - Step]);
       i += Step) {
    Previous = Current;
    Current = SkinOffset(P, i, Side, Skin);
    if (i != First) {
      DrawSegment(Canvas, Previous, Current, Sheet);
    }
  }
}

} // namespace

void DrawSkinLines(TCanvas& Canvas, const TProfil& P, Real48 Chord, Real48 SkinTop,
                   Real48 SkinBottom, std::int32_t BaseY) {
  const int Count = PointCount(P);
  // Forward over the upper surface from point 1, then back over the lower
  // surface from point Count - 2.
  const TPlacement Sheet{Chord, BaseY};
  Walk(Canvas, P, Count, 1, +1, TSkinWalk::Upper, SkinTop, Sheet);
  Walk(Canvas, P, Count, Count - 2, -1, TSkinWalk::Lower, SkinBottom, Sheet);
}
