#include "drawing/Sheet.h"

#include "core/Checked.h"
#include "drawing/PointCount.h"
#include "drawing/SkinLines.h"

using velkori::Real48;

using velkori::AddInt;
using velkori::SubInt;
using velkori::TCanvas;
using velkori::Trunc;

namespace {

// The leading edge sits 20 mm in from the left of the printable area.
constexpr std::int32_t kLeadX = 200;

void Stroke(TCanvas& Canvas, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  Canvas.MoveTo(X1, Y1);
  Canvas.LineTo(X2, Y2);
}

std::int32_t SheetX(Real48 X, Real48 Chord) {
  return Trunc(X * Chord + kLeadX);
}

std::int32_t SheetY(Real48 Y, Real48 Chord, std::int32_t BaseY) {
  return AddInt(Trunc(Y * Chord), BaseY);
}

void DrawOutline(TCanvas& Canvas, const TProfil& P, const TPrintJobValues& V) {
  const int Count = PointCount(P);
  for (int i = 0; i <= Count - 2; ++i) {
    const std::int32_t X1 = SheetX(P.X[i], V.Chord);
    const std::int32_t Y1 = SheetY(P.Y[i], V.Chord, V.BaseY);
    const std::int32_t X2 = SheetX(P.X[i + 1], V.Chord);
    const std::int32_t Y2 = SheetY(P.Y[i + 1], V.Chord, V.BaseY);
    Stroke(Canvas, X1, Y1, X2, Y2);
  }
}

// Three arms of 10 mm at each edge point, stopping 5 mm short of it; none on
// the side facing the profile.
void DrawReferenceMarks(TCanvas& Canvas, Real48 Chord, std::int32_t BaseY) {
  const std::int32_t Trail = TrailX(Chord);
  Stroke(Canvas, 50, BaseY, 150, BaseY);
  Stroke(Canvas, AddInt(Trail, 50), BaseY, AddInt(Trail, 150), BaseY);
  Stroke(Canvas, kLeadX, SubInt(BaseY, 150), kLeadX, SubInt(BaseY, 50));
  Stroke(Canvas, kLeadX, AddInt(BaseY, 50), kLeadX, AddInt(BaseY, 150));
  Stroke(Canvas, Trail, SubInt(BaseY, 150), Trail, SubInt(BaseY, 50));
  Stroke(Canvas, Trail, AddInt(BaseY, 50), Trail, AddInt(BaseY, 150));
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
