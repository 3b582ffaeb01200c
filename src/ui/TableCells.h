#pragma once
// Cells of the rib-set dialog's tables (panels, spars, webs): the widgets a
// row is made of, and the numbers typed into text cells read as the file
// reads them, so that a bad one is refused with the file's message.
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace velkori::ui {

// Each column's header and its tooltip (what the column means, its unit);
// a click chooses the whole row.
void SetHeaders(QTableWidget* table, const std::vector<std::pair<QString, QString>>& headers);

// "… hinzufügen" and "… entfernen" under a table, in a row of their own.
struct TRowButtons {
  QPushButton* add;
  QPushButton* remove;
  QHBoxLayout* row;
};
TRowButtons RowButtons(const QString& add, const char* addName, const QString& remove,
                       const char* removeName);

// The row "… entfernen" takes: the chosen one, else the last; -1 for none.
int RowToRemove(const QTableWidget* table);

// The cell's widget as the column made it.
QDoubleSpinBox* NumberCell(const QTableWidget* table, int row, int column);
QSpinBox* CountCell(const QTableWidget* table, int row, int column);
QLineEdit* TextCell(const QTableWidget* table, int row, int column);
QComboBox* ChoiceCell(const QTableWidget* table, int row, int column);

// The row whose cell holds widget (or a widget inside it); -1 for none.
int RowOf(const QTableWidget* table, const QWidget* widget);

// Puts a widget into the cell with the header's tooltip.
void PutCell(QTableWidget* table, int row, int column, QWidget* widget);

// How wide a number cell must be to show "1000,00" beside its arrows.
int NumberCellWidth(const QWidget* table);

// Each column as wide as its header or its widget wants, whichever is more.
void FitColumns(QTableWidget* table, const std::vector<int>& least);

// A number typed into a text cell; empty: none. Raises RibSetError
// "FILE: [section] key: „abc“ ist keine Zahl." for anything else.
std::optional<double> OptionalNumber(const QLineEdit* edit, const std::string& section,
                                     const std::string& key, const std::string& fileName);
// A list of numbers ("50 42,5 35"); empty text: none.
std::vector<double> NumberList(const QLineEdit* edit, const std::string& section,
                               const std::string& key, const std::string& fileName);

// As the file writes them: "." and the shortest text that reads back.
QString NumberText(double value);
QString NumberListText(const std::vector<double>& values);

} // namespace velkori::ui
