// Start-up: the command line, the application title, the main window, the
// hidden Info box, and the event loop until the main window closes.
#include "airfoil/Check.h"
#include "core/CommandLine.h"
#include "platform/PdfWithoutDisplay.h"
#include "platform/QtPrinter.h"
#include "profile/Profil.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/Drckfrm1.h"
#include "ui/PageTexts.h"
#include "vector/HeadlessExport.h"

#include <QTimer>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// Answers --help, --version and --check; returns the exit code, or -1 to go on.
int AnswerWithoutWindow(const velkori::TCommandLine& line) {
  using TAction = velkori::TCommandLine::TAction;
  switch (line.Action) {
  case TAction::Help: std::cout << velkori::UsageText(); return 0;
  case TAction::Version: std::cout << velkori::VersionText() << '\n'; return 0;
  case TAction::Check: return velkori::airfoil::RunCheck(line.CheckFiles, std::cout);
  case TAction::Refuse:
    std::cerr << "velkori: " << line.Error << "\n" << velkori::UsageText();
    return 2;
  case TAction::Run:
  case TAction::Export:
  case TAction::Plan: break; // handled before the application exists
  }
  return -1;
}

} // namespace

int main(int argc, char** argv) {
  // Before the application object, so that these answers need no display.
  const velkori::TCommandLine line = velkori::ParseCommandLine(Arguments(argc, argv));
  if (const int code = AnswerWithoutWindow(line); code >= 0) {
    return code;
  }
  const velkori::vec::PdfOutput pdf{velkori::PrintToPdfFileWithoutDisplay,
                                    velkori::GermanPageTexts()};
  if (line.Action == velkori::TCommandLine::TAction::Export) {
    return velkori::vec::RunHeadlessExport(line.ExportTo, line.Path, std::cerr, pdf);
  }
  if (line.Action == velkori::TCommandLine::TAction::Plan) {
    return velkori::vec::RunHeadlessPlan(line.ExportTo, line.Path, std::cerr, pdf);
  }
  // Qt reads only its own options: a path, or anything after "--", never
  // reaches its option parsing.
  std::vector<std::string> qtArguments{argc > 0 ? argv[0] : "velkori"};
  qtArguments.insert(qtArguments.end(), line.QtOptions.begin(), line.QtOptions.end());
  std::vector<char*> qtArgv;
  for (std::string& argument : qtArguments) {
    qtArgv.push_back(argument.data());
  }
  int qtArgc = static_cast<int>(qtArgv.size());
  qtArgv.push_back(nullptr);
  velkori::TApplication application(qtArgc, qtArgv.data());
  const TStartPath start = velkori::StartPathFor(line);
  velkori::QtPrinter printer;
  auto mainWindow = std::make_unique<TDruckForm1>(printer, std::string(), start, Profil);
  DruckForm1 = mainWindow.get();
  AboutBox = new TAboutBox(DruckForm1);
  DruckForm1->show();
  if (velkori::IsRibSetFile(line.Path)) {
    QTimer::singleShot(0, DruckForm1, [path = line.Path] { DruckForm1->OpenRibSet(path); });
  }
  const int result = QApplication::exec();
  AboutBox = nullptr; // owned by the main window
  return result;
}
