#pragma once
// The rib-set dialog's shear webs ([Steg1], [Steg2], ...): one row a web
// between a top and a bottom spar, added and removed by buttons; and the
// ribs' material thickness, which shortens every web part.
#include "ribset/RibSetFile.h"
#include "ui/FieldName.h"

#include <QGroupBox>

#include <functional>
#include <string>

class QDoubleSpinBox;
class QPushButton;
class QTableWidget;

class TWebGroup : public QGroupBox {
public:
  explicit TWebGroup(QWidget* parent = nullptr);

  enum Column { kTopSpar, kBottomSpar, kSide, kThickness, kFrom, kTo, kColumns };

  QDoubleSpinBox* RibThickness; // [Rippensatz] Rippendicke
  QTableWidget* Table;
  QPushButton* Add;
  QPushButton* Remove;

  // Puts the rows and Rippendicke into design; Von or Bis that does not read
  // raises RibSetError naming fileName and the key.
  void Fill(velkori::ribset::RibSetDesign& design, const std::string& fileName) const;
  void Show(const velkori::ribset::RibSetDesign& design);
  TFieldNames Fields() const;

  void OnChange(const std::function<void()>& changed);

private:
  void AddRow(const velkori::ribset::Web& web);
  void Changed() const;

  std::function<void()> changed_;
};
