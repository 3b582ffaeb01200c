#pragma once
// A canvas that draws nothing and writes down every call as a readable entry,
// such as "MoveTo 840 -915", "LineTo 225 -1050" or "PenColor 808080".
#include "platform/Canvas.h"

#include <ostream>
#include <string>
#include <vector>

namespace velkori::test {

struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
};

// One straight line as drawn by a LineTo from the current position.
struct Segment {
  Point From;
  Point To;
  bool operator==(const Segment&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Point& p);
std::ostream& operator<<(std::ostream& out, const Segment& s);

class RecordingCanvas : public TCanvas {
public:
  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;
  void TextOut(int X, int Y, const std::string& Text) override;
  void Rectangle(int X1, int Y1, int X2, int Y2) override;
  void SetPenStyle(TPenStyle Style) override;
  void SetPenColor(TColor Color) override;
  void SetPenWidth(int Width) override;
  void SetBrushStyle(TBrushStyle Style) override;
  void SetBrushColor(TColor Color) override;
  void SetFontName(const std::string& Name) override;
  void SetFontSize(int Size) override;
  // Measured from the font size alone (see the source); not recorded, as it draws nothing.
  TTextSize TextExtent(const std::string& Text) override;

  // Adds an entry of the caller's own, so that a test double around the canvas
  // (a printer, say) can keep its calls in the same sequence.
  void Record(const std::string& Entry);

  // Every call in order: "MoveTo X Y", "LineTo X Y", "TextOut X Y text",
  // "Rectangle X1 Y1 X2 Y2", "PenStyle psSolid", "PenColor RRGGBB", "PenWidth n",
  // "BrushStyle bsSolid", "BrushColor RRGGBB", "FontName name", "FontSize n".
  const std::vector<std::string>& Entries() const { return entries_; }
  // The lines drawn, in order, each from the position before its LineTo.
  const std::vector<Segment>& Segments() const { return segments_; }
  void Clear();

private:
  std::vector<std::string> entries_;
  std::vector<Segment> segments_;
  Point position_;
  int fontSize_ = 8;
};

} // namespace velkori::test
