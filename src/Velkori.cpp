// Start-up: the application title, the main window, the hidden Info box, and
// the event loop until the main window closes.
#include "platform/QtPrinter.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/Drckfrm1.h"

#include <memory>

int main(int argc, char** argv) {
  velkori::TApplication application(argc, argv);
  velkori::QtPrinter printer;
  auto mainWindow = std::make_unique<TDruckForm1>(printer);
  DruckForm1 = mainWindow.get();
  AboutBox = new TAboutBox(DruckForm1);
  DruckForm1->show();
  const int result = QApplication::exec();
  AboutBox = nullptr; // owned by the main window
  return result;
}
