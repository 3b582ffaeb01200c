#include "ui/FormFont.h"

#include <QStringList>

namespace velkori {

QFont FormFont() {
  static const bool substitutesSet = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    return true;
  }();
  (void)substitutesSet;
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11); // 8 points at 96 pixels per inch, whatever the screen reports
  return font;
}

} // namespace velkori
