#include "vector/CanvasPainter.h"

#include "core/Checked.h"
#include "pages/SheetRecording.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velkori::vec {
namespace {

constexpr double kUnitsPerMm = 10;
// A cell is as tall as the font's ascent and descent: for common sans fonts
// 1.6 times its capitals; the descenders reach 0.3 capitals below the baseline.
constexpr double kCellPerCapHeight = 1.6;
constexpr double kDescentPerCapHeight = 0.3;
// Measured large, so that the rounding of the cell's height hardly counts.
constexpr int kMeasureFontSize = 72;
const char* const kMeasureText = "Rippe 0123456789";

TSheetPoint OnCanvas(geo::Point p, CanvasPlace place) {
  return {AddInt(SheetUnits(p.x), place.dx), AddInt(SheetUnits(p.y), place.dy)};
}

int PenWidthOf(Layer layer) {
  return layer == Layer::Schnitt ? kCutPenWidth : 1;
}

// The text's cell: its left end at the text's start, its bottom on the
// descender line.
TArea TextCell(const Text& text, CanvasPlace place, TTextSize size) {
  const TSheetPoint bottomLeft =
      OnCanvas({text.at.x, text.at.y - kDescentPerCapHeight * text.height}, place);
  return ::TextBox({bottomLeft.X, AddInt(bottomLeft.Y, size.Height)}, size);
}

void Widen(TArea& area, const TArea& by, bool& empty) {
  if (empty) {
    area = by;
    empty = false;
    return;
  }
  area.Left = std::min(area.Left, by.Left);
  area.Right = std::max(area.Right, by.Right);
  area.Top = std::max(area.Top, by.Top);
  area.Bottom = std::min(area.Bottom, by.Bottom);
}

bool PaintExactly(TCanvas& canvas, const Polyline& line, CanvasPlace place) {
  std::vector<TPointF> points;
  points.reserve(line.points.size());
  for (geo::Point p : line.points)
    points.push_back({p.x * kUnitsPerMm + place.dx, p.y * kUnitsPerMm + place.dy});
  return canvas.PolylineF(points.data(), points.size(), line.closed);
}

void PaintLine(TCanvas& canvas, const Polyline& line, CanvasPlace place, LinePrecision precision) {
  if (line.points.empty())
    return;
  if (precision == LinePrecision::Exact && PaintExactly(canvas, line, place))
    return;
  const TSheetPoint first = OnCanvas(line.points.front(), place);
  canvas.MoveTo(first.X, first.Y);
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    const TSheetPoint p = OnCanvas(line.points[i], place);
    canvas.LineTo(p.X, p.Y);
  }
  if (line.closed && line.points.size() > 2)
    canvas.LineTo(first.X, first.Y);
}

} // namespace

std::int32_t SheetUnits(double mm) {
  return Trunc(std::floor(static_cast<long double>(mm) * kUnitsPerMm + 0.5L));
}

int FontSizeForCapHeight(TCanvas& measure, double capHeight) {
  measure.SetFontSize(kMeasureFontSize);
  const int cell = measure.TextExtent(kMeasureText).Height;
  const double wanted = capHeight * kCellPerCapHeight * kUnitsPerMm;
  if (cell <= 0)
    return kMeasureFontSize;
  return std::max(1, static_cast<int>(std::lround(kMeasureFontSize * wanted / cell)));
}

TArea PaintedArea(TCanvas& measure, const Drawing& drawing, CanvasPlace place, int fontSize) {
  TArea area;
  bool empty = true;
  for (const Polyline& line : drawing.lines) {
    // Half the pen reaches beyond the line's centre.
    const std::int32_t half = (PenWidthOf(line.layer) + 1) / 2;
    for (geo::Point p : line.points) {
      const TSheetPoint at = OnCanvas(p, place);
      Widen(area, {SubInt(at.X, half), AddInt(at.Y, half), AddInt(at.X, half), SubInt(at.Y, half)},
            empty);
    }
  }
  if (!drawing.texts.empty())
    measure.SetFontSize(fontSize);
  for (const Text& text : drawing.texts)
    Widen(area, TextCell(text, place, measure.TextExtent(text.text)), empty);
  return area;
}

void PaintDrawing(TCanvas& canvas, const Drawing& drawing, CanvasPlace place, int fontSize,
                  LinePrecision precision) {
  // The thin lines first: where a cut runs along the outline, it stays on top.
  for (const Polyline& line : drawing.lines)
    if (line.layer != Layer::Schnitt)
      PaintLine(canvas, line, place, precision);
  canvas.SetPenWidth(kCutPenWidth);
  for (const Polyline& line : drawing.lines)
    if (line.layer == Layer::Schnitt)
      PaintLine(canvas, line, place, precision);
  // The canvas outlives the job: the next drawing, or the next print, finds the usual pen.
  canvas.SetPenWidth(1);
  if (!drawing.texts.empty())
    canvas.SetFontSize(fontSize);
  for (const Text& text : drawing.texts) {
    const TArea cell = TextCell(text, place, canvas.TextExtent(text.text));
    canvas.TextOut(cell.Left, cell.Top, text.text);
  }
}

} // namespace velkori::vec
