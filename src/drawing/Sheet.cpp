/*
 * Draws one rib sheet in sheet units after setting a solid pen: the outline, then the skin lines,
 * then the reference marks. The outline maps chord coordinates as Trunc(X * Chord + kLeadX) and
 * Trunc(Y * Chord) + BaseY. TrailX places the trailing-edge marks at Trunc(Chord) + kLeadX.
 */
#include "drawing/Sheet.h"

#include "core/Checked.h"
#include "drawing/SkinLines.h"
#include "drawing/Stroke.h"

using velkori::Real48;

using velkori::AddInt;
using velkori::SubInt;
using velkori::TCanvas;
using velkori::Trunc;

namespace {

std::int32_t SheetX(Real48 X, Real48 Chord) {
  // kLeadX is added before truncating: X = 0.5 with Chord = 1500.3 gives Trunc(950.15) = 950.
  return Trunc(X * Chord + kLeadX);
}

std::int32_t SheetY(Real48 Y, Real48 Chord, std::int32_t BaseY) {
  return AddInt(Trunc(Y * Chord), BaseY);
}

void DrawOutline(TCanvas& Canvas, const TProfil& P, const TPrintJobValues& V) {
  StrokeOutline(Canvas, P, [&V](Real48 X, Real48 Y) {
    return TSheetPoint{SheetX(X, V.Chord), SheetY(Y, V.Chord, V.BaseY)};
  });
}

// Three arms of 10 mm at each edge point, stopping 5 mm short of it; none on
// the side facing the profile.
void DrawReferenceMarks(TCanvas& Canvas, Real48 Chord, std::int32_t BaseY) {
  const std::int32_t Trail = TrailX(Chord);
  // The horizontal arms lie on BaseY, from 50 to 150 ahead of the leading edge at x = 200 and from
  // Trail + 50 to Trail + 150 past the trailing edge.
  StrokeSegment(Canvas, {50, BaseY}, {150, BaseY});
  StrokeSegment(Canvas, {AddInt(Trail, 50), BaseY}, {AddInt(Trail, 150), BaseY});
  StrokeSegment(Canvas, {kLeadX, SubInt(BaseY, 150)}, {kLeadX, SubInt(BaseY, 50)});
  StrokeSegment(Canvas, {kLeadX, AddInt(BaseY, 50)}, {kLeadX, AddInt(BaseY, 150)});
  StrokeSegment(Canvas, {Trail, SubInt(BaseY, 150)}, {Trail, SubInt(BaseY, 50)});
  StrokeSegment(Canvas, {Trail, AddInt(BaseY, 50)}, {Trail, AddInt(BaseY, 150)});
}

} // namespace

std::int32_t TrailX(Real48 Chord) {
  return AddInt(Trunc(Chord), kLeadX);
}

void DrawSheet(TCanvas& Canvas, const TProfil& P, const TPrintJobValues& V) {
  Canvas.SetPenStyle(velkori::TPenStyle::psSolid);
  DrawOutline(Canvas, P, V);
  DrawSkinLines(Canvas, P, V.Chord, V.SkinTop, V.SkinBottom, V.BaseY);
  DrawReferenceMarks(Canvas, V.Chord, V.BaseY);
}
