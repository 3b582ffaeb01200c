/*
 * Edits a design's list of control surfaces as a table, with one row per surface and one spin-box
 * cell per numeric field. kColumns ties each column index to a file key, a header, a tooltip and a
 * member pointer of ControlSurface, so AddRow, Fill and Fields all walk the same columns in the
 * same order. Show rebuilds the rows from a design, and Fill rebuilds the design's list from the
 * rows. The single callback given to OnChange runs after a row is added or removed and on every
 * cell edit.
 */
#include "ui/ControlSurfaceGroup.h"

#include "ui/ExactNumberBox.h"
#include "ui/TableCells.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rs = velkori::ribset;

namespace {

// The columns in the order of the file's keys.
struct Column {
  const char* key;
  const char* header;
  const char* tip;
  // A member pointer, read and written as surface.*value, lets one loop cover every field.
  double rs::ControlSurface::*value;
};

const Column kColumns[] = {
    {"Von", "Von", "Station (mm ab Wurzel), an der das Ruder beginnt", &rs::ControlSurface::from},
    {"Bis", "Bis", "Station (mm ab Wurzel), an der das Ruder endet", &rs::ControlSurface::to},
    {"TiefeAnfang", "Tiefe Anfang", "Rudertiefe (mm ab Endleiste) bei „Von“",
     &rs::ControlSurface::depthFrom},
    {"TiefeEnde", "Tiefe Ende", "Rudertiefe (mm ab Endleiste) bei „Bis“",
     &rs::ControlSurface::depthTo},
    {"Spalt", "Spalt", "Spalt (mm) längs der Profilsehne zwischen Fläche und Ruder",
     &rs::ControlSurface::gap},
    {"Hilfsholm", "Hilfsholm",
     "Dicke (mm) des Hilfsholms, der die Fläche hinten schließt: um sie wird die Rippe gekürzt",
     &rs::ControlSurface::falseSpar},
    {"Ruderleiste", "Ruderleiste",
     "Dicke (mm) der Ruder-Nasenleiste: um sie wird das Ruder gekürzt",
     &rs::ControlSurface::leadingEdge},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

} // namespace

TControlSurfaceGroup::TControlSurfaceGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Ruder"), parent) {
  setObjectName(QStringLiteral("ControlSurfaceGroup"));
  Table = new QTableWidget(0, kColumnCount);
  Table->setObjectName(QStringLiteral("ControlSurfaces"));
  std::vector<std::pair<QString, QString>> headers;
  for (const Column& column : kColumns)
    headers.emplace_back(QString::fromUtf8(column.header) + QStringLiteral(" (mm)"),
                         QString::fromUtf8(column.tip));
  velkori::ui::SetHeaders(Table, headers);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table->setToolTip(QStringLiteral("Querruder und Klappen: jede Rippe zwischen „Von“ und „Bis“ "
                                   "wird an der Scharnierlinie geteilt"));
  const velkori::ui::TRowButtons buttons =
      velkori::ui::RowButtons(QStringLiteral("Ruder hinzufügen"), "AddControlSurface",
                              QStringLiteral("Ruder entfernen"), "RemoveControlSurface");
  Add = buttons.add;
  Remove = buttons.remove;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table, 1);
  layout->addLayout(buttons.row);
  connect(Add, &QPushButton::clicked, this, [this] {
    AddRow({});
    if (changed_)
      changed_();
  });
  connect(Remove, &QPushButton::clicked, this, [this] {
    // RowToRemove gives a negative row when there is none to remove; the change callback still
    // runs then.
    const int row = velkori::ui::RowToRemove(Table);
    if (row >= 0)
      Table->removeRow(row);
    if (changed_)
      changed_();
  });
}

// The cast holds because AddRow puts a spin box into every cell of every row.
QDoubleSpinBox* TControlSurfaceGroup::Cell(int row, int column) const {
  return static_cast<QDoubleSpinBox*>(Table->cellWidget(row, column));
}

void TControlSurfaceGroup::AddRow(const rs::ControlSurface& surface) {
  const int row = Table->rowCount();
  Table->insertRow(row);
  for (int c = 0; c < kColumnCount; ++c) {
    auto* box = new TExactNumberBox("", QString());
    // The value is set before the signal is connected, so Show fills rows without running the
    // change callback.
    box->setValue(surface.*kColumns[c].value);
    box->setToolTip(QString::fromUtf8(kColumns[c].tip));
    Table->setCellWidget(row, c, box);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
      if (changed_)
        changed_();
    });
  }
}

void TControlSurfaceGroup::Fill(rs::RibSetDesign& design) const {
  design.controlSurfaces.clear();
  for (int row = 0; row < Table->rowCount(); ++row) {
    rs::ControlSurface surface; // numbered by its row, as the file is written
    for (int c = 0; c < kColumnCount; ++c)
      surface.*kColumns[c].value = Cell(row, c)->value();
    design.controlSurfaces.push_back(surface);
  }
}

void TControlSurfaceGroup::Show(const rs::RibSetDesign& design) {
  // Drops all existing rows before the design's surfaces are added in their order.
  Table->setRowCount(0);
  for (const rs::ControlSurface& surface : design.controlSurfaces)
    AddRow(surface);
}

TFieldNames TControlSurfaceGroup::Fields() const {
  TFieldNames fields;
  // Rows are numbered from 1: the Spalt cell of row 0 gives "[Ruder1] Spalt" and "Ruder 1 Spalt".
  for (int row = 0; row < Table->rowCount(); ++row)
    for (int c = 0; c < kColumnCount; ++c)
      fields.push_back({"[Ruder" + std::to_string(row + 1) + "] " + kColumns[c].key, Cell(row, c),
                        "Ruder " + std::to_string(row + 1) + " " + kColumns[c].header});
  return fields;
}

void TControlSurfaceGroup::OnChange(const std::function<void()>& changed) {
  // Only one callback is kept, and a later call replaces the earlier one.
  changed_ = changed;
}
