#pragma once
// The rib-set dialog's fields for the building board ([Helling]): whether the
// ribs get tabs, the side facing the board, its distance, the tabs' places,
// width and neck.
#include "ribset/RibSetFile.h"
#include "ui/FieldName.h"

#include <QGroupBox>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

class TBoardGroup : public QGroupBox {
public:
  explicit TBoardGroup(QWidget* parent = nullptr);

  QCheckBox* UseBoard;
  QComboBox* Side; // unten, oben
  QDoubleSpinBox* Clearance;
  QLineEdit* Positions; // % of the local chord
  QDoubleSpinBox* TabWidth;
  QDoubleSpinBox* Neck;

  // Puts the fields into design; positions that do not read raise
  // RibSetError naming fileName and the key.
  void Fill(velkori::ribset::RibSetDesign& design, const std::string& fileName) const;
  void Show(const velkori::ribset::RibSetDesign& design);
  TFieldNames Fields() const;

  void OnChange(const std::function<void()>& changed);

private:
  void Enable(bool on);
};
