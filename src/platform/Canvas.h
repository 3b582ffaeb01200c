#pragma once
// The drawing surface that the preview and the printed sheet draw on. One
// implementation paints through QPainter (paint box and printer); the tests
// supply one that records every call.
#include <cstddef>
#include <cstdint>
#include <string>

namespace velkori {

enum class TPenStyle { psSolid, psDash, psDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };

// Colours as 0xRRGGBB.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;

// A point between whole units of the canvas.
struct TPointF {
  double X = 0;
  double Y = 0;
};

// The cell a text takes, in the canvas's units.
struct TTextSize {
  int Width = 0;
  int Height = 0;
};

class TCanvas {
public:
  virtual ~TCanvas() = default;
  // Moves the current position without drawing.
  virtual void MoveTo(int X, int Y) = 0;
  // Draws from the current position to (X, Y), which becomes the current position.
  virtual void LineTo(int X, int Y) = 0;
  // Writes text (UTF-8) with its top-left corner at (X, Y).
  virtual void TextOut(int X, int Y, const std::string& Text) = 0;
  // Fills with the brush and frames with the pen; right and bottom are exclusive.
  virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
  virtual void SetPenStyle(TPenStyle Style) = 0;
  virtual void SetPenColor(TColor Color) = 0;
  // In the canvas's units; 1 unless set (a line to cut along stands out).
  virtual void SetPenWidth(int Width) = 0;
  virtual void SetBrushStyle(TBrushStyle Style) = 0;
  virtual void SetBrushColor(TColor Color) = 0;
  virtual void SetFontName(const std::string& Name) = 0;
  // Size in points; the canvas turns it into a height in its own units.
  virtual void SetFontSize(int Size) = 0;
  // The cell that TextOut would fill with this text in the current font;
  // draws nothing.
  virtual TTextSize TextExtent(const std::string& Text) = 0;
  // Draws a polyline whose points need not be whole units (a drawing kept in
  // millimetres, put on paper without rounding), with the current pen, and
  // leaves the current position at its end. A canvas of whole units only
  // draws nothing and returns false: the caller rounds and uses LineTo.
  virtual bool PolylineF(const TPointF* /*Points*/, std::size_t /*Count*/, bool /*Closed*/) {
    return false;
  }
};

} // namespace velkori
