/*
 * Builds the panels table, one row per outer panel with a widget in each cell, and converts
 * between the rows and a RibSetDesign's panels. Show rebuilds the rows from a design through
 * AddRow; Fill reads them back through PanelOfRow, parsing text cells as the file reader would, so
 * a typed error names the file, the section and the key. Row i stands for section Feld(i+2), and
 * NameRows renumbers the headers after each insert or removal. Cell edits reach the caller through
 * Changed, which calls the function given to OnChange, and Enable disables the cells that the
 * row's choices do not use.
 */
#include "ui/PanelGroup.h"

#include "ribset/Planform.h"
#include "ribset/RibSetKeys.h"
#include "ui/ExactNumberBox.h"
#include "ui/ShownText.h"
#include "ui/TableCells.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rs = velkori::ribset;
using namespace velkori::ui;

namespace {

// Per column: the key written into the section, the header (a newline splits it into two lines)
// and the tooltip.
struct ColumnText {
  const char* key; // the [FeldN] key
  const char* header;
  const char* tip;
};

// In the order of TPanelGroup::Column.
const ColumnText kTexts[] = {
    {"Spannweite", "Spannweite\n(mm)", "Spannweite dieses Feldes, in mm"},
    {"Randtiefe", "Randtiefe\n(mm)", "Profiltiefe am äußeren Ende dieses Feldes, in mm"},
    {"Randprofil", "Randprofil", "Profil am äußeren Ende dieses Feldes; leer: wie das Feld davor"},
    {"Pfeilung", "Pfeilung\n(mm)",
     "Wie weit die Nasenleiste am Rand dieses Feldes hinter der an seiner Wurzel liegt, in mm"},
    {"Schraenkung", "Schränkung\n(Grad)",
     "Verdrehung am Rand dieses Feldes gegen die Flügelwurzel, in Grad; leer: wie am Feld "
     "davor"},
    {"VForm", "V-Form\n(Grad)", "Knickwinkel zum Feld davor, in Grad"},
    {"Rippen", "Rippen", "Anzahl der Rippen dieses Feldes, die Knickrippe mitgezählt"},
    {"Stationen", "Stationen\n(mm)",
     "Stattdessen die Lage jeder Rippe ab der Wurzel dieses Feldes, in mm (0 bis Spannweite)"},
    {"Knickrippe", "Knickrippe",
     "Geneigt: die Rippe am Knick steht in der Winkelhalbierenden und wird höher; senkrecht: "
     "rechtwinklig zum inneren Feld"},
    {"Grundriss", "Grundriss",
     "Trapez: Nasen- und Endleiste gerade; elliptisch: die Tiefe folgt einer Ellipse bis zur "
     "Randtiefe; Tabelle: Tiefen an Stationen"},
    {"GeradeLinie", "Gerade Linie\n(%)",
     "Elliptisch: die Linie (in % der Tiefe), die gerade bleibt: 0 Nasenleiste, 100 Endleiste"},
    {"Tiefen", "Tiefen\n(mm)",
     "Tabelle: Paare Station:Tiefe in mm ab der Wurzel dieses Feldes, z. B. „0:150 300:120“"},
    {"Nasenlinie", "Nasenlinie\n(mm)",
     "Tabelle: Paare Station:Versatz der Nasenleiste in mm; leer: gerade"},
};
// Keeps the text table and the Column enum the same length; an added column does not compile until
// its texts exist.
static_assert(std::size(kTexts) == TPanelGroup::kColumns);

// Combo box index to planform kind, in the order of the planform column's items; AddRow, Enable
// and PanelOfRow map through it.
const rs::PlanformKind kKinds[] = {rs::PlanformKind::Trapez, rs::PlanformKind::Elliptisch,
                                   rs::PlanformKind::Tabelle};

// Row 0 is Feld2, since the first panel lives in the dialog's own fields; for example row 1 gives
// "Feld3".
std::string Section(int row) {
  return "Feld" + std::to_string(row + 2);
}

// An empty list gives an empty cell without calling StationValuesText.
QString PairsText(const std::vector<rs::StationValue>& pairs) {
  return pairs.empty() ? QString() : QString::fromStdString(rs::StationValuesText(pairs));
}

// Parses the cell's text with a reader made for fileName under this row's section and key, so a
// parse error is reported as though it were in the file.
std::vector<rs::StationValue> Pairs(const QLineEdit* edit, int row, const char* key,
                                    const std::string& fileName) {
  return rs::ParseStationValues(rs::Reader(fileName), Section(row), key,
                                edit->text().toStdString());
}

} // namespace

TPanelGroup::TPanelGroup(QWidget* parent) : QGroupBox(QStringLiteral("Felder"), parent) {
  setObjectName(QStringLiteral("PanelTableGroup"));
  Table = new QTableWidget(0, kColumns);
  Table->setObjectName(QStringLiteral("Panels"));
  std::vector<std::pair<QString, QString>> headers;
  for (const ColumnText& column : kTexts)
    headers.emplace_back(QString::fromUtf8(column.header), QString::fromUtf8(column.tip));
  SetHeaders(Table, headers);
  Table->setToolTip(QStringLiteral("Die Felder außerhalb des ersten, von innen nach außen; das "
                                   "erste Feld beschreiben die Felder links"));
  // Number cells share one width; text cells fit a sample pair list, and the profile cell gets a
  // wider margin since it also holds the "..." button.
  const int number = NumberCellWidth(Table);
  const int text = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0:150 300:120")) + 12;
  const int profile = QFontMetrics(font()).horizontalAdvance(QStringLiteral("naca2412.dat")) + 40;
  // Widths in Column order; the zeros fall on washout, ribs, break rib and planform.
  FitColumns(Table,
             {number, number, profile, number, 0, number, 0, text, 0, 0, number, text, text});
  const TRowButtons buttons = RowButtons(QStringLiteral("Feld hinzufügen"), "AddPanel",
                                         QStringLiteral("Feld entfernen"), "RemovePanel");
  Add = buttons.add;
  Remove = buttons.remove;
  Add->setToolTip(QStringLiteral("Ein weiteres Feld außen anfügen, wie das letzte"));
  Remove->setToolTip(QStringLiteral("Das gewählte Feld entfernen, sonst das äußerste"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table, 1);
  layout->addLayout(buttons.row);
  // Defaults are 300 mm span, 100 mm chord and 3 ribs; with rows present, a last row of 120 mm and
  // 5 ribs gives a new row of 120 mm and 5 ribs; on an empty table the chord comes from the
  // inner-tip callback if one is set.
  connect(Add, &QPushButton::clicked, this, [this] {
    // A new panel continues the last: its tip chord and rib count again.
    rs::OuterPanel panel;
    panel.span = 300;
    panel.tipChord = 100;
    panel.ribCount = 3;
    const int rows = Table->rowCount();
    if (rows > 0) {
      panel.tipChord = NumberCell(Table, rows - 1, kTipChord)->value();
      panel.ribCount = CountCell(Table, rows - 1, kRibs)->value();
    } else if (innerTip_) {
      panel.tipChord = innerTip_();
    }
    AddRow(panel);
    Changed();
  });
  // RowToRemove gives a negative row when there is nothing to remove; renumbering and Changed run
  // in either case.
  connect(Remove, &QPushButton::clicked, this, [this] {
    const int row = RowToRemove(Table);
    if (row >= 0)
      Table->removeRow(row);
    NameRows();
    Changed();
  });
}

// Every cell's edit funnels here; without an OnChange callback nothing happens.
void TPanelGroup::Changed() const {
  if (changed_)
    changed_();
}

void TPanelGroup::AddNumberCell(int row, int column, double value) {
  // Blank name and suffix, since the column header carries the unit.
  auto* box = new TExactNumberBox("", QString());
  box->setValue(value);
  PutCell(Table, row, column, box);
  connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
}

void TPanelGroup::AddTextCell(int row, int column, const QString& text,
                              const QString& placeholder) {
  auto* edit = new QLineEdit(text);
  edit->setPlaceholderText(placeholder);
  PutCell(Table, row, column, edit);
  // Text cells report on editingFinished, not on each key, and re-run Enable because the stations
  // text decides whether the rib count can be typed.
  connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
    // The row is looked up when the edit finishes, since removing a row above moves this cell.
    Enable(RowOf(Table, edit));
    Changed();
  });
}

void TPanelGroup::AddProfileCell(int row, const std::string& profile) {
  auto* cell = new QWidget;
  auto* edit = new QLineEdit;
  velkori::ShowBytes(edit, profile);
  edit->setPlaceholderText(QStringLiteral("wie davor"));
  edit->setToolTip(QString::fromUtf8(kTexts[kTipProfile].tip));
  auto* browse = new QPushButton(QStringLiteral("..."));
  // Not auto-default, so Enter while this button has focus still goes to the dialog's default
  // button.
  browse->setAutoDefault(false);
  browse->setToolTip(QStringLiteral("Profildatei wählen"));
  // The button is only as wide as its dots plus 16 pixels, leaving the rest of the cell to the
  // edit.
  browse->setMaximumWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
  auto* line = new QHBoxLayout(cell);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  line->addWidget(edit, 1);
  line->addWidget(browse);
  PutCell(Table, row, kTipProfile, cell);
  // A profile edit only reports a change; it has no bearing on Enable.
  connect(edit, &QLineEdit::editingFinished, this, [this] { Changed(); });
  // The edit is passed along so the browse callback can put the chosen file into this very cell.
  connect(browse, &QPushButton::clicked, this, [this, edit] {
    if (browse_)
      browse_(edit);
  });
}

void TPanelGroup::AddChoiceCell(int row, int column, const QStringList& items, int chosen) {
  auto* choice = new QComboBox;
  choice->addItems(items);
  choice->setCurrentIndex(chosen);
  PutCell(Table, row, column, choice);
  // A choice changes which cells the row uses, so Enable runs again before the change is reported.
  connect(choice, &QComboBox::currentIndexChanged, this, [this, choice] {
    Enable(RowOf(Table, choice));
    Changed();
  });
}

// Appends a row: NameRows runs first so the new row has its header, and Enable runs last, once
// every cell it reads exists.
void TPanelGroup::AddRow(const rs::OuterPanel& panel) {
  const int row = Table->rowCount();
  Table->insertRow(row);
  NameRows();
  AddNumberCell(row, kSpan, panel.span);
  AddNumberCell(row, kTipChord, panel.tipChord);
  AddProfileCell(row, panel.tipProfile);
  AddNumberCell(row, kSweep, panel.sweep);
  // A panel without its own washout gets an empty cell, which shows the placeholder "wie davor".
  AddTextCell(row, kWashout, panel.hasWashout ? NumberText(panel.washout) : QString(),
              QStringLiteral("wie davor"));
  AddNumberCell(row, kDihedral, panel.dihedral);
  auto* ribs = new QSpinBox;
  ribs->setRange(0, 99999); // beyond the checks, so that they speak
  ribs->setKeyboardTracking(false);
  ribs->setValue(panel.ribCount);
  PutCell(Table, row, kRibs, ribs);
  connect(ribs, &QSpinBox::valueChanged, this, [this] { Changed(); });
  AddTextCell(row, kStations, NumberListText(panel.stations), QString());
  AddChoiceCell(row, kBreakRib, {QStringLiteral("geneigt"), QStringLiteral("senkrecht")},
                panel.squareBreak ? 1 : 0);
  // Finds the kind's index in kKinds; a kind not listed falls back to 0, Trapez.
  int kind = 0;
  for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
    if (kKinds[i] == panel.planform.kind)
      kind = i;
  AddChoiceCell(row, kPlanform,
                {QStringLiteral("Trapez"), QStringLiteral("Elliptisch"), QStringLiteral("Tabelle")},
                kind);
  AddNumberCell(row, kStraightLine, panel.planform.straightLine);
  AddTextCell(row, kChords, PairsText(panel.planform.chords), QString());
  AddTextCell(row, kLeadingEdge, PairsText(panel.planform.leadingEdge), QString());
  Enable(row);
}

// Header items are replaced on each call, numbered from 2 like Section.
void TPanelGroup::NameRows() {
  // Each row by its section: the outer ones move in when one is removed.
  for (int row = 0; row < Table->rowCount(); ++row)
    Table->setVerticalHeaderItem(row, new QTableWidgetItem(QStringLiteral("Feld %1").arg(row + 2)));
}

void TPanelGroup::Enable(int row) {
  // A row index outside the table does nothing.
  if (row < 0 || row >= Table->rowCount())
    return;
  // Only what the row's choices use can be typed into.
  CountCell(Table, row, kRibs)
      ->setEnabled(TextCell(Table, row, kStations)->text().trimmed().isEmpty());
  // A combo box with no current item gives -1, which is clamped to 0 so kKinds is never read out
  // of range; straight line is for Elliptisch, chords and leading edge for Tabelle.
  const rs::PlanformKind kind =
      kKinds[std::max(ChoiceCell(Table, row, kPlanform)->currentIndex(), 0)];
  NumberCell(Table, row, kStraightLine)->setEnabled(kind == rs::PlanformKind::Elliptisch);
  TextCell(Table, row, kChords)->setEnabled(kind == rs::PlanformKind::Tabelle);
  TextCell(Table, row, kLeadingEdge)->setEnabled(kind == rs::PlanformKind::Tabelle);
}

// Number cells are taken as they stand; text cells are parsed under this row's section and raise
// on text that does not read.
rs::OuterPanel TPanelGroup::PanelOfRow(int row, const std::string& fileName) const {
  const std::string section = Section(row);
  rs::OuterPanel panel;
  panel.span = NumberCell(Table, row, kSpan)->value();
  panel.tipChord = NumberCell(Table, row, kTipChord)->value();
  panel.tipProfile = velkori::BytesOf(TextCell(Table, row, kTipProfile));
  // Trims leading and trailing spaces. For an all-space name, find_first_not_of gives npos and
  // erase(0, npos) empties it; find_last_not_of then gives npos, npos + 1 wraps to 0, and the
  // second erase does nothing.
  panel.tipProfile.erase(0, panel.tipProfile.find_first_not_of(' '));
  panel.tipProfile.erase(panel.tipProfile.find_last_not_of(' ') + 1);
  panel.sweep = NumberCell(Table, row, kSweep)->value();
  // The optional keeps "no washout of its own" apart from 0 degrees; without a value, washout is
  // stored as 0 with hasWashout false.
  const auto washout =
      OptionalNumber(TextCell(Table, row, kWashout), section, "Schraenkung", fileName);
  panel.hasWashout = washout.has_value();
  panel.washout = washout.value_or(0);
  panel.dihedral = NumberCell(Table, row, kDihedral)->value();
  panel.ribCount = CountCell(Table, row, kRibs)->value();
  panel.stations = NumberList(TextCell(Table, row, kStations), section, "Stationen", fileName);
  // Index 1 is "senkrecht".
  panel.squareBreak = ChoiceCell(Table, row, kBreakRib)->currentIndex() == 1;
  rs::Planform& planform = panel.planform;
  planform.kind = kKinds[std::max(ChoiceCell(Table, row, kPlanform)->currentIndex(), 0)];
  planform.straightLine = NumberCell(Table, row, kStraightLine)->value();
  // Chords and leading edge are parsed only for Tabelle, so leftover text in the disabled cells of
  // other kinds raises nothing; an empty leading edge keeps the panel's default.
  if (planform.kind == rs::PlanformKind::Tabelle) {
    planform.chords = Pairs(TextCell(Table, row, kChords), row, "Tiefen", fileName);
    if (!TextCell(Table, row, kLeadingEdge)->text().trimmed().isEmpty())
      planform.leadingEdge = Pairs(TextCell(Table, row, kLeadingEdge), row, "Nasenlinie", fileName);
  }
  return panel;
}

// Clears first so that the design holds only the table's rows, in table order.
void TPanelGroup::Fill(rs::RibSetDesign& design, const std::string& fileName) const {
  design.panels.clear();
  for (int row = 0; row < Table->rowCount(); ++row)
    design.panels.push_back(PanelOfRow(row, fileName));
}

// setRowCount(0) deletes every row together with its cell widgets before the design's panels are
// added in order.
void TPanelGroup::Show(const rs::RibSetDesign& design) {
  Table->setRowCount(0);
  for (const rs::OuterPanel& panel : design.panels)
    AddRow(panel);
}

// One entry per cell, row by row: row 0, column kSpan gives "[Feld2] Spannweite", its number box
// and "Feld 2 Spannweite", the label being the header's first line.
TFieldNames TPanelGroup::Fields() const {
  TFieldNames fields;
  for (int row = 0; row < Table->rowCount(); ++row)
    for (int c = 0; c < kColumns; ++c) {
      QWidget* cell = Table->cellWidget(row, c);
      // The profile cell is a container widget; its line edit is the field to mark.
      if (c == kTipProfile)
        cell = TextCell(Table, row, c);
      std::string label = kTexts[c].header;
      label = label.substr(0, label.find('\n'));
      fields.push_back({"[" + Section(row) + "] " + kTexts[c].key, cell,
                        "Feld " + std::to_string(row + 2) + " " + label});
    }
  return fields;
}

// Replaces any earlier callback; cells call Changed, so a callback set later also applies to rows
// that already exist.
void TPanelGroup::OnChange(const std::function<void()>& changed) {
  changed_ = changed;
}

// The tooltip is rebuilt from the column's meaning each time, so earlier info never piles up, and
// empty info restores the plain meaning.
void TPanelGroup::ShowProfileInfo(int row, const QString& info) {
  const QString meaning = QString::fromUtf8(kTexts[kTipProfile].tip);
  TextCell(Table, row, kTipProfile)
      ->setToolTip(info.isEmpty() ? meaning : meaning + QStringLiteral("\n\n") + info);
}

// Read only when Add runs on an empty table.
void TPanelGroup::OnInnerTip(const std::function<double()>& innerTip) {
  innerTip_ = innerTip;
}

// Stored, not connected: the "..." buttons call it when clicked, so it can be set before or after
// rows exist.
void TPanelGroup::OnBrowse(const std::function<void(QLineEdit*)>& browse) {
  browse_ = browse;
}
