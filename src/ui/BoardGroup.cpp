/*
 * Maps the optional building board of a rib-set design onto a group of form fields and back. Show
 * writes the design's board into the fields, or the default BuildingBoard when it has none. Fill
 * reads the fields into a design, and an unchecked UseBoard removes the board whatever the fields
 * hold. UseBoard enables or disables the five other fields through Enable, and OnChange lets the
 * dialog hear every edit. The positions live as one line of numbers, converted by PositionsOf and
 * PositionsText.
 */
#include "ui/BoardGroup.h"

#include "core/NumberText.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetKeys.h"
#include "ui/ExactNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace rs = velkori::ribset;

namespace {

// Section name passed with each key, so that conversion errors say where they come from.
constexpr const char* kBoard = "Helling";

// Converts each item ListItems yields through the Reader, so "10 90" gives {10, 90}. An item that
// does not read throws from ToNumber, and a line with no items throws the "no position" error.
std::vector<double> PositionsOf(const QLineEdit* edit, const std::string& fileName) {
  const rs::Reader in(fileName);
  std::vector<double> positions;
  for (const std::string& item : rs::ListItems(edit->text().toStdString()))
    positions.push_back(in.ToNumber(kBoard, "Positionen", item));
  if (positions.empty())
    throw rs::RibSetError(in.Where(kBoard, "Positionen") + " nennt keine Position.");
  return positions;
}

// Inverse of PositionsOf: writes each position in FileNumber's form, joined by single spaces, so
// an empty list shows an empty line.
QString PositionsText(const std::vector<double>& positions) {
  QStringList items;
  for (double p : positions)
    items << QString::fromStdString(velkori::FileNumber(p));
  return items.join(QLatin1Char(' '));
}

} // namespace

TBoardGroup::TBoardGroup(QWidget* parent) : QGroupBox(QStringLiteral("Helling"), parent) {
  setObjectName(QStringLiteral("BoardGroup"));
  UseBoard = new QCheckBox(QStringLiteral("Rippen mit Hellingfüßen"));
  UseBoard->setObjectName(QStringLiteral("UseBoard"));
  UseBoard->setToolTip(QStringLiteral(
      "Die Rippen stehen auf Füßen auf einer ebenen Helling: Schränkung und Zuspitzung stimmen "
      "ohne Unterlegen"));
  Side = new QComboBox;
  Side->setObjectName(QStringLiteral("BoardSide"));
  Side->addItems({QStringLiteral("unten"), QStringLiteral("oben")});
  Side->setToolTip(QStringLiteral("Die Seite der Rippen, die zur Helling zeigt"));
  Clearance = new TExactNumberBox("BoardClearance", QStringLiteral(" mm"));
  Clearance->setToolTip(QStringLiteral(
      "Abstand (mm) von der Helling zum tiefsten Punkt aller Rippenumrisse, damit weder Rippe "
      "noch Beplankung aufliegt"));
  Positions = new QLineEdit;
  Positions->setObjectName(QStringLiteral("TabPositions"));
  Positions->setPlaceholderText(QStringLiteral("10 90"));
  Positions->setToolTip(QStringLiteral("Mitten der Füße in % der örtlichen Tiefe, durch "
                                       "Leerzeichen getrennt"));
  TabWidth = new TExactNumberBox("TabWidth", QStringLiteral(" mm"));
  TabWidth->setToolTip(QStringLiteral("Breite eines Fußes (mm)"));
  Neck = new TExactNumberBox("TabNeck", QStringLiteral(" mm"));
  Neck->setToolTip(QStringLiteral("Breite (mm), auf die der Fuß an der Rippe eingeschnürt wird, "
                                  "damit er bündig abbricht; 0: keine Einschnürung"));

  // addRow with a text creates a QLabel for the field, which the static_cast below relies on.
  // UseBoard is added without text, has no label, and so is left out of the buddy loop.
  auto* form = new QFormLayout(this);
  form->addRow(UseBoard);
  form->addRow(QStringLiteral("Seite zur Helling:"), Side);
  form->addRow(QStringLiteral("Abstand:"), Clearance);
  form->addRow(QStringLiteral("Positionen (%):"), Positions);
  form->addRow(QStringLiteral("Fußbreite:"), TabWidth);
  form->addRow(QStringLiteral("Hals:"), Neck);
  for (QWidget* field : {static_cast<QWidget*>(Side), static_cast<QWidget*>(Clearance),
                         static_cast<QWidget*>(Positions), static_cast<QWidget*>(TabWidth),
                         static_cast<QWidget*>(Neck)})
    static_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
  connect(UseBoard, &QCheckBox::toggled, this, &TBoardGroup::Enable);
  // Starts from a design with no board: the check box is off, and the fields are disabled but hold
  // BuildingBoard's defaults.
  Show({});
}

void TBoardGroup::Enable(bool on) {
  for (QWidget* field : {static_cast<QWidget*>(Side), static_cast<QWidget*>(Clearance),
                         static_cast<QWidget*>(Positions), static_cast<QWidget*>(TabWidth),
                         static_cast<QWidget*>(Neck)})
    field->setEnabled(on);
}

void TBoardGroup::Fill(rs::RibSetDesign& design, const std::string& fileName) const {
  if (!UseBoard->isChecked()) {
    design.board.reset();
    return;
  }
  rs::BuildingBoard board;
  board.top = Side->currentIndex() == 1;
  board.clearance = Clearance->value();
  // The positions are read before design.board is assigned, so when they throw, the design keeps
  // its previous board.
  board.positions = PositionsOf(Positions, fileName);
  board.width = TabWidth->value();
  board.neck = Neck->value();
  design.board = board;
}

void TBoardGroup::Show(const rs::RibSetDesign& design) {
  // Switched off, the fields keep the defaults to start from.
  const rs::BuildingBoard board = design.board.value_or(rs::BuildingBoard{});
  UseBoard->setChecked(design.board.has_value());
  // Called directly because setChecked emits toggled only when the state changes, which would
  // otherwise leave the fields' enabled state stale.
  Enable(design.board.has_value());
  Side->setCurrentIndex(board.top ? 1 : 0);
  Clearance->setValue(board.clearance);
  Positions->setText(PositionsText(board.positions));
  TabWidth->setValue(board.width);
  Neck->setValue(board.neck);
}

TFieldNames TBoardGroup::Fields() const {
  // UseBoard has no entry. Each entry pairs the bracketed section and key, the field, and a
  // spaced-out label.
  return {{"[Helling] Seite", Side, "Helling Seite"},
          {"[Helling] Abstand", Clearance, "Helling Abstand"},
          {"[Helling] Positionen", Positions, "Helling Positionen"},
          {"[Helling] Breite", TabWidth, "Helling Fußbreite"},
          {"[Helling] Hals", Neck, "Helling Hals"}};
}

void TBoardGroup::OnChange(const std::function<void()>& changed) {
  connect(UseBoard, &QCheckBox::toggled, this, changed);
  connect(Side, &QComboBox::currentIndexChanged, this, changed);
  // The line reports only when editing finishes, not on each keystroke, while the spin boxes
  // report on every value change.
  connect(Positions, &QLineEdit::editingFinished, this, changed);
  for (QDoubleSpinBox* box : {Clearance, TabWidth, Neck})
    connect(box, &QDoubleSpinBox::valueChanged, this, changed);
}
