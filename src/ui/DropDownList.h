#pragma once
// A drop-down list that the mouse wheel turns only while it has the focus: a
// wheel turned over the window on its way elsewhere must not change the
// printer or the title font unseen.
#include <QComboBox>

class TDropDownList : public QComboBox {
public:
  using QComboBox::QComboBox;

protected:
  void wheelEvent(QWheelEvent* event) override;
};
