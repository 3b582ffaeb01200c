#pragma once
// The rib-set dialog's table of the panels outside the first ([Feld2],
// [Feld3], ...): one row a panel, added and removed by buttons. The first
// panel is the dialog's own fields.
#include "ribset/RibSetFile.h"
#include "ui/FieldName.h"

#include <QGroupBox>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

class TPanelGroup : public QGroupBox {
public:
  explicit TPanelGroup(QWidget* parent = nullptr);

  enum Column {
    kSpan,
    kTipChord,
    kTipProfile,
    kSweep,
    kWashout,
    kDihedral,
    kRibs,
    kStations,
    kBreakRib,
    kPlanform,
    kStraightLine,
    kChords,
    kLeadingEdge,
    kColumns
  };

  QTableWidget* Table;
  QPushButton* Add;
  QPushButton* Remove;

  // Puts the rows into design.panels; a text cell that does not read raises
  // RibSetError naming fileName, the panel's section and the key.
  void Fill(velkori::ribset::RibSetDesign& design, const std::string& fileName) const;
  void Show(const velkori::ribset::RibSetDesign& design);
  TFieldNames Fields() const;

  void OnChange(const std::function<void()>& changed);
  // What "..." beside a tip profile does with its edit.
  void OnBrowse(const std::function<void(QLineEdit*)>& browse);
  // What the reader found in the row's tip profile (or why it refused it),
  // under the field's meaning in its tooltip.
  void ShowProfileInfo(int row, const QString& info);
  // The first panel's tip chord, where a first further panel starts.
  void OnInnerTip(const std::function<double()>& innerTip);

private:
  void AddRow(const velkori::ribset::OuterPanel& panel);
  void AddNumberCell(int row, int column, double value);
  void AddTextCell(int row, int column, const QString& text, const QString& placeholder);
  void AddProfileCell(int row, const std::string& profile);
  void AddChoiceCell(int row, int column, const QStringList& items, int chosen);
  void Enable(int row);
  void NameRows();
  velkori::ribset::OuterPanel PanelOfRow(int row, const std::string& fileName) const;
  void Changed() const;

  std::function<void()> changed_;
  std::function<void(QLineEdit*)> browse_;
  std::function<double()> innerTip_;
};
