#pragma once
// The rib-set dialog's fields for the laser cutter ([Laser] and
// [Erleichterung]) and the line where it tells the sheets used and the ribs
// with fewer lightening holes.
#include "ribset/LaserSettings.h"

#include <QGroupBox>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class TLaserGroup : public QGroupBox {
public:
  explicit TLaserGroup(QWidget* parent = nullptr);

  QDoubleSpinBox* Kerf;
  QDoubleSpinBox* SheetWidth;
  QDoubleSpinBox* SheetHeight;
  QDoubleSpinBox* Gap;
  QCheckBox* MayTurn;
  QSpinBox* HoleCount;
  QDoubleSpinBox* Web;
  QLabel* Report;

  velkori::ribset::LaserSettings Settings() const;
  void SetSettings(const velkori::ribset::LaserSettings& laser);
  void ShowReport(const std::vector<std::string>& lines);

  // Calls changed whenever a field takes a new value.
  void OnChange(const std::function<void()>& changed);
};
