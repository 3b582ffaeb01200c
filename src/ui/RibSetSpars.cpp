// The rib-set dialog's spar table: a row a spar ([HolmN]), its height
// constant or tapering, its places at the root and tip or at every break.
#include "core/Errors.h"
#include "ui/ExactNumberBox.h"
#include "ui/RibSetDialog.h"
#include "ui/TableCells.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rs = velkori::ribset;

namespace {

// Logical columns: the tapering height and the places at the breaks came
// last; on screen the tip's height stands beside the root's.
enum SparColumn { kSide, kWidth, kDepth, kAtRoot, kAtTip, kTipDepth, kPlaces, kColumns };

using velkori::ui::NumberCell;
using velkori::ui::RowButtons;
using velkori::ui::SetHeaders;
using velkori::ui::TextCell;
using velkori::ui::TRowButtons;

} // namespace

// Builds the spar group: the table and its add and remove buttons. Both buttons rebuild the
// preview after changing the rows.
QWidget* TRibSetDialog::CreateSparGroup() {
  auto* group = new QGroupBox(QStringLiteral("Holme"));
  group->setObjectName(QStringLiteral("SparGroup"));
  auto* layout = new QVBoxLayout(group);
  Spars = new QTableWidget(0, kColumns);
  Spars->setObjectName(QStringLiteral("Spars"));
  // Where each distance is measured from, and the unit, in the header;
  // "Höhe" is the file's key Tiefe.
  SetHeaders(
      Spars,
      {{QStringLiteral("Seite"),
        QStringLiteral("Oben: die Aussparung kommt von der Oberseite, unten: von der Unterseite")},
       {QStringLiteral("Breite\n(mm)"),
        QStringLiteral("Breite des Holms entlang der Profilsehne, in mm")},
       {QStringLiteral("Höhe\n(mm)"),
        QStringLiteral("Wie tief die Aussparung in die Rippe reicht, in mm")},
       {QStringLiteral("Abstand Wurzel\n(mm ab Nasenleiste)"),
        QStringLiteral("Von der Nasenleiste der Wurzelrippe bis zur Vorderkante des Holms, in mm")},
       {QStringLiteral("Abstand Rand\n(mm ab Nasenleiste)"),
        QStringLiteral("Von der Nasenleiste der Randrippe bis zur Vorderkante des Holms, in mm")},
       {QStringLiteral("Höhe Rand\n(mm)"),
        QStringLiteral("Wie tief die Aussparung an der Randrippe reicht, in mm; die Höhe nimmt "
                       "von der Wurzel bis zum Rand gleichmäßig ab; leer: überall gleich hoch")},
       {QStringLiteral("Abstände (mm ab\nNasenleiste)"),
        QStringLiteral("Abstände von der Nasenleiste bis zur Vorderkante des Holms an der Wurzel, "
                       "an jedem Knick und am Rand, in mm; dazwischen verläuft der Holm gerade; "
                       "leer: Abstand Wurzel und Abstand Rand")}});
  // Only the visual order changes, putting tip height right after root height. The logical columns
  // stay, so every cellWidget and NumberCell call with the enum constants still finds its cell.
  Spars->horizontalHeader()->moveSection(kTipDepth, kAtRoot);
  // Needs the headers already set, since it sizes columns from their size hints.
  FitSparColumns();
  layout->addWidget(Spars, 1);
  const TRowButtons buttons = RowButtons(QStringLiteral("Holm &hinzufügen"), "AddSpar",
                                         QStringLiteral("Hol&m entfernen"), "RemoveSpar");
  AddSpar = buttons.add;
  RemoveSpar = buttons.remove;
  AddSpar->setToolTip(QStringLiteral("Ein neuer Holm wie der darüber, auf der anderen Seite: "
                                     "Holmgurte kommen paarweise"));
  layout->addLayout(buttons.row);
  connect(AddSpar, &QPushButton::clicked, this, [this] {
    // The new row copies the last one with its side flipped, and only then is the preview rebuilt.
    AddSparRow(NextSpar());
    UpdatePreview();
  });
  connect(RemoveSpar, &QPushButton::clicked, this, [this] {
    // A negative row removes nothing, but the preview is still rebuilt.
    const int row = velkori::ui::RowToRemove(Spars);
    if (row >= 0)
      Spars->removeRow(row);
    UpdatePreview();
  });
  return group;
}

void TRibSetDialog::FitSparColumns() {
  // Each column as wide as its header (the side's as its choice), and the
  // table as wide as its columns: every column in view, nothing to scroll.
  QHeaderView* header = Spars->horizontalHeader();
  // A throwaway combo box that only measures how wide the side column's choice needs to be.
  QComboBox side;
  side.addItems({QStringLiteral("oben"), QStringLiteral("unten")});
  // A number cell as wide as "99,99" needs, without arrows (the keys still step).
  const int number = header->fontMetrics().horizontalAdvance(QStringLiteral("99,99")) + 14;
  int total = 0;
  for (int column = 0; column < kColumns; ++column) {
    // The smallest width for each column. The side column uses the combo's hint, and tip height
    // fits its placeholder plus 12 px. Width to tip distance use the number width, and the places
    // column uses only its header.
    const int least =
        column == kSide ? side.sizeHint().width()
        : column == kTipDepth
            ? header->fontMetrics().horizontalAdvance(QStringLiteral("wie Wurzel")) + 12
        : column >= kWidth && column <= kAtTip ? number
                                               : 0;
    // The wider of header hint and least width. The running total then sets the table's minimum
    // width.
    header->resizeSection(column, std::max(header->sectionSizeHint(column), least));
    total += header->sectionSize(column);
  }
  // Fixed sections keep the user from resizing, so the computed total stays true.
  header->setSectionResizeMode(QHeaderView::Fixed);
  Spars->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An always-shown bar is always counted in the minimum width. The table's width then does not
  // jump when the rows outgrow the view.
  Spars->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Row numbers up to 99, whether or not there are rows yet.
  QHeaderView* rows = Spars->verticalHeader();
  // A fixed width keeps the table width constant from an empty table up to 99 rows.
  rows->setFixedWidth(rows->fontMetrics().horizontalAdvance(QStringLiteral("99")) + 12);
  // Columns, row header, vertical bar and both frame sides, so that everything shows without
  // horizontal scrolling.
  Spars->setMinimumWidth(total + rows->width() + Spars->verticalScrollBar()->sizeHint().width() +
                         2 * Spars->frameWidth());
}

rs::Spar TRibSetDialog::NextSpar() const {
  // Spar caps come in pairs: the last spar again, on the other side.
  const int rows = Spars->rowCount();
  // An empty table gives a default spar.
  if (rows == 0)
    return {};
  rs::Spar spar;
  try {
    // If a text cell does not read, the assignment never happens and spar keeps its defaults.
    spar = SparOfRow(rows - 1);
  } catch (const velkori::AppError&) {
    // A text cell that does not read: the preview names it; the new row
    // starts from the defaults.
  }
  spar.top = !spar.top;
  spar.number = 0;
  return spar;
}

rs::Spar TRibSetDialog::SparOfRow(int row) const {
  // Row 0 is named Holm1, matching the "[Holm1] ..." keys that SparFields builds for the messages.
  const std::string section = "Holm" + std::to_string(row + 1);
  rs::Spar spar;
  // Index 0 is "oben", so index 0 means a top spar.
  spar.top = static_cast<QComboBox*>(Spars->cellWidget(row, kSide))->currentIndex() == 0;
  spar.width = NumberCell(Spars, row, kWidth)->value();
  spar.depth = NumberCell(Spars, row, kDepth)->value();
  spar.tipDepth = velkori::ui::OptionalNumber(TextCell(Spars, row, kTipDepth), section, "TiefeRand",
                                              PathForNames());
  spar.places =
      velkori::ui::NumberList(TextCell(Spars, row, kPlaces), section, "Abstaende", PathForNames());
  // A non-empty places list overrides the two distance boxes. For example, places 30, 35, 42 give
  // atRoot 30 and atTip 42.
  spar.atRoot =
      spar.places.empty() ? NumberCell(Spars, row, kAtRoot)->value() : spar.places.front();
  spar.atTip = spar.places.empty() ? NumberCell(Spars, row, kAtTip)->value() : spar.places.back();
  return spar;
}

// Keeps the two distance boxes in step with the places list. A list that does not read counts as
// empty and leaves them enabled.
void TRibSetDialog::EnableSparPlaces(int row) {
  std::vector<double> places;
  try {
    places =
        velkori::ui::NumberList(TextCell(Spars, row, kPlaces), "Holm", "Abstaende", PathForNames());
  } catch (const velkori::AppError&) {
    // Told by the preview, naming the field.
  }
  for (int column : {kAtRoot, kAtTip}) {
    QDoubleSpinBox* box = NumberCell(Spars, row, column);
    box->setEnabled(places.empty());
    if (!places.empty()) {
      // Blocks valueChanged so that mirroring the list does not rebuild the preview; the caller
      // rebuilds it once afterwards.
      const QSignalBlocker quiet(box);
      box->setValue(column == kAtRoot ? places.front() : places.back());
    }
  }
}

// One entry per row per key lets ForTheField turn "[Holm2] Breite" into "Holm 2 Breite" and mark
// that cell. StartsWithKey wants a space or colon after the key, so "Tiefe" never matches "[Holm1]
// TiefeRand". Both Tiefe and TiefeWurzel point to the height column.
TFieldNames TRibSetDialog::SparFields() const {
  struct Key {
    const char* key;
    int column;
    const char* label;
  };
  const Key keys[] = {{"Seite", kSide, "Seite"},
                      {"Breite", kWidth, "Breite"},
                      {"Tiefe", kDepth, "Höhe"},
                      {"TiefeWurzel", kDepth, "Höhe"},
                      {"TiefeRand", kTipDepth, "Höhe Rand"},
                      {"AbstandWurzel", kAtRoot, "Abstand Wurzel"},
                      {"AbstandRand", kAtTip, "Abstand Rand"},
                      {"Abstaende", kPlaces, "Abstände"}};
  TFieldNames fields;
  for (int row = 0; row < Spars->rowCount(); ++row)
    for (const Key& key : keys)
      fields.push_back({"[Holm" + std::to_string(row + 1) + "] " + key.key,
                        Spars->cellWidget(row, key.column),
                        "Holm " + std::to_string(row + 1) + " " + key.label});
  return fields;
}

void TRibSetDialog::AddSparRow(const rs::Spar& spar) {
  const int row = Spars->rowCount();
  Spars->insertRow(row);
  auto* side = new QComboBox;
  side->addItems({QStringLiteral("oben"), QStringLiteral("unten")});
  side->setCurrentIndex(spar.top ? 0 : 1);
  velkori::ui::PutCell(Spars, row, kSide, side);
  connect(side, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
  // In the same order as the columns kWidth to kAtTip, which are contiguous in the enum, so column
  // - kWidth indexes this array.
  const double values[] = {spar.width, spar.depth, spar.atRoot, spar.atTip};
  for (int column = kWidth; column <= kAtTip; ++column) {
    auto* box = new TExactNumberBox("", QString());
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setValue(values[column - kWidth]);
    velkori::ui::PutCell(Spars, row, column, box);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { UpdatePreview(); });
  }
  auto* tipDepth =
      new QLineEdit(spar.tipDepth ? velkori::ui::NumberText(*spar.tipDepth) : QString());
  tipDepth->setPlaceholderText(QStringLiteral("wie Wurzel"));
  velkori::ui::PutCell(Spars, row, kTipDepth, tipDepth);
  // Reacts only when editing ends, not on every keystroke.
  connect(tipDepth, &QLineEdit::editingFinished, this, [this] { UpdatePreview(); });
  auto* places = new QLineEdit(velkori::ui::NumberListText(spar.places));
  velkori::ui::PutCell(Spars, row, kPlaces, places);
  // Finds the row when the signal arrives: removing a row above shifts this one, so a captured row
  // number would point elsewhere.
  connect(places, &QLineEdit::editingFinished, this, [this, places] {
    EnableSparPlaces(velkori::ui::RowOf(Spars, places));
    UpdatePreview();
  });
  // Sets the starting state: a row loaded with places has its distance boxes disabled and filled.
  EnableSparPlaces(row);
}
