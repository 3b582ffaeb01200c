/*
 * Passes a sheet's canvas calls on while keeping them, and the ink each one makes, so that they
 * can be replayed later. TSheetRecording forwards each call to its through canvas, stores it as a
 * TSheetCall, and adds a TInk for lines, texts and rectangles. TTileCanvas takes such calls, live
 * or replayed, and passes on only the ones whose ink touches its area, shifted to page
 * coordinates. TTileCanvas holds a MoveTo back and tracks where the page's pen stands, so a drawn
 * line is always preceded by a move to its start.
 */
#include "pages/SheetRecording.h"

#include "core/Checked.h"

#include <algorithm>

using velkori::AddInt;
using velkori::SubInt;
using velkori::TBrushStyle;
using velkori::TCanvas;
using velkori::TColor;
using velkori::TPenStyle;
using velkori::TTextSize;
using TKind = TSheetCall::TKind;

// Example: corner (100, 500) with size 80 x 30 gives Left 100, Top 500, Right 180 and Bottom 470.
TArea TextBox(TSheetPoint Corner, TTextSize Size) {
  // y grows upward: the text hangs down from its corner.
  return {Corner.X, Corner.Y, AddInt(Corner.X, Size.Width), SubInt(Corner.Y, Size.Height)};
}

// The corners may come in any order: (10, 5, 2, 9) gives Left 2, Top 9, Right 10 and Bottom 5.
TArea RectangleBox(int X1, int Y1, int X2, int Y2) {
  return {std::min(X1, X2), std::max(Y1, Y2), std::max(X1, X2), std::min(Y1, Y2)};
}

// ---- TSheetRecording

void TSheetRecording::MoveTo(int X, int Y) {
  through_.MoveTo(X, Y);
  Keep(TKind::MoveTo, X, Y);
  position_ = {X, Y};
}

void TSheetRecording::LineTo(int X, int Y) {
  through_.LineTo(X, Y);
  Keep(TKind::LineTo, X, Y);
  // The line starts at the end of the last MoveTo or LineTo. Before any such call, position_ is
  // (0, 0).
  inks_.push_back(SegmentInk(position_, {X, Y}));
  position_ = {X, Y};
}

void TSheetRecording::TextOut(int X, int Y, const std::string& Text) {
  // The text is measured before the call is passed on, with the font that earlier settings calls
  // set on through_.
  const TArea box = TextBox({X, Y}, through_.TextExtent(Text));
  through_.TextOut(X, Y, Text);
  Keep(TKind::TextOut, X, Y, 0, 0, Text);
  inks_.push_back(BoxInk(box));
}

void TSheetRecording::Rectangle(int X1, int Y1, int X2, int Y2) {
  through_.Rectangle(X1, Y1, X2, Y2);
  Keep(TKind::Rectangle, X1, Y1, X2, Y2);
  inks_.push_back(BoxInk(RectangleBox(X1, Y1, X2, Y2)));
}

void TSheetRecording::SetPenStyle(TPenStyle Style) {
  through_.SetPenStyle(Style);
  Keep(TKind::PenStyle, static_cast<std::int32_t>(Style));
}

void TSheetRecording::SetPenColor(TColor Color) {
  through_.SetPenColor(Color);
  Keep(TKind::PenColor, static_cast<std::int32_t>(Color));
}

void TSheetRecording::SetPenWidth(int Width) {
  through_.SetPenWidth(Width);
  Keep(TKind::PenWidth, Width);
}

void TSheetRecording::SetBrushStyle(TBrushStyle Style) {
  through_.SetBrushStyle(Style);
  Keep(TKind::BrushStyle, static_cast<std::int32_t>(Style));
}

void TSheetRecording::SetBrushColor(TColor Color) {
  through_.SetBrushColor(Color);
  Keep(TKind::BrushColor, static_cast<std::int32_t>(Color));
}

void TSheetRecording::SetFontName(const std::string& Name) {
  through_.SetFontName(Name);
  Keep(TKind::FontName, 0, 0, 0, 0, Name);
}

void TSheetRecording::SetFontSize(int Size) {
  through_.SetFontSize(Size);
  Keep(TKind::FontSize, Size);
}

TTextSize TSheetRecording::TextExtent(const std::string& Text) {
  return through_.TextExtent(Text);
}

// Only the calls are replayed. Inks are not rebuilt, so Inks() keeps describing the first drawing.
void TSheetRecording::ReplayOnto(TCanvas& Canvas) const {
  for (const TSheetCall& c : calls_) {
    switch (c.Kind) {
    case TKind::MoveTo: Canvas.MoveTo(c.X1, c.Y1); break;
    case TKind::LineTo: Canvas.LineTo(c.X1, c.Y1); break;
    case TKind::TextOut: Canvas.TextOut(c.X1, c.Y1, c.Text); break;
    case TKind::Rectangle: Canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2); break;
    case TKind::PenStyle: Canvas.SetPenStyle(static_cast<TPenStyle>(c.X1)); break;
    case TKind::PenColor: Canvas.SetPenColor(static_cast<TColor>(c.X1)); break;
    case TKind::PenWidth: Canvas.SetPenWidth(c.X1); break;
    case TKind::BrushStyle: Canvas.SetBrushStyle(static_cast<TBrushStyle>(c.X1)); break;
    case TKind::BrushColor: Canvas.SetBrushColor(static_cast<TColor>(c.X1)); break;
    case TKind::FontName: Canvas.SetFontName(c.Text); break;
    case TKind::FontSize: Canvas.SetFontSize(c.X1); break;
    }
  }
}

// ---- TTileCanvas

TSheetPoint TTileCanvas::OnPage(TSheetPoint P) const {
  // Example: with area Left 2000 and Top 3000, the sheet point (2100, 2900) becomes (100, -100).
  // Because y runs upward, points below the top edge get a negative page y.
  return {SubInt(P.X, area_.Left), SubInt(P.Y, area_.Top)};
}

void TTileCanvas::PassPendingMove() {
  if (movePending_) {
    const TSheetPoint p = OnPage(position_);
    page_.MoveTo(p.X, p.Y);
    // Recording where the pen stands lets a following LineTo from this point skip a second MoveTo.
    at_ = position_;
    movePending_ = false;
  }
}

void TTileCanvas::MoveTo(int X, int Y) {
  // Held back until it is known whether a line follows that touches the page.
  position_ = {X, Y};
  movePending_ = true;
}

void TTileCanvas::LineTo(int X, int Y) {
  const TSheetPoint from = position_;
  position_ = {X, Y};
  // A line that touches the area is passed on whole, not cut at the area's edges.
  if (!Touches(SegmentInk(from, position_), area_)) {
    movePending_ = false; // a move that only led to this line is dropped with it
    return;
  }
  // An empty at_ never equals from, so the first line drawn always gets its MoveTo. A move is also
  // needed after a skipped line. For example, if (0,0)→(5,0) misses the area but (5,0)→(5,5)
  // touches it, the page must move to (5,0) first.
  if (movePending_ || at_ != from) {
    const TSheetPoint p = OnPage(from);
    page_.MoveTo(p.X, p.Y);
    movePending_ = false;
  }
  const TSheetPoint to = OnPage(position_);
  page_.LineTo(to.X, to.Y);
  at_ = position_;
}

void TTileCanvas::TextOut(int X, int Y, const std::string& Text) {
  PassPendingMove();
  // The text is measured with page_'s font, which the settings calls passed on below have set.
  if (Touches(BoxInk(TextBox({X, Y}, page_.TextExtent(Text))), area_)) {
    const TSheetPoint p = OnPage({X, Y});
    page_.TextOut(p.X, p.Y, Text);
  }
}

void TTileCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  PassPendingMove();
  if (Touches(BoxInk(RectangleBox(X1, Y1, X2, Y2)), area_)) {
    const TSheetPoint a = OnPage({X1, Y1});
    const TSheetPoint b = OnPage({X2, Y2});
    page_.Rectangle(a.X, a.Y, b.X, b.Y);
  }
}

void TTileCanvas::SetPenStyle(TPenStyle Style) {
  // Passing the held move first keeps it in order with the settings. Settings always reach the
  // page, even when no ink does.
  PassPendingMove();
  page_.SetPenStyle(Style);
}

void TTileCanvas::SetPenColor(TColor Color) {
  PassPendingMove();
  page_.SetPenColor(Color);
}

void TTileCanvas::SetPenWidth(int Width) {
  PassPendingMove();
  page_.SetPenWidth(Width);
}

void TTileCanvas::SetBrushStyle(TBrushStyle Style) {
  PassPendingMove();
  page_.SetBrushStyle(Style);
}

void TTileCanvas::SetBrushColor(TColor Color) {
  PassPendingMove();
  page_.SetBrushColor(Color);
}

void TTileCanvas::SetFontName(const std::string& Name) {
  PassPendingMove();
  page_.SetFontName(Name);
}

void TTileCanvas::SetFontSize(int Size) {
  PassPendingMove();
  page_.SetFontSize(Size);
}

// Measuring never moves the pen, so there is no pending move to pass.
TTextSize TTileCanvas::TextExtent(const std::string& Text) {
  return page_.TextExtent(Text);
}
