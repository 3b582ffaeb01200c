/*
 * Writes each canvas call down as a text entry. LineTo also stores a segment that starts where the
 * last MoveTo or LineTo left the position. TextExtent measures text from the last font size set
 * and adds no entry. Clear empties the entries and segments and resets the position to (0, 0), but
 * keeps the font size.
 */
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <cstdio>

namespace velkori::test {

namespace {

std::string Hex(TColor Color) {
  char text[8];
  // Only the low 24 bits are printed, six hex digits plus the terminator. 0x808080 prints as
  // "808080".
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(Color & 0xFFFFFFu));
  return text;
}

// Each number is prefixed with a space, so "MoveTo" becomes "MoveTo 840 -915".
std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) {
    text += " " + std::to_string(value);
  }
  return text;
}

const char* StyleName(TPenStyle Style) {
  switch (Style) {
  case TPenStyle::psSolid: return "psSolid";
  case TPenStyle::psDash: return "psDash";
  case TPenStyle::psDot: return "psDot";
  case TPenStyle::psClear: return "psClear";
  }
  // A value outside the listed enumerators is shown as "?".
  return "?";
}

const char* StyleName(TBrushStyle Style) {
  switch (Style) {
  case TBrushStyle::bsSolid: return "bsSolid";
  case TBrushStyle::bsClear: return "bsClear";
  }
  return "?";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << "(" << p.X << ", " << p.Y << ")";
}

std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << s.From << "-" << s.To;
}

void RecordingCanvas::MoveTo(int X, int Y) {
  entries_.push_back("MoveTo" + Numbers({X, Y}));
  // The stored position is where the next LineTo's segment starts.
  position_ = {X, Y};
}

void RecordingCanvas::LineTo(int X, int Y) {
  entries_.push_back("LineTo" + Numbers({X, Y}));
  // Before any MoveTo the segment starts at (0, 0).
  segments_.push_back({position_, {X, Y}});
  position_ = {X, Y};
}

void RecordingCanvas::TextOut(int X, int Y, const std::string& Text) {
  entries_.push_back("TextOut" + Numbers({X, Y}) + " " + Text);
}

void RecordingCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  entries_.push_back("Rectangle" + Numbers({X1, Y1, X2, Y2}));
}

void RecordingCanvas::SetPenStyle(TPenStyle Style) {
  entries_.push_back(std::string("PenStyle ") + StyleName(Style));
}

void RecordingCanvas::SetPenColor(TColor Color) {
  entries_.push_back("PenColor " + Hex(Color));
}

void RecordingCanvas::SetPenWidth(int Width) {
  entries_.push_back("PenWidth" + Numbers({Width}));
}

void RecordingCanvas::SetBrushStyle(TBrushStyle Style) {
  entries_.push_back(std::string("BrushStyle ") + StyleName(Style));
}

void RecordingCanvas::SetBrushColor(TColor Color) {
  entries_.push_back("BrushColor " + Hex(Color));
}

void RecordingCanvas::SetFontName(const std::string& Name) {
  entries_.push_back("FontName " + Name);
}

void RecordingCanvas::SetFontSize(int Size) {
  entries_.push_back("FontSize" + Numbers({Size}));
  // The size is kept for TextExtent.
  fontSize_ = Size;
}

TTextSize RecordingCanvas::TextExtent(const std::string& Text) {
  // A cell as on a 300-dpi page: the size in points turned into tenths of a
  // millimetre, every character half as wide as the cell is tall.
  const int height = (fontSize_ * 300 + 36) / 72;
  // Counts UTF-8 lead bytes and skips continuation bytes (10xxxxxx), so "ä" counts as one
  // character.
  const auto characters = std::count_if(Text.begin(), Text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  // At the default 8 pt the height is (2400 + 36) / 72 = 33, so "Rib" measures 3 * 33 / 2 = 49 by
  // 33.
  return {static_cast<int>(characters) * height / 2, height};
}

void RecordingCanvas::Record(const std::string& Entry) {
  // Adds to the entries only, never to the segments.
  entries_.push_back(Entry);
}

void RecordingCanvas::Clear() {
  entries_.clear();
  segments_.clear();
  // fontSize_ is not reset, so TextExtent after Clear still uses the last size set.
  position_ = {};
}

} // namespace velkori::test
