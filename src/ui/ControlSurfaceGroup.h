#pragma once
// The rib-set dialog's table of ailerons and flaps ([Ruder1], [Ruder2], ...):
// one row a control surface, added and removed by buttons.
#include "ribset/RibSetFile.h"
#include "ui/FieldName.h"

#include <QGroupBox>

#include <functional>

class QDoubleSpinBox;
class QPushButton;
class QTableWidget;

class TControlSurfaceGroup : public QGroupBox {
public:
  explicit TControlSurfaceGroup(QWidget* parent = nullptr);

  QTableWidget* Table;
  QPushButton* Add;
  QPushButton* Remove;

  // The cell of row and column (Von, Bis, TiefeAnfang, TiefeEnde, Spalt,
  // Hilfsholm, Ruderleiste from 0).
  QDoubleSpinBox* Cell(int row, int column) const;

  void Fill(velkori::ribset::RibSetDesign& design) const;
  void Show(const velkori::ribset::RibSetDesign& design);
  TFieldNames Fields() const;

  void OnChange(const std::function<void()>& changed);

private:
  void AddRow(const velkori::ribset::ControlSurface& surface);

  std::function<void()> changed_;
};
