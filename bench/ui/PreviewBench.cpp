// Times "Seiten&ansicht..." from the menu command to the first preview page
// on the screen, for a rib of 200 mm (one page) and of 2000 mm (many pages),
// on the PDF file's page. Prints medians of a few runs; asserts nothing.
#include "BenchFigures.h"
#include "platform/QtPrinter.h"
#include "ui/Application.h"
#include "ui/Drckfrm1.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a page of the preview is first painted, and closes the preview.
class FirstPreviewPaint : public QObject {
public:
  std::optional<Clock::time_point> Painted;
  int Pages = 0;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    auto* widget = qobject_cast<QWidget*>(Watched);
    auto* view = widget != nullptr ? qobject_cast<QGraphicsView*>(widget->parentWidget()) : nullptr;
    if (!Painted && !painting_ && Event->type() == QEvent::Paint && view != nullptr &&
        view->viewport() == widget &&
        qobject_cast<QPrintPreviewWidget*>(view->parentWidget()) != nullptr) {
      // The preview's view port: its paint draws the pages in sight. The
      // paint itself counts: the filter lets it happen, then takes the time.
      painting_ = true;
      QApplication::sendEvent(widget, Event);
      painting_ = false;
      Painted = Clock::now();
      Pages = qobject_cast<QPrintPreviewWidget*>(view->parentWidget())->pageCount();
      QTimer::singleShot(0, widget->window(), [w = widget->window()] {
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
          dialog->reject();
        }
      });
      return true;
    }
    return QObject::eventFilter(Watched, Event);
  }

private:
  bool painting_ = false;
};

double OpenPreviewMs(TDruckForm1& Form, FirstPreviewPaint& Watch) {
  Watch.Painted.reset();
  const auto start = Clock::now();
  Form.Seitenansicht1->trigger(); // returns when the preview has closed
  if (!Watch.Painted) {
    return -1;
  }
  return std::chrono::duration<double, std::milli>(*Watch.Painted - start).count();
}

// Without a print service the window reports that there is no default
// printer and takes the PDF file: such boxes are answered and shown on stderr.
void AnswerMessageBoxes(QTimer& Timer) {
  QObject::connect(&Timer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "(answered: %s)\n", qPrintable(box->text()));
      box->accept();
    }
  });
  Timer.start(50);
}

} // namespace

int main(int argc, char** argv) {
  velkori::TApplication app(argc, argv);
  QTimer boxes;
  AnswerMessageBoxes(boxes);
  // German regional settings, as the entries' defaults assume.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QTemporaryDir settings;
  velkori::QtPrinter printer;
  TDruckForm1 form(printer, settings.filePath(QStringLiteral("velkori.Ini")).toStdString(),
                   {VELKORI_EXAMPLES, "NACA2412.KOO"});
  form.show();
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1); // "PDF-Datei"
  FirstPreviewPaint watch;
  app.installEventFilter(&watch);
  std::printf("menu command to first preview page shown (PDF-Datei page, NACA 2412):\n");
  for (const char* chord : {"200", "2000"}) {
    form.Edit1->setText(QString::fromLatin1(chord));
    OpenPreviewMs(form, watch); // fonts and the preview's code warmed
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
      times.push_back(OpenPreviewMs(form, watch));
    }
    std::printf("  %5s mm, %2d pages: %7.1f ms (median of %zu)\n", chord, watch.Pages,
                velkori::bench::Median(times), times.size());
  }
  return 0;
}
