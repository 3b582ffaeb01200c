#pragma once
// The rib-set dialog's fields for the panel's shape from above (Grundriss):
// trapezoid, ellipse with its straight line, or a table of chords and
// leading-edge offsets.
#include "ribset/RibSetFile.h"
#include "ui/FieldName.h"

#include <QGroupBox>

#include <functional>
#include <string>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

class TPlanformGroup : public QGroupBox {
public:
  explicit TPlanformGroup(QWidget* parent = nullptr);

  QComboBox* Kind; // trapez, elliptisch, tabelle
  QDoubleSpinBox* StraightLine;
  QLineEdit* Chords;      // "0:200 600:120"
  QLineEdit* LeadingEdge; // empty: straight from root to tip

  // Puts the fields into design; a table that does not read raises
  // RibSetError naming fileName and the key.
  void Fill(velkori::ribset::RibSetDesign& design, const std::string& fileName) const;
  void Show(const velkori::ribset::RibSetDesign& design);
  TFieldNames Fields() const;

  void OnChange(const std::function<void()>& changed);

private:
  void Enable();
};
