/*
 * Edits the planform part of a rib-set design: a combo box for the kind, a number for the
 * ellipse's straight line, and two text fields of station pairs for the table kind. Show copies a
 * design into the fields, and Fill reads them back, parsing the tables and raising on text that
 * does not read. Enable greys out whatever the chosen kind does not use, after Show and on each
 * change of kind. The combo's items and kKinds must stay in the same order, because the combo
 * index picks the kind.
 */
#include "ui/PlanformGroup.h"

#include "ribset/RibSetKeys.h"
#include "ui/ExactNumberBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace rs = velkori::ribset;

namespace {

// In the order of the choice's items.
const rs::PlanformKind kKinds[] = {rs::PlanformKind::Trapez, rs::PlanformKind::Elliptisch,
                                   rs::PlanformKind::Tabelle};

// Parses the field's pairs under section Rippensatz and the given key; a parse error carries
// fileName and key through the Reader made from fileName.
std::vector<rs::StationValue> PairsOf(const QLineEdit* edit, const std::string& key,
                                      const std::string& fileName) {
  return rs::ParseStationValues(rs::Reader(fileName), "Rippensatz", key,
                                edit->text().toStdString());
}

// An empty list leaves the field empty, so its placeholder shows.
QString TextOf(const std::vector<rs::StationValue>& pairs) {
  return pairs.empty() ? QString() : QString::fromStdString(rs::StationValuesText(pairs));
}

} // namespace

TPlanformGroup::TPlanformGroup(QWidget* parent) : QGroupBox(QStringLiteral("Grundriss"), parent) {
  setObjectName(QStringLiteral("PlanformGroup"));
  Kind = new QComboBox;
  Kind->setObjectName(QStringLiteral("PlanformKind"));
  Kind->addItems(
      {QStringLiteral("Trapez"), QStringLiteral("Elliptisch"), QStringLiteral("Tabelle")});
  Kind->setToolTip(QStringLiteral("Trapez: Nasen- und Endleiste gerade; elliptisch: die Tiefe "
                                  "folgt einer Ellipse bis zur Randtiefe; Tabelle: Tiefen an "
                                  "Stationen, dazwischen gerade"));
  StraightLine = new TExactNumberBox("StraightLine", QStringLiteral(" %"));
  StraightLine->setToolTip(QStringLiteral("Die Linie (in % der Tiefe), die in der Draufsicht "
                                          "gerade bleibt: 0 gerade Nasenleiste, 100 gerade "
                                          "Endleiste"));
  Chords = new QLineEdit;
  Chords->setObjectName(QStringLiteral("PlanformChords"));
  Chords->setPlaceholderText(QStringLiteral("0:200 300:180 600:120"));
  Chords->setToolTip(QStringLiteral("Paare Station:Tiefe in mm, die erste Station 0, die letzte "
                                    "die Spannweite; dazwischen verläuft die Tiefe gerade"));
  LeadingEdge = new QLineEdit;
  LeadingEdge->setObjectName(QStringLiteral("PlanformLeadingEdge"));
  LeadingEdge->setPlaceholderText(QStringLiteral("gerade von Wurzel bis Rand"));
  LeadingEdge->setToolTip(QStringLiteral("Paare Station:Versatz in mm, wie weit die Nasenleiste "
                                         "hinter der der Wurzel liegt; leer: gerade"));
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Form:"), Kind);
  form->addRow(QStringLiteral("Gerade Linie:"), StraightLine);
  form->addRow(QStringLiteral("Tiefen (mm):"), Chords);
  form->addRow(QStringLiteral("Nasenlinie (mm):"), LeadingEdge);
  for (QWidget* field : {static_cast<QWidget*>(Kind), static_cast<QWidget*>(StraightLine),
                         static_cast<QWidget*>(Chords), static_cast<QWidget*>(LeadingEdge)})
    static_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
  // Keeps the enabled fields in step with the kind whenever the builder or Show changes it.
  connect(Kind, &QComboBox::currentIndexChanged, this, &TPlanformGroup::Enable);
  // A default design puts in the starting values and, through Enable, the starting enabled states.
  Show({});
}

void TPlanformGroup::Enable() {
  // std::max turns an index of -1, an empty selection, into 0, the trapezoid, so kKinds is never
  // read before its start.
  const rs::PlanformKind kind = kKinds[std::max(Kind->currentIndex(), 0)];
  // Example: Tabelle disables the straight line and enables both tables, and Trapez disables all
  // three.
  StraightLine->setEnabled(kind == rs::PlanformKind::Elliptisch);
  Chords->setEnabled(kind == rs::PlanformKind::Tabelle);
  LeadingEdge->setEnabled(kind == rs::PlanformKind::Tabelle);
}

void TPlanformGroup::Fill(rs::RibSetDesign& design, const std::string& fileName) const {
  rs::Planform planform;
  planform.kind = kKinds[std::max(Kind->currentIndex(), 0)];
  // The straight line is stored for every kind, so switching away from the ellipse and back loses
  // nothing in the design.
  planform.straightLine = StraightLine->value();
  // Tables are parsed only for the table kind, so a table that does not read raises nothing under
  // another kind and is not written.
  if (planform.kind == rs::PlanformKind::Tabelle) {
    planform.chords = PairsOf(Chords, "Tiefen", fileName);
    // A blank leading edge leaves leadingEdge as a fresh Planform has it; the tooltip calls an
    // empty one straight.
    if (!LeadingEdge->text().trimmed().isEmpty())
      planform.leadingEdge = PairsOf(LeadingEdge, "Nasenlinie", fileName);
  }
  design.planform = planform;
}

void TPlanformGroup::Show(const rs::RibSetDesign& design) {
  const rs::Planform& planform = design.planform;
  // A kind that is not in kKinds leaves the combo at its current index.
  for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
    if (kKinds[i] == planform.kind)
      Kind->setCurrentIndex(i);
  StraightLine->setValue(planform.straightLine);
  Chords->setText(TextOf(planform.chords));
  LeadingEdge->setText(TextOf(planform.leadingEdge));
  // Called directly because setCurrentIndex to the index already shown emits no
  // currentIndexChanged.
  Enable();
}

// Each entry ties a file key to its widget and the name shown for it.
TFieldNames TPlanformGroup::Fields() const {
  return {{"[Rippensatz] Grundriss", Kind, "Grundriss"},
          {"[Rippensatz] GeradeLinie", StraightLine, "Gerade Linie"},
          {"[Rippensatz] Tiefen", Chords, "Tiefen"},
          {"[Rippensatz] Nasenlinie", LeadingEdge, "Nasenlinie"}};
}

// The text fields report on editingFinished, not on each keystroke, so a half-typed table is not
// parsed; the combo and the spin box report each new value.
void TPlanformGroup::OnChange(const std::function<void()>& changed) {
  connect(Kind, &QComboBox::currentIndexChanged, this, changed);
  connect(StraightLine, &QDoubleSpinBox::valueChanged, this, changed);
  for (QLineEdit* edit : {Chords, LeadingEdge})
    connect(edit, &QLineEdit::editingFinished, this, changed);
}
