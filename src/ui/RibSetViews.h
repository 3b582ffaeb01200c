#pragma once
// The rib-set dialog's pictures: the panel from above and one rib as cut.
#include "ribset/Rib.h"
#include "ribset/RibFault.h"
#include "ribset/TopView.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <set>

class QPainter;
class QPolygonF;

// The panel: leading and trailing edge, a line per rib, the spars, the
// planked stretches, the tabs' positions and the hinge lines; the root on the
// left, the leading edge at the top. The chosen rib bold, the ribs that
// cannot be built in red.
class TPanelView : public QWidget {
public:
  explicit TPanelView(QWidget* parent);
  void Show(const std::optional<velkori::ribset::TopView>& view, int chosenRib,
            const std::set<int>& failing = {});
  const std::optional<velkori::ribset::TopView>& Shown() const { return view_; }
  const std::set<int>& Failing() const { return failing_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawBuildingAids(QPainter& painter,
                        const std::function<QPolygonF(const velkori::geo::Path&)>& fit) const;

  std::optional<velkori::ribset::TopView> view_;
  int chosen_ = 0;
  std::set<int> failing_;
};

// One rib, board horizontal, y up: the cut contour drawn bold with its tabs
// tinted, the control surface's part beside it, the board line dashed, the
// outline, inner lines and marks thin, a scale bar in mm under it. A rib
// that cannot be built: its outline in red, the part at fault filled red,
// and why.
class TRibView : public QWidget {
public:
  explicit TRibView(QWidget* parent);
  void Show(const std::optional<velkori::ribset::Rib>& rib);
  void ShowFault(const velkori::ribset::RibFault& fault);
  const std::optional<velkori::ribset::Rib>& Shown() const { return rib_; }
  const std::optional<velkori::ribset::RibFault>& Fault() const { return fault_; }
  // Every rib of the set drawn at the scale at which this box (all of them,
  // laid over each other) fills the view; none: each rib fills it.
  void SetSetBox(const std::optional<velkori::geo::Box>& box);
  double PixelsPerMm() const;
  // The length the scale bar under the rib stands for.
  int ScaleBarMm() const;
  // What of a rib is drawn, in mm.
  static velkori::geo::Box BoxOf(const velkori::ribset::Rib& rib);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void PaintFault(QPainter& painter);
  void PaintScaleBar(QPainter& painter);
  QRect RibArea() const;
  std::optional<velkori::geo::Box> setBox_;
  std::optional<velkori::ribset::Rib> rib_;
  std::optional<velkori::ribset::RibFault> fault_;
};
