#include "ui/RibSetViews.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace geo = velkori::geo;

namespace {

constexpr int kMargin = 8; // pixels

// Maps a box in mm into the widget, aspect kept; flipY: y up on screen.
class Fit {
public:
  Fit(const geo::Box& box, const QRect& area, bool flipY) : box_(box), flipY_(flipY) {
    const double w = std::max(box.Width(), 1e-9), h = std::max(box.Height(), 1e-9);
    scale_ = std::min((area.width() - 2 * kMargin) / w, (area.height() - 2 * kMargin) / h);
    offsetX_ = area.left() + (area.width() - w * scale_) / 2;
    offsetY_ = area.top() + (area.height() - h * scale_) / 2;
  }
  QPointF operator()(geo::Point p) const {
    const double y = flipY_ ? box_.maxY - p.y : p.y - box_.minY;
    return {offsetX_ + (p.x - box_.minX) * scale_, offsetY_ + y * scale_};
  }
  QPolygonF operator()(const geo::Path& path) const {
    QPolygonF out;
    for (geo::Point p : path)
      out << (*this)(p);
    return out;
  }

private:
  geo::Box box_;
  bool flipY_;
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

void DrawParts(QPainter& painter, const geo::Polygons& parts, const QColor& colour,
               const Fit& fit) {
  painter.setPen(QPen(colour, 2));
  for (const geo::Polygon& part : parts) {
    painter.drawPolygon(fit(part.outer));
    for (const geo::Path& hole : part.holes)
      painter.drawPolygon(fit(hole));
  }
}

} // namespace

TPanelView::TPanelView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 120);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TPanelView::Show(const std::optional<velkori::ribset::TopView>& view, int chosenRib) {
  view_ = view;
  chosen_ = chosenRib;
  update();
}

void TPanelView::paintEvent(QPaintEvent* /*event*/) {
  if (!view_)
    return;
  geo::Box box = geo::BoundsOf(view_->ribs);
  box.Add(geo::BoundsOf(view_->leadingEdge));
  box.Add(geo::BoundsOf(view_->trailingEdge));
  const Fit fit(box, rect(), false);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().text().color(), 1.5));
  painter.drawPolyline(fit(view_->leadingEdge));
  painter.drawPolyline(fit(view_->trailingEdge));
  for (std::size_t i = 0; i < view_->ribs.size(); ++i) {
    const bool chosen = static_cast<int>(i) + 1 == chosen_;
    painter.setPen(QPen(chosen ? QColor(Qt::red) : palette().text().color(), chosen ? 2 : 1));
    painter.drawPolyline(fit(view_->ribs[i]));
  }
  painter.setPen(QPen(QColor(Qt::blue), 1, Qt::DashLine));
  for (const geo::Path& spar : view_->spars)
    painter.drawPolyline(fit(spar));
  DrawBuildingAids(painter, [&fit](const geo::Path& path) { return fit(path); });
}

void TPanelView::DrawBuildingAids(QPainter& painter,
                                  const std::function<QPolygonF(const geo::Path&)>& fit) const {
  // The planked stretches shaded, the top's over the bottom's: from above
  // the D-box is the darker band.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(160, 110, 40, 50));
  for (const geo::Paths* areas : {&view_->plankedBottom, &view_->plankedTop})
    for (const geo::Path& area : *areas)
      painter.drawPolygon(fit(area));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 140, 0), 1, Qt::DotLine));
  for (const geo::Path& tab : view_->tabs)
    painter.drawPolyline(fit(tab));
  painter.setPen(QPen(QColor(200, 0, 160), 2, Qt::DashDotLine));
  for (const geo::Path& hinge : view_->hinges)
    painter.drawPolyline(fit(hinge));
}

TRibView::TRibView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 100);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TRibView::Show(const std::optional<velkori::ribset::Rib>& rib) {
  rib_ = rib;
  update();
}

void TRibView::paintEvent(QPaintEvent* /*event*/) {
  if (!rib_)
    return;
  geo::Box box = geo::BoundsOf(rib_->outline);
  box.Add(geo::BoundsOf(rib_->lines));
  for (const geo::Polygon& part : rib_->controlSurface)
    box.Add(geo::BoundsOf(part.outer));
  for (const geo::Polygon& tab : rib_->tabs)
    box.Add(geo::BoundsOf(tab.outer));
  if (rib_->board)
    box.Add(geo::Point{box.minX, *rib_->board});
  const Fit fit(box, rect(), true);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(Qt::gray), 1));
  painter.drawPolygon(fit(rib_->outline));
  for (const geo::Path& line : rib_->lines)
    painter.drawPolyline(fit(line));
  // The tabs tinted under the cut contour they belong to.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 140, 0, 90));
  for (const geo::Polygon& tab : rib_->tabs)
    painter.drawPolygon(fit(tab.outer));
  painter.setBrush(Qt::NoBrush);
  DrawParts(painter, rib_->cut, QColor(Qt::red), fit);
  // The control surface's part: a part of its own, behind the split.
  DrawParts(painter, rib_->controlSurface, QColor(200, 0, 160), fit);
  if (rib_->board) {
    painter.setPen(QPen(QColor(0, 140, 0), 1, Qt::DashLine));
    painter.drawLine(fit({box.minX, *rib_->board}), fit({box.maxX, *rib_->board}));
  }
}
