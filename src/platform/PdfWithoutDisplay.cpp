#include "platform/PdfWithoutDisplay.h"

#include "platform/PdfFilePrinter.h"

#include <QGuiApplication>

#include <memory>

namespace velkori {

namespace {

// The application object wants argc and argv that outlive it.
int gArgc = 3;
char gProgram[] = "velkori";
char gPlatformOption[] = "-platform";
char gOffscreen[] = "offscreen";
char* gArgv[] = {gProgram, gPlatformOption, gOffscreen, nullptr};

QtMessageHandler gQtMessages = nullptr;

// Without a desktop session Qt warns about what it lacks (a runtime folder,
// say), none of which a PDF needs; a script should read only the program's
// own messages. Critical and fatal messages still pass.
void KeepOnlyGraveMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && gQtMessages != nullptr) {
    gQtMessages(type, context, message);
  }
}

} // namespace

void PrintToPdfFileWithoutDisplay(const std::string& fileName, std::optional<TPaperSize> paper,
                                  const std::function<void(TPrinter&)>& print) {
  std::unique_ptr<QGuiApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    gQtMessages = qInstallMessageHandler(KeepOnlyGraveMessages);
    application = std::make_unique<QGuiApplication>(gArgc, gArgv);
  }
  PdfFilePrinter printer;
  printer.SetFileName(fileName);
  printer.SetPaperSize(paper);
  print(printer);
}

} // namespace velkori
