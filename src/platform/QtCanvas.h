#pragma once
// The canvas over a QPainter, in the manner of the classic GDI device context:
// integer coordinates, a current position for MoveTo/LineTo, rectangles whose
// right and bottom edges are exclusive, and font sizes in points turned into
// heights through the device's pixels per inch.
//
// Two mappings: device units (identity: the preview's pixels, or the printer
// page before set-up) and, after SetLometric, 0.1 mm with y upward and the
// origin at the painter's origin (the top-left of the printable area).
#include "platform/Canvas.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QTransform>
#include <string>

class QPainter;

namespace velkori {

class QtCanvas final : public TCanvas {
public:
  // A canvas without a painter yet; its pen, brush and font settings are kept
  // while painters come and go (the printer's canvas outlives its jobs).
  QtCanvas();
  // A canvas drawing through Painter at once (the preview's paint event).
  QtCanvas(QPainter& Painter, int LogPixelsY);

  // Draws through Painter from now on, in device units; nullptr detaches.
  // LogPixelsY is the device's vertical resolution, used for font heights.
  void Attach(QPainter* Painter, int LogPixelsY);
  // Logical unit 0.1 mm, y upward; DotsPerInch are the device's resolutions.
  void SetLometric(double DotsPerInchX, double DotsPerInchY);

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
  TTextSize TextExtent(const std::string& Text) override;
  // On a page in 0.1 mm only: the preview's pixels are whole.
  bool PolylineF(const TPointF* Points, std::size_t Count, bool Closed) override;

  // The font height in logical units for the current size: MulDiv(size, LOGPIXELSY, 72).
  int FontHeight() const;

private:
  QPainter& Painter() const;
  void ApplyPen() const;
  QFont CurrentFont() const;

  QPainter* painter_ = nullptr;
  int logPixelsY_ = 96;
  bool lometric_ = false;
  QTransform base_;        // the painter's own transform when attached
  QTransform toDevice_;    // logical units to the painter's coordinates
  double textScale_ = 1.0; // device units per logical unit, for upright text
  QPoint position_;
  TPenStyle penStyle_ = TPenStyle::psSolid;
  TColor penColor_ = clBlack;
  int penWidth_ = 1;
  TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
  TColor brushColor_ = clWhite;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  int fontSize_ = 8;
};

} // namespace velkori
