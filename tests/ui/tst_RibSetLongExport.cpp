// The rib-set dialog's export of hundreds of nested ribs runs off the
// window's thread: the dialog keeps painting, a progress dialog with
// "Abbrechen" shows once the export has run a second, the user's clicks on
// the dialog meanwhile are not taken, and "Abbrechen" ends the export with
// nothing written.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "core/Errors.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace {

// Builds a rib-set file with the given rib count and a [Laser] section of 600 × 100 mm sheets but
// no [Erleichterung] section. With 500 ribs the nested export runs longer than a second, and with
// 6 it finishes before any progress shows.
std::string NestedSet(int ribs) {
  return "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=200\r\nRandtiefe=120\r\n"
         "Spannweite=3000\r\nRippen=" +
         std::to_string(ribs) +
         "\r\n[Laser]\r\nSchnittbreite=0,2\r\nTafelbreite=600\r\nTafelhoehe=100\r\n"
         "Abstand=2\r\n";
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
  // The counter becomes the widget's event filter at construction. It must outlive every paint the
  // test counts, which the stack order in the test keeps.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Count = 0;

protected:
  // Returning false only counts the event: the paint still reaches the widget, so the panel keeps
  // drawing as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++Count;
    return false;
  }
};

// Looks among all top-level widgets for a visible QProgressDialog named "JobProgress". A hidden
// one counts as none, so after "Abbrechen" this returns nullptr again.
QProgressDialog* ShownProgress() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* progress = qobject_cast<QProgressDialog*>(widget);
        progress && progress->objectName() == QLatin1String("JobProgress") && progress->isVisible())
      return progress;
  return nullptr;
}

// Lists plain file names directly in the folder, without recursion and in the iterator's order.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

} // namespace

class TestRibSetLongExport : public TGermanFormTest {
  Q_OBJECT

private slots:
  void longExportPaintsAndIsCalledOff();
  void shortExportShowsNoProgress();
};

void TestRibSetLongExport::longExportPaintsAndIsCalledOff() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/satz.vrs", NestedSet(500));
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  const std::vector<std::string> before = FilesIn(fixture.Folder().File("work"));

  // While the export runs: the panel is asked to repaint, "Schließen" is
  // clicked, and "Abbrechen" once the progress shows.
  PaintCounter paints(dialog.Panel);
  // Stays -1 if the progress dialog never shows, which the check at the end then reports.
  int paintsBeforeProgress = -1;
  bool progressSeen = false;
  QElapsedTimer clock;
  qint64 progressAfterMs = 0;
  QTimer poke;
  // Each tick runs only if the event loop turns while ExportFile is busy. On every tick it asks
  // the panel to repaint and clicks "Schließen". On the first tick that finds the progress dialog
  // it notes the time and the paint count, then presses its only button, "Abbrechen".
  QObject::connect(&poke, &QTimer::timeout, [&] {
    dialog.Panel->update();
    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton);
    if (QProgressDialog* progress = ShownProgress(); progress && !progressSeen) {
      progressSeen = true;
      progressAfterMs = clock.elapsed();
      paintsBeforeProgress = paints.Count;
      auto* cancel = progress->findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
      QTest::mouseClick(cancel, Qt::LeftButton);
    }
  });
  poke.start(50);
  // The clock starts just before the export, so progressAfterMs is measured from the export's
  // start.
  clock.start();
  bool abandoned = false;
  // A cancelled export leaves ExportFile as velkori::AbortError. Any other outcome leaves
  // abandoned false.
  try {
    dialog.ExportFile(fixture.Folder().File("work/rippen.dxf"));
  } catch (const velkori::AbortError&) {
    abandoned = true;
  }
  poke.stop();

  QVERIFY2(progressSeen, "the progress dialog showed");
  QVERIFY2(progressAfterMs >= 1000, qPrintable(QString::number(progressAfterMs)));
  // About 20 ticks of 50 ms pass in the first second, so more than 5 paints show that the panel
  // kept painting during the export.
  QVERIFY2(paintsBeforeProgress > 5, qPrintable(QString::number(paintsBeforeProgress)));
  QVERIFY2(abandoned, "Abbrechen ended the export");
  QVERIFY2(dialog.isVisible(), "the clicks on Schließen during the export were not taken");
  // An unchanged listing means a cancelled export leaves neither sheet files nor temporary files
  // behind.
  QCOMPARE(FilesIn(fixture.Folder().File("work")), before); // no sheet, no temporary
  QCOMPARE(ShownProgress(), nullptr);
}

// Polls every 20 ms for a progress dialog during an export of 6 ribs. A nested export names its
// sheets with a number, hence rippen-1.dxf.
void TestRibSetLongExport::shortExportShowsNoProgress() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/satz.vrs", NestedSet(6));
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  bool progressSeen = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] { progressSeen |= ShownProgress() != nullptr; });
  look.start(20);
  dialog.ExportFile(fixture.Folder().File("work/rippen.dxf"));
  look.stop();
  QVERIFY(!progressSeen);
  QVERIFY(std::filesystem::exists(fixture.Folder().File("work/rippen-1.dxf")));
}

VELKORI_FORM_TEST_MAIN(TestRibSetLongExport)

#include "tst_RibSetLongExport.moc"
