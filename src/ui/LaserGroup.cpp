/*
 * Builds the laser group's fields, lays them out in a form with one accelerator per row, and moves
 * values between them and a LaserSettings in both directions. Settings reads every field into a
 * fresh LaserSettings, SetSettings writes one back, and OnChange connects a caller's callback to
 * every field's change signal. The constructor ends by showing a default LaserSettings, so the
 * fields start from its values rather than from the widgets' own.
 */
#include "ui/LaserGroup.h"

#include "ui/ExactNumberBox.h"
#include "ui/ShownText.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace rs = velkori::ribset;

namespace {

// Every millimetre field of the group is made here, so all of them share the " mm" suffix.
TExactNumberBox* Millimetres(const char* name) {
  return new TExactNumberBox(name, QStringLiteral(" mm"));
}

// Upper bound of the hole count box, whose lower bound is 0; a spin box clamps typed values to its
// range, and this one is wide enough that the clamp hardly ever applies.
constexpr int kMostTyped = 99999;

} // namespace

TLaserGroup::TLaserGroup(QWidget* parent) : QGroupBox(QStringLiteral("Laser"), parent) {
  setObjectName(QStringLiteral("LaserGroup"));
  // The ranges are the rib set's checks, which say what is wrong.
  Kerf = Millimetres("Kerf");
  auto* sheetWidth = Millimetres("SheetWidth");
  auto* sheetHeight = Millimetres("SheetHeight");
  sheetWidth->SetTextForZero(QStringLiteral("keine Tafel"));
  sheetHeight->SetTextForZero(QStringLiteral("keine Tafel"));
  // The locals keep the TExactNumberBox type that SetTextForZero needs; the members hold the same
  // boxes as plain QDoubleSpinBox.
  SheetWidth = sheetWidth;
  SheetHeight = sheetHeight;
  Gap = Millimetres("Gap");
  MayTurn = new QCheckBox(QStringLiteral("Teile d&ürfen um 180° gedreht werden"));
  MayTurn->setObjectName(QStringLiteral("MayTurn"));
  HoleCount = new QSpinBox;
  HoleCount->setObjectName(QStringLiteral("HoleCount"));
  HoleCount->setRange(0, kMostTyped);
  // Without keyboard tracking, valueChanged fires only when typing ends, not on each digit, so
  // OnChange's callback does not run for the 1 on the way to 12.
  HoleCount->setKeyboardTracking(false);
  Web = Millimetres("Web");

  // Letters the rest of the dialog leaves free: one accelerator each.
  auto* form = new QFormLayout(this);
  auto* sheet = new QHBoxLayout;
  // Both sheet boxes get stretch 1 so they share the row's width equally, with the × between them
  // at its natural width.
  sheet->addWidget(SheetWidth, 1);
  sheet->addWidget(new QLabel(QStringLiteral("×")));
  sheet->addWidget(SheetHeight, 1);
  form->addRow(QStringLiteral("Schnitt&breite:"), Kerf);
  form->addRow(QStringLiteral("Tafelma&ße (B × H):"), sheet);
  form->addRow(QStringLiteral("Abstand &zwischen Teilen:"), Gap);
  form->addRow(MayTurn);
  form->addRow(QStringLiteral("Erleichterungslöcher &je Rippe:"), HoleCount);
  form->addRow(QStringLiteral("&Verbleibender Steg:"), Web);
  // This row's field is a layout, not a widget, so its label's buddy is set by hand to the width
  // box, and the accelerator jumps there.
  static_cast<QLabel*>(form->labelForField(sheet))->setBuddy(SheetWidth);
  Kerf->setToolTip(QStringLiteral("Breite der Schnittfuge des Lasers, in mm; die Teile werden "
                                  "um die Hälfte größer geschnitten"));
  SheetWidth->setToolTip(QStringLiteral("Breite der Holztafel, in mm; 0: ohne Tafeln, "
                                        "jede Rippe für sich"));
  SheetHeight->setToolTip(QStringLiteral("Höhe der Holztafel, in mm"));
  Gap->setToolTip(QStringLiteral("Abstand zwischen zwei Teilen und zum Tafelrand, in mm"));
  MayTurn->setToolTip(
      QStringLiteral("Teile dürfen auf der Tafel um 180° gedreht liegen, damit mehr passen"));
  HoleCount->setToolTip(QStringLiteral("So viele Erleichterungslöcher je Rippe, wo sie passen"));
  Web->setToolTip(QStringLiteral("Holz, das zwischen einem Loch und jedem Schnitt bleibt, in mm"));
  // Each single-widget row's label gets its field as buddy, so its accelerator letter focuses that
  // field.
  for (QWidget* field : {static_cast<QWidget*>(Kerf), static_cast<QWidget*>(Gap),
                         static_cast<QWidget*>(HoleCount), static_cast<QWidget*>(Web)})
    static_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
  // Shows a default-constructed LaserSettings, so the fields open with its defaults.
  SetSettings({});
}

// Reads each field once into a new LaserSettings; nothing is checked here, so any value in a box's
// range passes on to the rib set's checks.
rs::LaserSettings TLaserGroup::Settings() const {
  rs::LaserSettings laser;
  laser.kerf = Kerf->value();
  laser.sheetWidth = SheetWidth->value();
  laser.sheetHeight = SheetHeight->value();
  laser.gap = Gap->value();
  laser.mayTurn = MayTurn->isChecked();
  laser.holes.count = HoleCount->value();
  laser.holes.web = Web->value();
  return laser;
}

// Each setValue may emit a change signal, so a callback set by OnChange can run up to once per
// field whose value actually changes.
void TLaserGroup::SetSettings(const rs::LaserSettings& laser) {
  Kerf->setValue(laser.kerf);
  SheetWidth->setValue(laser.sheetWidth);
  SheetHeight->setValue(laser.sheetHeight);
  Gap->setValue(laser.gap);
  MayTurn->setChecked(laser.mayTurn);
  HoleCount->setValue(laser.holes.count);
  Web->setValue(laser.holes.web);
}

// Connects without replacing: calling this twice makes changed run twice per change. Each
// connection has this group as context, so it ends when the group is destroyed.
void TLaserGroup::OnChange(const std::function<void()>& changed) {
  for (QDoubleSpinBox* box : {Kerf, SheetWidth, SheetHeight, Gap, Web})
    connect(box, &QDoubleSpinBox::valueChanged, this, changed);
  connect(HoleCount, &QSpinBox::valueChanged, this, changed);
  connect(MayTurn, &QCheckBox::toggled, this, changed);
}
