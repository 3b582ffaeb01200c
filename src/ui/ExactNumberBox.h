#pragma once
// A number field that keeps the value exactly as it was set or typed, with
// all its decimals, and rounds only what it shows (two decimals). It never
// pulls a value into a range: the rib set's checks refuse a value out of
// range with a message, and the field keeps it meanwhile.
#include <QDoubleSpinBox>

class TExactNumberBox : public QDoubleSpinBox {
public:
  TExactNumberBox(const char* name, const QString& suffix);
  // 0 shows as text ("keine Tafel") and is the least value.
  void SetTextForZero(const QString& text);

  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;

private:
  bool edited_ = false; // typed into since the last complete number
};
