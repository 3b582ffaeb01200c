#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <QStringList>

namespace velkori {

std::vector<std::string> InstalledFontFamilies() {
  std::vector<std::string> fonts;
  for (const QString& family : QFontDatabase::families()) {
    // Private system families are not for users.
    if (!QFontDatabase::isPrivateFamily(family)) {
      fonts.push_back(family.toUtf8().toStdString());
    }
  }
  return fonts;
}

} // namespace velkori
