/*
 * Edits how a rib set is planked and capped, the tail's least thickness and how many copies of
 * each part are cut. Show puts a design's values into the six fields, Fill reads them back and
 * parses each side's planked stretches, and OnChange reports every new value. Fields names the
 * set-file key of each widget. An empty stretch field stands for planking over the whole chord and
 * is kept in the design as an empty optional.
 */
#include "ui/PlankingGroup.h"

#include "ribset/Planking.h"
#include "ribset/RibSetKeys.h"
#include "ui/ExactNumberBox.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace rs = velkori::ribset;

namespace {

// The ceiling lies beyond what the rib set accepts, so a count that is too large reaches the set's
// check and its message instead of being clamped by the spin box.
constexpr int kMostCopies = 99999; // beyond the check, so that it speaks

rs::Stretches StretchesOf(const QLineEdit* edit, const std::string& key,
                          const std::string& fileName) {
  // Trimmed first, so a field of only spaces counts as empty.
  const std::string text = edit->text().trimmed().toStdString();
  if (text.empty())
    return std::nullopt; // planked over the whole chord
  // Any other text is parsed as stretches; an error names fileName and key through the Reader.
  return rs::ParseStretches(rs::Reader(fileName), "Rippensatz", key, text);
}

// An empty optional shows as an empty field, so Show followed by Fill gives the same value back.
QString TextOf(const rs::Stretches& stretches) {
  return stretches ? QString::fromStdString(rs::StretchesText(*stretches)) : QString();
}

} // namespace

TPlankingGroup::TPlankingGroup(QWidget* parent) : QGroupBox(QStringLiteral("Beplankung"), parent) {
  setObjectName(QStringLiteral("PlankingGroup"));
  PlankedTop = new QLineEdit;
  PlankedTop->setObjectName(QStringLiteral("PlankedTop"));
  PlankedBottom = new QLineEdit;
  PlankedBottom->setObjectName(QStringLiteral("PlankedBottom"));
  for (QLineEdit* edit : {PlankedTop, PlankedBottom}) {
    edit->setPlaceholderText(QStringLiteral("ganze Tiefe"));
    edit->setToolTip(QStringLiteral(
        "Beplankte Strecken dieser Seite, durch Leerzeichen getrennt, je Anfang-Ende in % der "
        "örtlichen Tiefe oder ein Holm (etwa „0-Holm1 85-100“: Nasenkasten bis hinter Holm 1 "
        "und Beplankung an der Endleiste); leer: über die ganze Tiefe beplankt"));
  }
  CapTop = new TExactNumberBox("CapTop", QStringLiteral(" mm"));
  CapBottom = new TExactNumberBox("CapBottom", QStringLiteral(" mm"));
  for (QDoubleSpinBox* box : {CapTop, CapBottom})
    box->setToolTip(QStringLiteral("Dicke der Aufleimer (mm) auf den nicht beplankten Strecken "
                                   "dieser Seite; 0: die Rippe behält dort ihren Umriss"));
  MinTailThickness = new TExactNumberBox("MinTailThickness", QStringLiteral(" mm"));
  MinTailThickness->setToolTip(QStringLiteral(
      "Die Rippe wird gerade abgeschnitten, wo ihr Schnitt dünner als dieser Wert (mm) wird; "
      "0: das Ende läuft aus wie gezeichnet"));
  Copies = new QSpinBox;
  Copies->setObjectName(QStringLiteral("Copies"));
  Copies->setRange(0, kMostCopies);
  // Without keyboard tracking, valueChanged fires once the typing is committed, not for each
  // digit, so 123 typed does not also report 1 and 12.
  Copies->setKeyboardTracking(false);
  Copies->setToolTip(QStringLiteral("So oft wird jedes Teil geschachtelt und geschnitten "
                                    "(2 für linke und rechte Fläche); gedruckt wird es einmal"));

  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Beplankt oben (%):"), PlankedTop);
  form->addRow(QStringLiteral("Beplankt unten (%):"), PlankedBottom);
  form->addRow(QStringLiteral("Aufleimer oben:"), CapTop);
  form->addRow(QStringLiteral("Aufleimer unten:"), CapBottom);
  form->addRow(QStringLiteral("Endleiste Mindestdicke:"), MinTailThickness);
  form->addRow(QStringLiteral("Anzahl je Teil:"), Copies);
  for (QWidget* field : {static_cast<QWidget*>(PlankedTop), static_cast<QWidget*>(PlankedBottom),
                         static_cast<QWidget*>(CapTop), static_cast<QWidget*>(CapBottom),
                         static_cast<QWidget*>(MinTailThickness), static_cast<QWidget*>(Copies)})
    static_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
  // A default design gives the starting values: empty stretches, and the design's default caps,
  // thickness and copies.
  Show({});
}

void TPlankingGroup::Fill(rs::RibSetDesign& design, const std::string& fileName) const {
  // Each side is parsed on its own; an error in the top's text is raised before the bottom is
  // read.
  design.plankedTop = StretchesOf(PlankedTop, "BeplanktOben", fileName);
  design.plankedBottom = StretchesOf(PlankedBottom, "BeplanktUnten", fileName);
  design.capTop = CapTop->value();
  design.capBottom = CapBottom->value();
  design.minTailThickness = MinTailThickness->value();
  // Copies lies between 0 and kMostCopies, the spin box's range.
  design.copies = Copies->value();
}

void TPlankingGroup::Show(const rs::RibSetDesign& design) {
  PlankedTop->setText(TextOf(design.plankedTop));
  PlankedBottom->setText(TextOf(design.plankedBottom));
  CapTop->setValue(design.capTop);
  CapBottom->setValue(design.capBottom);
  MinTailThickness->setValue(design.minTailThickness);
  Copies->setValue(design.copies);
}

// The tail's thickness is stored under [Endleiste], the other fields under [Rippensatz].
TFieldNames TPlankingGroup::Fields() const {
  return {{"[Rippensatz] BeplanktOben", PlankedTop, "Beplankt oben"},
          {"[Rippensatz] BeplanktUnten", PlankedBottom, "Beplankt unten"},
          {"[Rippensatz] AufleimerOben", CapTop, "Aufleimer oben"},
          {"[Rippensatz] AufleimerUnten", CapBottom, "Aufleimer unten"},
          {"[Endleiste] Mindestdicke", MinTailThickness, "Endleiste Mindestdicke"},
          {"[Rippensatz] Anzahl", Copies, "Anzahl je Teil"}};
}

// Stretch fields report when editing finishes; the number boxes report each committed value.
void TPlankingGroup::OnChange(const std::function<void()>& changed) {
  for (QLineEdit* edit : {PlankedTop, PlankedBottom})
    connect(edit, &QLineEdit::editingFinished, this, changed);
  for (QDoubleSpinBox* box : {CapTop, CapBottom, MinTailThickness})
    connect(box, &QDoubleSpinBox::valueChanged, this, changed);
  connect(Copies, &QSpinBox::valueChanged, this, changed);
}
