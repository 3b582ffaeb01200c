#include "ui/Application.h"

#include "core/Errors.h"
#include "core/Version.h"
#include "ui/AppIcon.h"
#include "ui/ErrorBox.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <exception>

namespace velkori {

namespace {

// Qt's own dialogs and buttons in German. "qt_de" only gathers this catalogue
// with those of modules the program does not use, so it would load it twice.
void InstallGermanTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Velkori"));
  setApplicationVersion(QLatin1String(kVersion));
  // The classic look the window was designed for; it also gives the menu bar
  // its Alt-key navigation.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    setStyle(style);
  }
  setWindowIcon(ApplicationIcon());
  InstallGermanTranslations(*this);
  // Qt's file dialogs keep a history in the user's "QtProject" settings when
  // they are destroyed; Velkori writes nothing into the home folder but its
  // own settings file, so Qt's user settings point where nothing can be kept.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // Handlers guard themselves; this is the net under everything else that
  // runs from the event loop.
  try {
    return QApplication::notify(receiver, event);
  } catch (const AbortError&) {
    // called off by the user: nothing to tell
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromStdString(error.what()));
  }
  return true;
}

TStartPath StartPathOrCurrentFolder(const std::string& Path) {
  TStartPath start;
  if (!Path.empty()) {
    RunHandler([&] { start = ResolveStartPath(Path); });
  }
  return start;
}

TStartPath StartPathFor(const TCommandLine& Line) {
  if (Line.Path.empty()) {
    TStartPath start;
    start.ChosenFolder = Line.FromMenu;
    return start;
  }
  return StartPathOrCurrentFolder(Line.Path);
}

} // namespace velkori
