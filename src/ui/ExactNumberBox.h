#pragma once
// A number field that keeps the value exactly as it was set or typed, with
// all its decimals, and rounds only what it shows (two decimals). It never
// pulls a value into a range: the rib set's checks refuse a value out of
// range with a message, and the field keeps it meanwhile.
#include <QDoubleSpinBox>

class TExactNumberBox : public QDoubleSpinBox {
public:
  // low: the least value a user can type (0 where a minus sign makes no sense).
  TExactNumberBox(const char* name, double low, const QString& suffix);

  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;

private:
  bool edited_ = false; // typed into since the last complete number
};
