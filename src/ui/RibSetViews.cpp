/*
 * Paints the panel from above and a single rib. Both views share the local Fit, which maps a box
 * in mm into the widget, keeps the aspect and centres it. Show, ShowFault and SetSetBox only store
 * their data and call update; the drawing happens in paintEvent. A rib view holds a rib or a
 * fault, never both. With a set box, every rib is drawn at one common scale, and its scale bar and
 * label sit in a strip at the bottom.
 */
#include "ui/RibSetViews.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace geo = velkori::geo;

namespace {

constexpr int kMargin = 8;        // pixels
constexpr int kTextRoom = 36;     // under a faulty rib: why, in two lines
constexpr int kScaleBarRoom = 20; // under a rib: its scale in mm
constexpr QRgb kFaultColour = 0xffb00000;
const QColor kWebColour(230, 140, 0);

// Maps a box in mm into the widget, aspect kept; flipY: y up on screen.
// Pixels per mm at which box fills area, margins kept.
double ScaleToFill(const geo::Box& box, const QRect& area) {
  // The 1e-9 floors keep a flat or empty box from dividing by zero.
  const double w = std::max(box.Width(), 1e-9), h = std::max(box.Height(), 1e-9);
  // The smaller ratio makes the box fit both ways. For example, a 400×200 area and a 100×20 mm box
  // give min(384/100, 184/20) = 3.84 px/mm.
  return std::min((area.width() - 2 * kMargin) / w, (area.height() - 2 * kMargin) / h);
}

class Fit {
public:
  Fit(const geo::Box& box, const QRect& area, bool flipY)
      : Fit(box, area, flipY, ScaleToFill(box, area)) {}
  // At a scale given, the box centred in the area.
  Fit(const geo::Box& box, const QRect& area, bool flipY, double scale)
      : box_(box), flipY_(flipY), scale_(scale) {
    const double w = std::max(box.Width(), 1e-9), h = std::max(box.Height(), 1e-9);
    // Whatever space the scaled box leaves is split equally on both sides.
    offsetX_ = area.left() + (area.width() - w * scale_) / 2;
    offsetY_ = area.top() + (area.height() - h * scale_) / 2;
  }
  QPointF operator()(geo::Point p) const {
    // Flipped, y is measured down from maxY, so larger y is drawn higher.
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

void TPanelView::Show(const std::optional<velkori::ribset::TopView>& view, int chosenRib,
                      const std::set<int>& failing) {
  view_ = view;
  chosen_ = chosenRib;
  failing_ = failing;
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
    // Rib index 0 is number 1, the numbering chosen_ and failing_ use.
    const int number = static_cast<int>(i) + 1;
    const bool chosen = number == chosen_;
    // Failing wins over chosen: a chosen rib that fails is red, though still 3 px wide.
    const QColor colour = failing_.contains(number) ? QColor(kFaultColour)
                          : chosen                  ? palette().highlight().color()
                                                    : palette().text().color();
    painter.setPen(QPen(colour, chosen ? 3 : 1.5));
    painter.drawPolyline(fit(view_->ribs[i]));
  }
  painter.setPen(QPen(QColor(Qt::blue), 1, Qt::DashLine));
  for (const geo::Path& spar : view_->spars)
    painter.drawPolyline(fit(spar));
  // The webs filled: a strip of a millimetre or two would vanish as a line.
  painter.setPen(QPen(kWebColour, 1));
  painter.setBrush(kWebColour);
  for (const geo::Path& web : view_->webs)
    painter.drawPolygon(fit(web));
  // The brush is cleared so that later outlines are not filled with the web colour.
  painter.setBrush(Qt::NoBrush);
  // Passes the file-local Fit as a function, since the member's declaration cannot name it.
  DrawBuildingAids(painter, [&fit](const geo::Path& path) { return fit(path); });
}

void TPanelView::DrawBuildingAids(QPainter& painter,
                                  const std::function<QPolygonF(const geo::Path&)>& fit) const {
  // The planked stretches shaded, the top's over the bottom's: from above
  // the D-box is the darker band.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(160, 110, 40, 50));
  // Bottom first, then top. The 50 alpha stacks, so stretches planked on both sides come out
  // darker.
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
  fault_.reset();
  update();
}

void TRibView::ShowFault(const velkori::ribset::RibFault& fault) {
  rib_.reset();
  fault_ = fault;
  update();
}

void TRibView::PaintFault(QPainter& painter) {
  const QColor red(kFaultColour);
  QRect area = rect();
  // With an outline, the drawing leaves kTextRoom free at the bottom for the message. Without one,
  // the message is centred in the whole widget.
  if (!fault_->outline.empty()) {
    const Fit fit(geo::BoundsOf(fault_->outline), rect().adjusted(0, 0, 0, -kTextRoom), true);
    painter.setPen(QPen(red, 1.5));
    painter.drawPolygon(fit(fault_->outline));
    // The brush stays red for the rest of this painter's life, which ends with paintEvent.
    painter.setBrush(red);
    for (const geo::Polygon& part : fault_->culprit)
      painter.drawPolygon(fit(part.outer));
    area.setTop(area.bottom() - kTextRoom);
  }
  painter.setPen(red);
  painter.drawText(area.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromStdString(fault_->message));
}

void TRibView::paintEvent(QPaintEvent* /*event*/) {
  // A fault takes precedence; Show and ShowFault each clear the other anyway.
  if (fault_) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFault(painter);
    return;
  }
  if (!rib_)
    return;
  const geo::Box box = BoxOf(*rib_);
  // The rib is centred in the area above the scale bar, at the set's scale instead of its own fill
  // scale.
  const Fit fit(box, RibArea(), true, PixelsPerMm());
  QPainter painter(this);
  // Drawn before antialiasing is turned on, so its one-pixel lines stay crisp.
  PaintScaleBar(painter);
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

void TRibView::SetSetBox(const std::optional<geo::Box>& box) {
  setBox_ = box;
  update();
}

geo::Box TRibView::BoxOf(const velkori::ribset::Rib& rib) {
  geo::Box box = geo::BoundsOf(rib.outline);
  box.Add(geo::BoundsOf(rib.lines));
  for (const geo::Polygon& part : rib.controlSurface)
    box.Add(geo::BoundsOf(part.outer));
  for (const geo::Polygon& tab : rib.tabs)
    box.Add(geo::BoundsOf(tab.outer));
  // The board height is added to the box, so its line lies within the box even below the outline.
  if (rib.board)
    box.Add(geo::Point{box.minX, *rib.board});
  return box;
}

QRect TRibView::RibArea() const {
  return rect().adjusted(0, 0, 0, -kScaleBarRoom);
}

double TRibView::PixelsPerMm() const {
  // The set's largest rib fills the view: root and tip show their sizes.
  if (setBox_)
    return ScaleToFill(*setBox_, RibArea());
  // No set box: each rib fills the view itself. No rib either: 1 px/mm.
  return rib_ ? ScaleToFill(BoxOf(*rib_), RibArea()) : 1;
}

int TRibView::ScaleBarMm() const {
  // The longest round length within a quarter of the view.
  const double most = width() / 4.0 / PixelsPerMm();
  int best = 1;
  for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000})
    if (step <= most)
      best = step;
  return best;
}

void TRibView::PaintScaleBar(QPainter& painter) {
  const int mm = ScaleBarMm();
  const int length = static_cast<int>(std::lround(mm * PixelsPerMm()));
  // Vertically centred in the strip that RibArea leaves at the bottom.
  const int y = height() - kScaleBarRoom / 2;
  painter.setPen(QPen(palette().text().color(), 1));
  painter.drawLine(kMargin, y, kMargin + length, y);
  painter.drawLine(kMargin, y - 3, kMargin, y + 3);
  painter.drawLine(kMargin + length, y - 3, kMargin + length, y + 3);
  painter.drawText(QPoint(kMargin + length + 6, y + painter.fontMetrics().ascent() / 2),
                   QString::number(mm) + QStringLiteral(" mm"));
  // The rib's label beside it: a break rib names its dihedral, so that its
  // greater height is explained.
  if (rib_)
    painter.drawText(QRect(kMargin, height() - kScaleBarRoom, width() - 2 * kMargin, kScaleBarRoom),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(rib_->label));
}
