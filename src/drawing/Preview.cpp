/*
 * Draws the preview box: a white fill with a black frame, a grey chord line, then the outline in
 * black through StrokeOutline with its own mapping. The scale comes from the width alone: S =
 * Width - 20 pixels per chord unit, with the chord line at row Height / 2.
 */
#include "drawing/Preview.h"

#include "core/Checked.h"
#include "drawing/Stroke.h"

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
  // Rows grow downward, so Y is subtracted: Y = 0.1 with S = 180 and Cy = 50 gives row 32.
  return SubInt(Scale.Cy, Trunc(Y * static_cast<long double>(Scale.S)));
}

void DrawOutline(TCanvas& Canvas, const TProfil& P, const TPreviewScale& Scale) {
  StrokeOutline(Canvas, P, [&Scale](Real48 X, Real48 Y) {
    return TSheetPoint{PreviewX(X, Scale), PreviewY(Y, Scale)};
  });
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
  StrokeSegment(Canvas, {kMargin, Scale.Cy}, {AddInt(kMargin, Scale.S), Scale.Cy});
  Canvas.SetPenColor(velkori::clBlack);
  DrawOutline(Canvas, P, Scale);
}
