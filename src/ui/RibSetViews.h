#pragma once
// The rib-set dialog's pictures: the panel from above and one rib as cut.
#include "ribset/Rib.h"
#include "ribset/TopView.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QPolygonF;

// The panel: leading and trailing edge, a line per rib, the spars, the
// planked stretches, the tabs' positions and the hinge lines; the root on the
// left, the leading edge at the top.
class TPanelView : public QWidget {
public:
  explicit TPanelView(QWidget* parent);
  void Show(const std::optional<velkori::ribset::TopView>& view, int chosenRib);
  const std::optional<velkori::ribset::TopView>& Shown() const { return view_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawBuildingAids(QPainter& painter,
                        const std::function<QPolygonF(const velkori::geo::Path&)>& fit) const;

  std::optional<velkori::ribset::TopView> view_;
  int chosen_ = 0;
};

// One rib, board horizontal, y up: the cut contour drawn bold with its tabs
// tinted, the control surface's part beside it, the board line dashed, the
// outline, inner lines and marks thin.
class TRibView : public QWidget {
public:
  explicit TRibView(QWidget* parent);
  void Show(const std::optional<velkori::ribset::Rib>& rib);
  const std::optional<velkori::ribset::Rib>& Shown() const { return rib_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::optional<velkori::ribset::Rib> rib_;
};
