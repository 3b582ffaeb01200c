// A first start under the user's own regional settings (the test run names
// the locale and the lower planking it must show): the defaults are shown
// with the user's decimal separator, so that the first print is not refused.
#include "FormFixture.h"
#include "FormTest.h"
#include "PrintServiceClient.h"
#include "ui/Application.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using velkori::test::WaitForFinishedJob;

class TestRegionalDefaults : public QObject { // no pinned locale: the process's own
  Q_OBJECT

private slots:
  void firstStartPrintsWithTheDefaults();
};

void TestRegionalDefaults::firstStartPrintsWithTheDefaults() {
  const QString expected = qEnvironmentVariable("VELKORI_EXPECTED_SKIN_BOTTOM");
  QVERIFY2(!expected.isEmpty(), "the test run names the expected default");
  // The locale in the profile's name keeps the jobs of the runs apart.
  const std::string name = "Rippe " + qEnvironmentVariable("LANG").toStdString();
  TFormFixture fixture({{"rippe.dat", name + "\r\n1 0\r\n0.5 0.1\r\n0 0\r\n0.5 -0.1\r\n1 0\r\n"}});
  TDruckForm1& form = fixture.Open();
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Texts(), QStringList());
  QVERIFY(WaitForFinishedJob("Profil - " + name).Completed);
  QCOMPARE(form.Edit3->text(), expected);
  fixture.Close();
  QCOMPARE(fixture.Folder().Read("settings/velkori.Ini"),
           "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\nbo=2\r\nbu=" + expected.toStdString() +
               "\r\n");
}

VELKORI_FORM_TEST_MAIN(TestRegionalDefaults)

#include "tst_RegionalDefaults.moc"
