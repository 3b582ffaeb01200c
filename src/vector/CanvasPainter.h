#pragma once
// The drawing in millimetres put on a canvas in sheet units (0.1 mm, y up),
// for pages: every point rounded to the nearest unit, the line to cut along
// ("Schnitt") with a heavier pen so that it stands out, texts at one font
// size that gives them their height on the canvas's device.
#include "pages/SheetArea.h"
#include "platform/Canvas.h"
#include "vector/Drawing.h"

#include <cstdint>

namespace velkori::vec {

// 0.4 mm: four times the other lines, plain to see on any printer.
constexpr int kCutPenWidth = 4;

// Where a drawing lands: its point (x, y) in mm goes to (10 x + dx, 10 y + dy).
struct CanvasPlace {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
};

// Millimetres in sheet units, rounded to nearest; beyond 32 bits raises InvalidOpError.
std::int32_t SheetUnits(double mm);

// The font size (points) at which Measure writes text whose capitals are
// capHeight mm tall (fonts differ little: capitals take about 0.63 of the cell).
int FontSizeForCapHeight(TCanvas& measure, double capHeight);

// What painting the drawing at place would ink (pen widths and the texts'
// cells as Measure lays them out at fontSize). Sets Measure's font size.
TArea PaintedArea(TCanvas& measure, const Drawing& drawing, CanvasPlace place, int fontSize);

// How lines land on the canvas: rounded to whole sheet units, as the printed
// rib pages always have, or exactly where a canvas can put fractions (a
// laser sheet's kerf path of 0.05 mm a side would be lost on a 0.1 mm grid).
enum class LinePrecision { SheetUnits, Exact };

// Paints "Linien" and "Tafel" lines with the thin pen, then "Schnitt" with
// the heavier one, then the texts at fontSize, each text's cell standing on
// its descender line; leaves the pen 1 unit wide.
void PaintDrawing(TCanvas& canvas, const Drawing& drawing, CanvasPlace place, int fontSize,
                  LinePrecision precision = LinePrecision::SheetUnits);

} // namespace velkori::vec
