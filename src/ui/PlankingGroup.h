#pragma once
// The rib-set dialog's fields for where the ribs are planked and capped
// (BeplanktOben/Unten, AufleimerOben/Unten), the tail's least thickness
// ([Endleiste] Mindestdicke) and how often each part is cut (Anzahl).
#include "ribset/RibSetFile.h"
#include "ui/FieldName.h"

#include <QGroupBox>

#include <functional>
#include <string>

class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

class TPlankingGroup : public QGroupBox {
public:
  explicit TPlankingGroup(QWidget* parent = nullptr);

  QLineEdit* PlankedTop; // empty: the whole chord
  QLineEdit* PlankedBottom;
  QDoubleSpinBox* CapTop;
  QDoubleSpinBox* CapBottom;
  QDoubleSpinBox* MinTailThickness;
  QSpinBox* Copies;

  // Puts the fields into design; a stretch list that does not read raises
  // RibSetError naming fileName and the key.
  void Fill(velkori::ribset::RibSetDesign& design, const std::string& fileName) const;
  void Show(const velkori::ribset::RibSetDesign& design);
  TFieldNames Fields() const;

  // Calls changed whenever a field takes a new value.
  void OnChange(const std::function<void()>& changed);
};
