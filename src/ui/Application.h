#pragma once
// The application object: German translations of Qt's own dialogs, and the
// error box for any error that escapes an event handler.
#include "core/CommandLine.h"
#include "profile/StartPath.h"

#include <QApplication>
#include <string>

namespace velkori {

class TApplication : public QApplication {
public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// What the main window lists for a command-line path (empty: the current
// folder). A path that cannot be read is shown in the error box, and the
// current folder is listed instead.
TStartPath StartPathOrCurrentFolder(const std::string& Path);

// What the main window lists for the command line: its path as above; with
// no path, the folder chosen last when started from the menu, else the
// current folder.
TStartPath StartPathFor(const TCommandLine& Line);

} // namespace velkori
