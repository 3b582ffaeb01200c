#include "ui/ListBox.h"

#include <QSignalBlocker>

void TListBox::focusInEvent(QFocusEvent* event) {
  const bool noEntry = currentRow() < 0;
  const QSignalBlocker blocker(this);
  QListWidget::focusInEvent(event);
  if (noEntry && currentRow() >= 0) {
    setCurrentRow(-1);
  }
}
