#include "ui/ExactNumberBox.h"

#include <QLineEdit>

namespace {

// Far beyond any size a rib set takes, so that a value too large reaches the
// set's check and its message instead of being cut to the field's end.
constexpr double kHighest = 1e7;
// Enough decimals that the field stores every double as it is given.
constexpr int kExact = 323;
constexpr int kShown = 2;

} // namespace

TExactNumberBox::TExactNumberBox(const char* name, const QString& suffix) {
  setObjectName(QString::fromLatin1(name));
  setDecimals(kExact);
  setRange(-kHighest, kHighest);
  setSuffix(suffix);
  setKeyboardTracking(false); // preview once a number is complete
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
  // Emitted once the text has been taken as the value.
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { edited_ = false; });
}

void TExactNumberBox::SetTextForZero(const QString& text) {
  setMinimum(0);
  setSpecialValueText(text);
}

QString TExactNumberBox::textFromValue(double value) const {
  QString text = locale().toString(value, 'f', kShown);
  if (!isGroupSeparatorShown())
    text.remove(locale().groupSeparator());
  return text;
}

// A field left without typing keeps its exact value rather than the rounded
// one it shows.
double TExactNumberBox::valueFromText(const QString& text) const {
  return edited_ ? QDoubleSpinBox::valueFromText(text) : value();
}
