#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

namespace velkori {

namespace {

// Qt names a family that several foundries supply once per foundry, as
// "Family [Foundry]". Users know it by the family name alone, and a font asked
// for by that name is found.
QString WithoutFoundry(const QString& Family) {
  const qsizetype bracket = Family.lastIndexOf(QStringLiteral(" ["));
  return bracket > 0 && Family.endsWith(u']') ? Family.left(bracket) : Family;
}

} // namespace

std::vector<std::string> InstalledFontFamilies() {
  std::vector<std::string> fonts;
  QSet<QString> listed;
  for (const QString& family : QFontDatabase::families()) {
    const QString name = WithoutFoundry(family);
    // Private system families are not for users.
    if (!QFontDatabase::isPrivateFamily(family) && !listed.contains(name)) {
      listed.insert(name);
      fonts.push_back(name.toUtf8().toStdString());
    }
  }
  return fonts;
}

} // namespace velkori
