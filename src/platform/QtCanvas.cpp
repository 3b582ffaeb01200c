#include "platform/QtCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace velkori {

namespace {

QColor ToQColor(TColor Color) {
  return QColor(int((Color >> 16) & 0xFF), int((Color >> 8) & 0xFF), int(Color & 0xFF));
}

Qt::PenStyle ToQtPenStyle(TPenStyle Style) {
  switch (Style) {
  case TPenStyle::psSolid: return Qt::SolidLine;
  case TPenStyle::psDash: return Qt::DashLine;
  case TPenStyle::psDot: return Qt::DotLine;
  case TPenStyle::psClear: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// a * b / c rounded half away from zero, as the Windows MulDiv.
int MulDiv(int a, int b, int c) {
  const std::int64_t product = std::int64_t(a) * b;
  const std::int64_t half = std::abs(std::int64_t(c)) / 2;
  const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t(c));
  return int((product < 0) != (c < 0) ? -magnitude : magnitude);
}

} // namespace

QtCanvas::QtCanvas() = default;

QtCanvas::QtCanvas(QPainter& Painter, int LogPixelsY) {
  Attach(&Painter, LogPixelsY);
}

void QtCanvas::Attach(QPainter* Painter, int LogPixelsY) {
  painter_ = Painter;
  logPixelsY_ = LogPixelsY;
  lometric_ = false;
  base_ = Painter ? Painter->worldTransform() : QTransform();
  toDevice_ = base_;
  textScale_ = 1.0;
  position_ = QPoint();
  if (Painter) {
    // Pixel-exact lines on screen, like the classic device context.
    Painter->setRenderHint(QPainter::Antialiasing, false);
  }
}

void QtCanvas::SetLometric(double DotsPerInchX, double DotsPerInchY) {
  Painter(); // raises when there is no page yet
  // 254 tenths of a millimetre to the inch; y grows upward on paper.
  toDevice_ = QTransform::fromScale(DotsPerInchX / 254.0, -DotsPerInchY / 254.0) * base_;
  textScale_ = DotsPerInchY / 254.0;
  lometric_ = true;
}

QPainter& QtCanvas::Painter() const {
  if (painter_ == nullptr) {
    throw std::logic_error("the canvas has no page to draw on");
  }
  return *painter_;
}

int QtCanvas::FontHeight() const {
  return std::max(1, std::abs(MulDiv(fontSize_, logPixelsY_, 72)));
}

void QtCanvas::ApplyPen() const {
  QPen pen(ToQColor(penColor_));
  pen.setStyle(ToQtPenStyle(penStyle_));
  // One logical unit wide unless set: 0.1 mm on paper, one pixel on screen.
  pen.setWidthF(penWidth_);
  if (lometric_) {
    // Segments drawn one by one still meet without notches.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else {
    // A flat cap leaves out the end pixel, as LineTo does on screen.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
  }
  Painter().setPen(pen);
}

void QtCanvas::MoveTo(int X, int Y) {
  position_ = QPoint(X, Y);
}

namespace {

// The pixels of a line on screen: every pixel from the start up to, but not
// including, the end, whichever way the line runs. Qt's own aliased lines
// drop the pixel at the end with the larger x or y, which is the start pixel
// of a line drawn leftward or upward.
QPolygon LinePixels(QPoint from, QPoint to) {
  QPolygon pixels;
  const int dx = std::abs(to.x() - from.x());
  const int dy = -std::abs(to.y() - from.y());
  const int stepX = from.x() < to.x() ? 1 : -1;
  const int stepY = from.y() < to.y() ? 1 : -1;
  int error = dx + dy;
  QPoint at = from;
  while (at != to) {
    pixels << at;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.rx() += stepX;
    }
    if (twice <= dx) {
      error += dx;
      at.ry() += stepY;
    }
  }
  return pixels;
}

} // namespace

void QtCanvas::LineTo(int X, int Y) {
  QPainter& painter = Painter();
  painter.setWorldTransform(toDevice_);
  ApplyPen();
  if (lometric_) {
    painter.drawLine(position_, QPoint(X, Y));
  } else if (penStyle_ == TPenStyle::psSolid && penWidth_ == 1) {
    painter.drawPoints(LinePixels(position_, QPoint(X, Y)));
  } else {
    painter.drawLine(position_, QPoint(X, Y));
  }
  position_ = QPoint(X, Y);
}

bool QtCanvas::PolylineF(const TPointF* Points, std::size_t Count, bool Closed) {
  if (!lometric_)
    return false;
  if (Count == 0)
    return true;
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(Count + 1));
  for (std::size_t i = 0; i < Count; ++i)
    line << QPointF(Points[i].X, Points[i].Y);
  if (Closed && Count > 2)
    line << line.front();
  QPainter& painter = Painter();
  painter.setWorldTransform(toDevice_);
  ApplyPen();
  painter.drawPolyline(line);
  position_ = QPoint(static_cast<int>(std::lround(line.back().x())),
                     static_cast<int>(std::lround(line.back().y())));
  return true;
}

void QtCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  QPainter& painter = Painter();
  painter.setWorldTransform(toDevice_);
  const QRectF area(QPointF(std::min(X1, X2), std::min(Y1, Y2)),
                    QPointF(std::max(X1, X2), std::max(Y1, Y2)));
  if (area.isEmpty()) {
    return;
  }
  if (brushStyle_ == TBrushStyle::bsSolid) {
    painter.fillRect(area, ToQColor(brushColor_));
  }
  if (penStyle_ != TPenStyle::psClear) {
    // The frame lies along the inner edge: its centre line half a unit inside.
    ApplyPen();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void QtCanvas::TextOut(int X, int Y, const std::string& Text) {
  QPainter& painter = Painter();
  // The text stands upright whatever the mapping: only its corner is mapped.
  const QPointF corner = toDevice_.map(QPointF(X, Y));
  painter.setWorldTransform(QTransform(textScale_, 0, 0, textScale_, corner.x(), corner.y()));
  const QFont font = CurrentFont();
  painter.setFont(font);
  painter.setPen(QColor(Qt::black));
  // With a solid brush the text cell is filled with the brush colour.
  if (brushStyle_ == TBrushStyle::bsSolid) {
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(ToQColor(brushColor_));
  } else {
    painter.setBackgroundMode(Qt::TransparentMode);
  }
  const QFontMetricsF metrics(font, painter.device());
  painter.drawText(QPointF(0, metrics.ascent()), QString::fromUtf8(Text));
  painter.setWorldTransform(toDevice_);
}

QFont QtCanvas::CurrentFont() const {
  QFont font(fontName_);
  font.setPixelSize(FontHeight());
  return font;
}

TTextSize QtCanvas::TextExtent(const std::string& Text) {
  // Measured as TextOut lays the text out: in logical units, on the device
  // being drawn on (the screen's metrics before a page is attached).
  const QFont font = CurrentFont();
  const QFontMetricsF metrics =
      painter_ != nullptr ? QFontMetricsF(font, painter_->device()) : QFontMetricsF(font);
  return {int(std::ceil(metrics.horizontalAdvance(QString::fromUtf8(Text)))),
          int(std::ceil(metrics.height()))};
}

void QtCanvas::SetPenStyle(TPenStyle Style) {
  penStyle_ = Style;
}
void QtCanvas::SetPenColor(TColor Color) {
  penColor_ = Color;
}
void QtCanvas::SetPenWidth(int Width) {
  penWidth_ = std::max(1, Width);
}
void QtCanvas::SetBrushStyle(TBrushStyle Style) {
  brushStyle_ = Style;
}
void QtCanvas::SetBrushColor(TColor Color) {
  brushColor_ = Color;
}
void QtCanvas::SetFontName(const std::string& Name) {
  fontName_ = QString::fromUtf8(Name);
}
void QtCanvas::SetFontSize(int Size) {
  fontSize_ = Size;
}

} // namespace velkori
