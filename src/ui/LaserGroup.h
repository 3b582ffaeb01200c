#pragma once
// The rib-set dialog's fields for the laser cutter ([Laser] and
// [Erleichterung]); what an export tells goes to the dialog's messages.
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

  velkori::ribset::LaserSettings Settings() const;
  void SetSettings(const velkori::ribset::LaserSettings& laser);

  // Calls changed whenever a field takes a new value.
  void OnChange(const std::function<void()>& changed);
};
