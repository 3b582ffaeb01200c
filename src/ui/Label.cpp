/*
 * Builds a form's static label in one call: named, placed at a fixed geometry, top-left aligned,
 * optionally tied to a buddy.
 */
#include "ui/Label.h"

namespace velkori {

QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Caption, QRect Geometry,
                  QWidget* Buddy) {
  auto* label = new QLabel(Caption, Parent);
  label->setObjectName(QString::fromLatin1(Name));
  label->setGeometry(Geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps markup in a caption from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  if (Buddy != nullptr) {
    label->setBuddy(Buddy);
  }
  return label;
}

} // namespace velkori
