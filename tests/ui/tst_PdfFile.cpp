// "PDF-Datei" as the print target, from the main window through Qt's real
// save dialog; the file read back with poppler and pdfminer.
#include "FormFixture.h"
#include "FormTest.h"
#include "PdfTools.h"
#include "ui/Application.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>

using velkori::test::ReadPdfInfo;
using velkori::test::ReadPdfLines;

namespace {

// Answers the save dialog with a name, after noting its proposal and filter.
std::function<void(QFileDialog*)> SaveAs(const QString& name, QString* proposed,
                                         QStringList* filters) {
  return [=](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    *proposed = edit != nullptr ? edit->text() : QString();
    *filters = dialog->nameFilters();
    if (edit == nullptr) {
      dialog->reject();
      return;
    }
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

// Whether the page has a stroke ending at (X, Y) millimetres from its top-left corner.
bool HasStrokeEnd(const velkori::test::PdfPageLines& Page, double X, double Y) {
  for (const auto& l : Page.Lines) {
    for (const auto& [x, y] : {std::pair{l.X1, l.Y1}, std::pair{l.X2, l.Y2}}) {
      if (std::abs(x - X) < 0.01 && std::abs(y - Y) < 0.01) {
        return true;
      }
    }
  }
  return false;
}

} // namespace

class TestPdfFile : public TGermanFormTest {
  Q_OBJECT

private slots:
  void printsToTheFileNamedInTheDialog();
  void cancelWritesNothingAndSaysNothing();
  void replacingAFileIsAskedFirst();
};

void TestPdfFile::printsToTheFileNamedInTheDialog() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QVERIFY(form.ComboBox1->count() >= 2);
  QCOMPARE(form.ComboBox1->itemText(form.ComboBox1->count() - 1), QStringLiteral("PDF-Datei"));
  QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("Velkori-PDF")); // the default stays
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  form.ListBox1->setCurrentRow(1); // "Rippe B", from b-rippe.dat
  QString proposed;
  QStringList filters;
  fixture.Watcher.OnFileDialog =
      SaveAs(QString::fromStdString(fixture.Folder().File("work/vorlage")), &proposed, &filters);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  QCOMPARE(proposed, QStringLiteral("b-rippe.pdf"));
  QCOMPARE(filters, QStringList{QStringLiteral("PDF-Dokument (*.pdf)")});

  // ".pdf" was put on the name; an A4 landscape page with the outline at 1:1:
  // leading edge 20 mm into the printable area (which keeps 10 mm off the
  // paper's edges), trailing edge 200 mm behind it, chord line across the middle.
  const std::string pdf = fixture.Folder().File("work/vorlage.pdf");
  QVERIFY(std::filesystem::exists(pdf));
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/vorlage")));
  const auto info = ReadPdfInfo(pdf);
  QCOMPARE(info.Pages, 1);
  QVERIFY(std::abs(info.WidthPt - 842) < 1 && std::abs(info.HeightPt - 595) < 1);
  const auto pages = ReadPdfLines(pdf);
  QCOMPARE(pages.size(), std::size_t(1));
  QVERIFY(HasStrokeEnd(pages[0], 30, 105));
  QVERIFY(HasStrokeEnd(pages[0], 230, 105));
  QVERIFY(HasStrokeEnd(pages[0], 130, 105 - 20)); // 10 % of 200 mm above the chord line
}

void TestPdfFile::cancelWritesNothingAndSaysNothing() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  bool asked = false;
  fixture.Watcher.OnFileDialog = [&asked](QFileDialog* dialog) {
    asked = true;
    dialog->reject();
  };
  form.Button1->click();
  QVERIFY(asked);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  for (const auto& entry : std::filesystem::directory_iterator(fixture.Folder().File("work"))) {
    QVERIFY2(entry.path().extension() != ".pdf", entry.path().c_str());
  }
  // A bad measurement fails before the dialog.
  asked = false;
  form.Edit1->setText(QStringLiteral("x"));
  form.Button1->click();
  QTRY_COMPARE(fixture.Watcher.Boxes.size(), 1);
  QVERIFY(!asked);
}

void TestPdfFile::replacingAFileIsAskedFirst() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  fixture.Folder().Write("work/alt.pdf", "old");
  QString proposed;
  QStringList filters;
  fixture.Watcher.OnFileDialog =
      SaveAs(QString::fromStdString(fixture.Folder().File("work/alt.pdf")), &proposed, &filters);
  fixture.Watcher.Answer = QMessageBox::No;
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  QVERIFY2(fixture.Watcher.Boxes.first().Text.contains(QStringLiteral("existiert bereits")),
           qPrintable(fixture.Watcher.Boxes.first().Text));
  QCOMPARE(fixture.Folder().Read("work/alt.pdf"), std::string("old"));

  fixture.Watcher.Answer = QMessageBox::Yes;
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 2);
  QVERIFY(fixture.Folder().Read("work/alt.pdf").rfind("%PDF-", 0) == 0);
}

VELKORI_FORM_TEST_MAIN(TestPdfFile)

#include "tst_PdfFile.moc"
