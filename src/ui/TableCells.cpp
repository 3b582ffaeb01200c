/*
 * Helpers for the rib-set tables. They build header labels and row buttons, put widgets into cells
 * with their column's tooltip, find cells and rows again, and size columns. They also read and
 * write numbers in text cells through the rib-set reader, so a bad entry fails as a file value
 * would. SetHeaders must run before PutCell, because PutCell copies the header item's tooltip.
 */
#include "ui/TableCells.h"

#include "core/NumberText.h"
#include "ribset/RibSetKeys.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace velkori::ui {

// Each of these getters relies on the cell having been filled with the widget type its column was
// built with.
QDoubleSpinBox* NumberCell(const QTableWidget* table, int row, int column) {
  return static_cast<QDoubleSpinBox*>(table->cellWidget(row, column));
}

QSpinBox* CountCell(const QTableWidget* table, int row, int column) {
  return static_cast<QSpinBox*>(table->cellWidget(row, column));
}

QLineEdit* TextCell(const QTableWidget* table, int row, int column) {
  QWidget* cell = table->cellWidget(row, column);
  // A profile's cell holds its edit beside a button.
  if (auto* edit = qobject_cast<QLineEdit*>(cell))
    return edit;
  // findChild searches all descendants of the wrapping widget, so it reaches the edit that sits
  // beside the button.
  return cell->findChild<QLineEdit*>();
}

QComboBox* ChoiceCell(const QTableWidget* table, int row, int column) {
  return static_cast<QComboBox*>(table->cellWidget(row, column));
}

void SetHeaders(QTableWidget* table, const std::vector<std::pair<QString, QString>>& headers) {
  QStringList labels;
  for (const auto& header : headers)
    labels << header.first;
  table->setHorizontalHeaderLabels(labels);
  // The tooltips are set after the labels, because setHorizontalHeaderLabels creates the header
  // items these calls reach.
  for (int column = 0; column < static_cast<int>(headers.size()); ++column)
    table->horizontalHeaderItem(column)->setToolTip(
        headers[static_cast<std::size_t>(column)].second);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

TRowButtons RowButtons(const QString& add, const char* addName, const QString& remove,
                       const char* removeName) {
  TRowButtons buttons{new QPushButton(add), new QPushButton(remove), new QHBoxLayout};
  buttons.add->setObjectName(QString::fromLatin1(addName));
  buttons.remove->setObjectName(QString::fromLatin1(removeName));
  // Enter in a cell confirms the cell, it adds no row.
  buttons.add->setAutoDefault(false);
  buttons.remove->setAutoDefault(false);
  buttons.row->addWidget(buttons.add);
  buttons.row->addWidget(buttons.remove);
  buttons.row->addStretch(1);
  return buttons;
}

int RowToRemove(const QTableWidget* table) {
  // With no current row the last row is taken. An empty table gives -1, which the caller in the
  // web group treats as nothing to remove.
  return table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
}

int RowOf(const QTableWidget* table, const QWidget* widget) {
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < table->columnCount(); ++column) {
      const QWidget* cell = table->cellWidget(row, column);
      // isAncestorOf lets a widget nested inside a composite cell resolve to that cell's row. The
      // first matching cell wins.
      if (cell != nullptr && (cell == widget || cell->isAncestorOf(widget)))
        return row;
    }
  return -1;
}

void PutCell(QTableWidget* table, int row, int column, QWidget* widget) {
  widget->setToolTip(table->horizontalHeaderItem(column)->toolTip());
  table->setCellWidget(row, column, widget);
}

int NumberCellWidth(const QWidget* table) {
  // The sample is measured in the table's own font. The added 32 pixels leave room for the spin
  // arrows.
  return table->fontMetrics().horizontalAdvance(QStringLiteral("1000,00")) + 32;
}

void FitColumns(QTableWidget* table, const std::vector<int>& least) {
  QHeaderView* header = table->horizontalHeader();
  for (int column = 0; column < table->columnCount(); ++column) {
    const int wanted = column < static_cast<int>(least.size()) ? least[column] : 0;
    // Example: a header hint of 80 with a least of 120 gives 120. A column beyond the end of least
    // gets only its hint.
    header->resizeSection(column, std::max(header->sectionSizeHint(column), wanted));
  }
  // Interactive mode lets the user drag the widths that were just set.
  header->setSectionResizeMode(QHeaderView::Interactive);
}

std::optional<double> OptionalNumber(const QLineEdit* edit, const std::string& section,
                                     const std::string& key, const std::string& fileName) {
  // Trimming first makes a cell holding only blanks count as empty.
  const std::string text = edit->text().trimmed().toStdString();
  if (text.empty())
    return std::nullopt;
  return ribset::Reader(fileName).ToNumber(section, key, text);
}

std::vector<double> NumberList(const QLineEdit* edit, const std::string& section,
                               const std::string& key, const std::string& fileName) {
  // One reader serves every item. The first item that does not read ends the whole list with its
  // error.
  const ribset::Reader reader(fileName);
  std::vector<double> values;
  for (const std::string& item : ribset::ListItems(edit->text().toStdString()))
    values.push_back(reader.ToNumber(section, key, item));
  return values;
}

QString NumberText(double value) {
  return QString::fromStdString(FileNumber(value));
}

QString NumberListText(const std::vector<double>& values) {
  QStringList items;
  for (double value : values)
    items << NumberText(value);
  // Items are joined by single spaces, the list form shown for NumberList.
  return items.join(QLatin1Char(' '));
}

} // namespace velkori::ui
