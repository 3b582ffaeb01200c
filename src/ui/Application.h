#pragma once
// The application object: German translations of Qt's own dialogs, and the
// error box for any error that escapes an event handler.
#include <QApplication>

namespace velkori {

class TApplication : public QApplication {
public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Loads Qt's German translations so that standard dialogs and buttons speak German.
void InstallGermanTranslations(QCoreApplication& application);

} // namespace velkori
