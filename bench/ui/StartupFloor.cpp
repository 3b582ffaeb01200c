// The floor of the start-up figure: a bare Qt Widgets window that lists the
// print service's printers in a drop-down list, as the main window does, and
// nothing else. Its start-up time is what any such program pays.
#include <QApplication>
#include <QComboBox>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Velkori start-up floor"));
  auto* printers = new QComboBox(&window);
  printers->addItems(QPrinterInfo::availablePrinterNames());
  printers->setCurrentText(QPrinterInfo::defaultPrinterName());
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(printers);
  window.resize(559, 357);
  window.show();
  return QApplication::exec();
}
