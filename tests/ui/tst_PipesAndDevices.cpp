// A profile folder holding things that are not regular files: the window
// still opens, and the scan stops at them as at a folder.
#include "FormFixture.h"
#include "FormTest.h"
#include "profile/Profil.h"
#include "ui/Application.h"

#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

class TestPipesAndDevices : public QObject {
  Q_OBJECT

private slots:
  void scanStopsAtPipesAndDevices_data();
  void scanStopsAtPipesAndDevices();
};

void TestPipesAndDevices::scanStopsAtPipesAndDevices_data() {
  QTest::addColumn<bool>("pipe");
  QTest::newRow("named pipe that nobody writes") << true;
  QTest::newRow("link to a device") << false;
}

void TestPipesAndDevices::scanStopsAtPipesAndDevices() {
  QFETCH(bool, pipe);
  TFormFixture fixture(TwoProfiles());
  const std::string special = fixture.Folder().File("work/b-odd.dat");
  if (pipe) {
    QCOMPARE(::mkfifo(special.c_str(), 0666), 0);
  } else {
    std::filesystem::create_symlink("/dev/null", special);
  }
  TDruckForm1& form = fixture.Open();
  QVERIFY(form.isVisible());
  QCOMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Dateizugriff verweigert.")});
  QCOMPARE(form.ListBox1->count(), 1); // a-rippe.KOO came before it
  QCOMPARE(form.ListBox1->item(0)->text(), QStringLiteral("Rippe A"));
}

VELKORI_FORM_TEST_MAIN(TestPipesAndDevices)

#include "tst_PipesAndDevices.moc"
