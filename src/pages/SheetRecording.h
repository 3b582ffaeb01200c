#pragma once
// The sheet kept call by call, so that it can be drawn again on further pages,
// and a canvas that draws on one page only what touches that page's part of
// the sheet.
#include "pages/SheetArea.h"
#include "platform/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One canvas call as it was made.
struct TSheetCall {
  enum class TKind {
    MoveTo,
    LineTo,
    TextOut,
    Rectangle,
    PenStyle,
    PenColor,
    PenWidth,
    BrushStyle,
    BrushColor,
    FontName,
    FontSize
  };
  TKind Kind = TKind::MoveTo;
  // Coordinates; a setting's value in X1.
  std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::string Text; // the text written, or the font name
};

// Passes every call on to Through and keeps it, with what each drawing call
// inks. Text is measured by Through, whose font the calls have set.
class TSheetRecording final : public velkori::TCanvas {
public:
  explicit TSheetRecording(velkori::TCanvas& Through) : through_(Through) {}

  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;
  void TextOut(int X, int Y, const std::string& Text) override;
  void Rectangle(int X1, int Y1, int X2, int Y2) override;
  void SetPenStyle(velkori::TPenStyle Style) override;
  void SetPenColor(velkori::TColor Color) override;
  void SetPenWidth(int Width) override;
  void SetBrushStyle(velkori::TBrushStyle Style) override;
  void SetBrushColor(velkori::TColor Color) override;
  void SetFontName(const std::string& Name) override;
  void SetFontSize(int Size) override;
  velkori::TTextSize TextExtent(const std::string& Text) override;

  const std::vector<TInk>& Inks() const { return inks_; }
  // Makes every call again, in its order, on Canvas.
  void ReplayOnto(velkori::TCanvas& Canvas) const;

private:
  void Keep(TSheetCall::TKind Kind, std::int32_t X1 = 0, std::int32_t Y1 = 0, std::int32_t X2 = 0,
            std::int32_t Y2 = 0, std::string Text = {}) {
    calls_.push_back({Kind, X1, Y1, X2, Y2, std::move(Text)});
  }

  velkori::TCanvas& through_;
  std::vector<TSheetCall> calls_;
  std::vector<TInk> inks_;
  TSheetPoint position_;
};

// The box a text fills when written with its top-left corner at Corner.
TArea TextBox(TSheetPoint Corner, velkori::TTextSize Size);
// The box a rectangle call fills, edges ordered.
TArea RectangleBox(int X1, int Y1, int X2, int Y2);

// Draws on Page the calls whose ink touches Area, moved so that Area's
// top-left corner falls on the page's origin; settings always pass. A line
// that is drawn keeps its own MoveTo, so that a sheet lying wholly in Area
// reaches Page call for call as it was made.
class TTileCanvas final : public velkori::TCanvas {
public:
  TTileCanvas(velkori::TCanvas& Page, const TArea& Area) : page_(Page), area_(Area) {}

  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;
  void TextOut(int X, int Y, const std::string& Text) override;
  void Rectangle(int X1, int Y1, int X2, int Y2) override;
  void SetPenStyle(velkori::TPenStyle Style) override;
  void SetPenColor(velkori::TColor Color) override;
  void SetPenWidth(int Width) override;
  void SetBrushStyle(velkori::TBrushStyle Style) override;
  void SetBrushColor(velkori::TColor Color) override;
  void SetFontName(const std::string& Name) override;
  void SetFontSize(int Size) override;
  velkori::TTextSize TextExtent(const std::string& Text) override;

private:
  TSheetPoint OnPage(TSheetPoint P) const;
  // A move not yet passed on is passed on before any other call.
  void PassPendingMove();

  velkori::TCanvas& page_;
  TArea area_;
  TSheetPoint position_;          // in sheet units
  bool movePending_ = false;      // position_ came from a MoveTo not yet passed on
  std::optional<TSheetPoint> at_; // the page canvas's position, in sheet units
};
