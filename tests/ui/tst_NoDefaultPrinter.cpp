// Start-up on a system without a default printer: the error is shown, the
// remaining start-up steps still run, and the PDF file is the print target.
#include "FormFixture.h"
#include "FormTest.h"
#include "ui/Application.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestNoDefaultPrinter : public TGermanFormTest {
  Q_OBJECT

private slots:
  void startUpGoesOnAfterTheError();
};

void TestNoDefaultPrinter::startUpGoesOnAfterTheError() {
  TFormFixture fixture(TwoProfiles(), "[Velkori]\r\nSchrift=3\r\nt=123\r\nbo=3\r\n");
  TDruckForm1& form = fixture.Open();
  QCOMPARE(fixture.Watcher.Texts(),
           QStringList{QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt.")});
  QCOMPARE(form.ComboBox1->count(), 1);
  QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("PDF-Datei"));
  QVERIFY(form.ComboBox2->count() > 0);                // the system's font families
  QCOMPARE(form.Edit1->text(), QStringLiteral("123")); // the settings were read
  QCOMPARE(form.Edit2->text(), QStringLiteral("3"));
  QCOMPARE(form.ListBox1->count(), 2); // and the profiles listed
  QCOMPARE(form.ListBox1->currentRow(), 0);

  // Printing goes to the PDF file.
  fixture.Watcher.OnFileDialog = [&fixture](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setText(QString::fromStdString(fixture.Folder().File("work/ohne-drucker.pdf")));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Texts().size(), 1);
  QVERIFY(fixture.Folder().Read("work/ohne-drucker.pdf").rfind("%PDF-", 0) == 0);

  // The close keeps what was read rather than writing the defaults.
  form.close();
  // An empty font list says nothing about the stored font, which stays.
  QVERIFY(fixture.Folder().Read("settings/velkori.Ini").find("Schrift=3\r\n") != std::string::npos);
  QVERIFY(fixture.Folder().Read("settings/velkori.Ini").find("t=123\r\nbo=3\r\n") !=
          std::string::npos);
}

VELKORI_FORM_TEST_MAIN(TestNoDefaultPrinter)

#include "tst_NoDefaultPrinter.moc"
