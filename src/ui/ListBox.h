#pragma once
// A list box that, like the classic one, gains the focus without choosing an
// entry: Qt's item views make the first item current on focus, which would
// load a profile nobody picked.
#include <QListWidget>

class TListBox : public QListWidget {
public:
  using QListWidget::QListWidget;

protected:
  void focusInEvent(QFocusEvent* event) override;
};
