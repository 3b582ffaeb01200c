#include "drawing/Preview.h"

#include "core/Checked.h"
#include "drawing/PointCount.h"

using velkori::Real48;

using velkori::AddInt;
using velkori::SubInt;
using velkori::TCanvas;
using velkori::Trunc;

namespace {

// The chord runs from x = 10 to Width - 10; only the width sets the scale.
constexpr std::int32_t kMargin = 10;

struct TPreviewScale {
  std::int32_t S;  // pixels per chord unit
  std::int32_t Cy; // row of the chord line
};

std::int32_t PreviewX(Real48 X, const TPreviewScale& Scale) {
  return Trunc(X * static_cast<long double>(Scale.S) + kMargin);
}

std::int32_t PreviewY(Real48 Y, const TPreviewScale& Scale) {
  return SubInt(Scale.Cy, Trunc(Y * static_cast<long double>(Scale.S)));
}

void DrawOutline(TCanvas& Canvas, const TProfil& P, const TPreviewScale& Scale) {
  const int Count = PointCount(P);
  for (int i = 0; i <= Count - 2; ++i) {
    const std::int32_t X1 = PreviewX(P.X[i], Scale);
    const std::int32_t Y1 = PreviewY(P.Y[i], Scale);
    const std::int32_t X2 = PreviewX(P.X[i + 1], Scale);
    const std::int32_t Y2 = PreviewY(P.Y[i + 1], Scale);
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
  }
}

} // namespace

void DrawPreview(TCanvas& Canvas, const TProfil& P, int Width, int Height) {
  Canvas.SetBrushStyle(velkori::TBrushStyle::bsSolid);
  Canvas.SetBrushColor(velkori::clWhite);
  Canvas.SetPenColor(velkori::clBlack);
  Canvas.Rectangle(0, 0, Width, Height);
  Canvas.SetPenStyle(velkori::TPenStyle::psSolid);
  Canvas.SetPenColor(velkori::clGray);
  const TPreviewScale Scale{SubInt(Width, 2 * kMargin), Height / 2};
  Canvas.MoveTo(kMargin, Scale.Cy);
  Canvas.LineTo(AddInt(kMargin, Scale.S), Scale.Cy);
  Canvas.SetPenColor(velkori::clBlack);
  DrawOutline(Canvas, P, Scale);
}
