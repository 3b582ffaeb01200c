/*
 * Builds the web table group and converts between its rows and a RibSetDesign. Show clears the
 * table and adds one row per web. Fill reads every row back in table order and numbers the webs by
 * position. Fields maps each cell to its [StegN] key and a shown name. Every edit in the group
 * calls Changed, which forwards to the single callback set by OnChange. kTexts supplies the keys,
 * headers and tooltips in column order.
 */
#include "ui/WebGroup.h"

#include "ui/ExactNumberBox.h"
#include "ui/TableCells.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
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

// One entry per column: the file key, the header (a line break separates name from unit), and the
// tooltip.
struct ColumnText {
  const char* key; // the [StegN] key
  const char* header;
  const char* tip;
};

// In the order of TWebGroup::Column.
const ColumnText kTexts[] = {
    {"Holme", "Holm oben", "Nummer des oberen Holms, an dem der Steg sitzt"},
    {"Holme", "Holm unten", "Nummer des unteren Holms, an dem der Steg sitzt"},
    {"Seite", "Seite", "An welcher Fläche der Holme der Steg sitzt: vorn oder hinten"},
    {"Dicke", "Dicke\n(mm)", "Dicke des Stegmaterials, in mm"},
    {"Von", "Von\n(mm ab Wurzel)", "Station, an der der Steg beginnt, in mm; leer: an der Wurzel"},
    {"Bis", "Bis\n(mm ab Wurzel)", "Station, an der der Steg endet, in mm; leer: am Rand"},
};
// Ties the text table to the Column enum, so adding a column without its texts fails to compile.
static_assert(std::size(kTexts) == TWebGroup::kColumns);

// Rows count from 0 and sections from 1: row 0 is [Steg1].
std::string Section(int row) {
  return "Steg" + std::to_string(row + 1);
}

} // namespace

TWebGroup::TWebGroup(QWidget* parent) : QGroupBox(QStringLiteral("Stege"), parent) {
  setObjectName(QStringLiteral("WebGroup"));
  RibThickness = new TExactNumberBox("RibThickness", QStringLiteral(" mm"));
  RibThickness->setToolTip(QStringLiteral("Materialdicke der Rippen, in mm: um sie ist jedes "
                                          "Stegteil kürzer als das Rippenfeld"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Rippendicke:"), RibThickness);
  Table = new QTableWidget(0, kColumns);
  Table->setObjectName(QStringLiteral("Webs"));
  std::vector<std::pair<QString, QString>> headers;
  for (const ColumnText& column : kTexts)
    headers.emplace_back(QString::fromUtf8(column.header), QString::fromUtf8(column.tip));
  SetHeaders(Table, headers);
  Table->setToolTip(QStringLiteral("Schubstege: zwischen je zwei Rippen ein Stegteil, so hoch "
                                   "wie der Raum zwischen dem oberen und dem unteren Holm"));
  // Least widths by column: the side column fits a combo box plus a margin, and the thickness
  // column fits a number cell. A zero keeps the header's own hint.
  FitColumns(Table, {0, 0, QComboBox().sizeHint().width() + 20, NumberCellWidth(Table), 0, 0});
  const TRowButtons buttons = RowButtons(QStringLiteral("Steg hinzufügen"), "AddWeb",
                                         QStringLiteral("Steg entfernen"), "RemoveWeb");
  Add = buttons.add;
  Remove = buttons.remove;
  Add->setToolTip(QStringLiteral("Ein Steg zwischen Holm 1 und Holm 2 über den ganzen Flügel"));
  Remove->setToolTip(QStringLiteral("Den gewählten Steg entfernen, sonst den letzten"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(Table, 1);
  layout->addLayout(buttons.row);
  connect(RibThickness, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
  connect(Add, &QPushButton::clicked, this, [this] {
    AddRow({});
    Changed();
  });
  connect(Remove, &QPushButton::clicked, this, [this] {
    // On an empty table nothing is removed, yet Changed still runs.
    const int row = RowToRemove(Table);
    if (row >= 0)
      Table->removeRow(row);
    Changed();
  });
  // Starts from a default design by the same path a loaded design takes.
  Show({});
}

void TWebGroup::Changed() const {
  // Until OnChange has set a callback, changes notify no one.
  if (changed_)
    changed_();
}

void TWebGroup::AddRow(const rs::Web& web) {
  const int row = Table->rowCount();
  Table->insertRow(row);
  // Indexed by c - kTopSpar: kTopSpar picks topSpar and kBottomSpar picks bottomSpar.
  const int spars[] = {web.topSpar, web.bottomSpar};
  for (int c : {kTopSpar, kBottomSpar}) {
    auto* spar = new QSpinBox;
    spar->setRange(0, 99999); // beyond the spars there are, so that the check names it
    // valueChanged fires when typing ends, not on each keystroke.
    spar->setKeyboardTracking(false);
    spar->setValue(spars[c - kTopSpar]);
    PutCell(Table, row, c, spar);
    connect(spar, &QSpinBox::valueChanged, this, [this] { Changed(); });
  }
  auto* side = new QComboBox;
  side->addItems({QStringLiteral("vorn"), QStringLiteral("hinten")});
  // Index 0 is "vorn", so front maps to 0, and Fill reads index 0 back as front.
  side->setCurrentIndex(web.front ? 0 : 1);
  PutCell(Table, row, kSide, side);
  connect(side, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  auto* thickness = new TExactNumberBox("", QString());
  thickness->setValue(web.thickness);
  PutCell(Table, row, kThickness, thickness);
  connect(thickness, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
  const std::optional<double> ends[] = {web.from, web.to};
  const QString placeholders[] = {QStringLiteral("Wurzel"), QStringLiteral("Rand")};
  for (int c : {kFrom, kTo}) {
    const auto& end = ends[c - kFrom];
    // An absent end shows empty, and its placeholder names what empty means: root for Von, edge
    // for Bis.
    auto* edit = new QLineEdit(end ? NumberText(*end) : QString());
    edit->setPlaceholderText(placeholders[c - kFrom]);
    PutCell(Table, row, c, edit);
    // editingFinished runs Changed once, when Enter is pressed or focus leaves, not on every typed
    // character.
    connect(edit, &QLineEdit::editingFinished, this, [this] { Changed(); });
  }
}

void TWebGroup::Fill(rs::RibSetDesign& design, const std::string& fileName) const {
  design.ribThickness = RibThickness->value();
  design.webs.clear();
  for (int row = 0; row < Table->rowCount(); ++row) {
    rs::Web web;
    // Numbers come from position, so removing a middle row renumbers every row below it.
    web.number = row + 1; // as the file is written
    web.topSpar = CountCell(Table, row, kTopSpar)->value();
    web.bottomSpar = CountCell(Table, row, kBottomSpar)->value();
    web.front = ChoiceCell(Table, row, kSide)->currentIndex() == 0;
    web.thickness = NumberCell(Table, row, kThickness)->value();
    // A bad Von or Bis raises with its [StegN] section and key. The webs of earlier rows are
    // already in design when that happens.
    web.from = OptionalNumber(TextCell(Table, row, kFrom), Section(row), "Von", fileName);
    web.to = OptionalNumber(TextCell(Table, row, kTo), Section(row), "Bis", fileName);
    design.webs.push_back(web);
  }
}

void TWebGroup::Show(const rs::RibSetDesign& design) {
  RibThickness->setValue(design.ribThickness);
  // Removing all rows also drops their cell widgets before the design's webs are added.
  Table->setRowCount(0);
  for (const rs::Web& web : design.webs)
    AddRow(web);
}

TFieldNames TWebGroup::Fields() const {
  TFieldNames fields{{"[Rippensatz] Rippendicke", RibThickness, "Rippendicke"}};
  for (int row = 0; row < Table->rowCount(); ++row) {
    const std::string where = "[" + Section(row) + "] ";
    const std::string name = "Steg " + std::to_string(row + 1);
    // "Holme" names both spars; the message says which.
    fields.push_back({where + "Holme", Table->cellWidget(row, kTopSpar), name + " Holme"});
    // Columns from kSide onward each have their own key. The label is the header up to its line
    // break; for example, "Dicke\n(mm)" on row 0 gives "Steg 1 Dicke".
    for (int c = kSide; c < kColumns; ++c) {
      std::string label = kTexts[c].header;
      fields.push_back({where + kTexts[c].key, Table->cellWidget(row, c),
                        name + " " + label.substr(0, label.find('\n'))});
    }
    // What the web's parts meet at a rib: the row named, its first cell marked.
    fields.push_back({"[" + Section(row) + "]", Table->cellWidget(row, kTopSpar), name});
  }
  return fields;
}

void TWebGroup::OnChange(const std::function<void()>& changed) {
  // Replaces any earlier callback, so only one is ever kept.
  changed_ = changed;
}
