#include "ui/DropDownList.h"

#include <QWheelEvent>

void TDropDownList::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore(); // goes on to the parent, as over any other control
    return;
  }
  QComboBox::wheelEvent(event);
}
