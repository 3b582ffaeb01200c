#include "ui/LaserGroup.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace rs = velkori::ribset;

namespace {

QDoubleSpinBox* Millimetres(const char* name, double low, double high) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setDecimals(2);
  box->setRange(low, high);
  box->setSuffix(QStringLiteral(" mm"));
  box->setKeyboardTracking(false);
  return box;
}

} // namespace

TLaserGroup::TLaserGroup(QWidget* parent) : QGroupBox(QStringLiteral("Laser"), parent) {
  setObjectName(QStringLiteral("LaserGroup"));
  Kerf = Millimetres("Kerf", 0, rs::kMaxKerf);
  SheetWidth = Millimetres("SheetWidth", 0, 100000);
  SheetHeight = Millimetres("SheetHeight", 0, 100000);
  SheetWidth->setSpecialValueText(QStringLiteral("keine Tafel"));
  SheetHeight->setSpecialValueText(QStringLiteral("keine Tafel"));
  Gap = Millimetres("Gap", 0, 1000);
  MayTurn = new QCheckBox(QStringLiteral("Teile d&ürfen um 180° gedreht werden"));
  MayTurn->setObjectName(QStringLiteral("MayTurn"));
  HoleCount = new QSpinBox;
  HoleCount->setObjectName(QStringLiteral("HoleCount"));
  HoleCount->setRange(0, rs::kMaxHolesPerRib);
  HoleCount->setKeyboardTracking(false);
  Web = Millimetres("Web", rs::kLeastWeb, 1000);
  Report = new QLabel;
  Report->setObjectName(QStringLiteral("LaserReport"));
  Report->setWordWrap(true);
  Report->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Letters the rest of the dialog leaves free: one accelerator each.
  auto* form = new QFormLayout(this);
  auto* sheet = new QHBoxLayout;
  sheet->addWidget(SheetWidth, 1);
  sheet->addWidget(new QLabel(QStringLiteral("×")));
  sheet->addWidget(SheetHeight, 1);
  form->addRow(QStringLiteral("Schnitt&breite:"), Kerf);
  form->addRow(QStringLiteral("Tafelma&ße (B × H):"), sheet);
  form->addRow(QStringLiteral("Abstand &zwischen Teilen:"), Gap);
  form->addRow(MayTurn);
  form->addRow(QStringLiteral("Erleichterungslöcher &je Rippe:"), HoleCount);
  form->addRow(QStringLiteral("&Verbleibender Steg:"), Web);
  form->addRow(Report);
  static_cast<QLabel*>(form->labelForField(sheet))->setBuddy(SheetWidth);
  for (QWidget* field : {static_cast<QWidget*>(Kerf), static_cast<QWidget*>(Gap),
                         static_cast<QWidget*>(HoleCount), static_cast<QWidget*>(Web)})
    static_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
  SetSettings({});
}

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

void TLaserGroup::SetSettings(const rs::LaserSettings& laser) {
  Kerf->setValue(laser.kerf);
  SheetWidth->setValue(laser.sheetWidth);
  SheetHeight->setValue(laser.sheetHeight);
  Gap->setValue(laser.gap);
  MayTurn->setChecked(laser.mayTurn);
  HoleCount->setValue(laser.holes.count);
  Web->setValue(laser.holes.web);
}

void TLaserGroup::ShowReport(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines)
    shown << QString::fromStdString(line);
  Report->setText(shown.join(QLatin1Char('\n')));
}

void TLaserGroup::OnChange(const std::function<void()>& changed) {
  for (QDoubleSpinBox* box : {Kerf, SheetWidth, SheetHeight, Gap, Web})
    connect(box, &QDoubleSpinBox::valueChanged, this, changed);
  connect(HoleCount, &QSpinBox::valueChanged, this, changed);
  connect(MayTurn, &QCheckBox::toggled, this, changed);
}
