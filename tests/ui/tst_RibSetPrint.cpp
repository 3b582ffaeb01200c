// The rib-set dialog's "Drucken" (to the printer chosen in the main window's
// list, "PDF-Datei" named before the job) and its PDF export, through real
// widgets; the pages read back with poppler.
#include "FormFixture.h"
#include "FormTest.h"
#include "PdfTools.h"
#include "PrintServiceClient.h"
#include "RibSetFixtures.h"
#include "support/PrintRequests.h"
#include "ui/RibSetDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>

using namespace velkori::test;

namespace {

// Answers the save dialog with a name, after noting the name it proposed.
std::function<void(QFileDialog*)> SaveAs(const std::string& name, QString* proposed) {
  // The returned answer copies the name and the pointer. The QString it points to must still live
  // when the file dialog opens.
  return [=](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // With no line edit named "fileNameEdit" the dialog is rejected and proposed stays unchanged,
    // so a later compare of it fails.
    if (edit == nullptr) {
      dialog->reject();
      return;
    }
    *proposed = edit->text();
    edit->setText(QString::fromStdString(name));
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

// Runs check on the rib-set dialog that the menu entry opens, then closes it
// without saving the set.
void InRibSetDialog(TFormFixture& fixture, const std::function<void(TRibSetDialog&)>& check) {
  // Opens the dialog through the menu action and runs check. It then closes the dialog, answering
  // "No" to the question about saving so that no file is written.
  InModalRibSetDialog(
      fixture.Watcher, [&] { fixture.Form().Rippensatz1->trigger(); }, check,
      [&](TRibSetDialog& dialog) {
        fixture.Watcher.Answer = QMessageBox::No; // "Änderungen ... speichern?"
        dialog.reject();
        QVERIFY(!dialog.isVisible());
      });
}

// Each rib's label, somewhere on the PDF's pages, and every page numbered.
void ExpectRibsOnNumberedPages(const std::string& pdf, int ribs) {
  // Each page p of N must carry "Seite p von N", for example "Seite 2 von 2" on the last of two
  // pages. The texts of all pages are joined, so a rib's label may sit on any page.
  const int pages = ReadPdfInfo(pdf).Pages;
  QVERIFY(pages >= 1);
  std::string all;
  for (int p = 1; p <= pages; ++p) {
    const std::string text = ReadPdfPageText(pdf, p);
    const std::string number = "Seite " + std::to_string(p) + " von " + std::to_string(pages);
    QVERIFY2(text.find(number) != std::string::npos, text.c_str());
    all += text;
  }
  for (int i = 1; i <= ribs; ++i) {
    // The " · 100 mm" suffix keeps "Rippe 1" from matching inside "Rippe 10".
    const std::string label = "Rippe " + std::to_string(i) + " · 100 mm";
    QVERIFY2(all.find(label) != std::string::npos, label.c_str());
  }
}

} // namespace

class TestRibSetPrint : public TGermanFormTest {
  Q_OBJECT

private slots:
  void printsToThePdfFileNamedBeforeTheJob();
  void printsToTheQueueChosenInTheWindow();
  void exportWritesAPdfByItsName();
  void printsTheWebsAfterTheRibs();
};

// First the file dialog is cancelled, then the name "work/satz" is given. The test afterwards
// expects satz.pdf, so ".pdf" is added on the way.
void TestRibSetPrint::printsToThePdfFileNamedBeforeTheJob() {
  TFormFixture fixture(OneProfile());
  TDruckForm1& form = fixture.Open();
  // The combo box's last entry is "PDF-Datei", which asks for a file name before each job.
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1); // "PDF-Datei"
  form.Edit1->setText(QStringLiteral("100"));
  InRibSetDialog(fixture, [&](TRibSetDialog& dialog) {
    QVERIFY(dialog.PrintButton->isEnabled());
    QCOMPARE(dialog.PrintButton->text(), QStringLiteral("Drucken"));
    dialog.RibCount->setValue(3);
    // Cancelled: nothing printed, nothing said.
    bool asked = false;
    fixture.Watcher.OnFileDialog = [&asked](QFileDialog* file) {
      asked = true;
      file->reject();
    };
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    QVERIFY(asked);
    // Cancelling the file dialog shows no message box and writes no file.
    QVERIFY(fixture.Watcher.Boxes.isEmpty());
    QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/satz.pdf")));

    QString proposed;
    fixture.Watcher.OnFileDialog = SaveAs(fixture.Folder().File("work/satz"), &proposed);
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    QVERIFY(fixture.Watcher.Boxes.isEmpty());
    // The set has not been saved yet, so the suggested name is "unbenannt.pdf".
    QCOMPARE(proposed, QStringLiteral("unbenannt.pdf"));
  });
  const std::string pdf = fixture.Folder().File("work/satz.pdf");
  QVERIFY(std::filesystem::exists(pdf));
  ExpectRibsOnNumberedPages(pdf, 3);
}

void TestRibSetPrint::printsToTheQueueChosenInTheWindow() {
  TFormFixture fixture(OneProfile());
  TDruckForm1& form = fixture.Open();
  // By default the window has the queue "Velkori-PDF" chosen, which asks for no file name.
  QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("Velkori-PDF"));
  form.Edit1->setText(QStringLiteral("100"));
  // A unique name lets WaitForFinishedJob find this job by its title, "Rippensatz - " followed by
  // the file name.
  const std::string name = UniqueName("satz", "-") + ".vrs";
  InRibSetDialog(fixture, [&](TRibSetDialog& dialog) {
    dialog.RibCount->setValue(2);
    dialog.SaveFile(fixture.Folder().File("work/" + name)); // the job is named after the file
    fixture.Watcher.OnFileDialog = [](QFileDialog* file) {
      QFAIL("a queue asks for no file name");
      file->reject();
    };
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    QVERIFY(fixture.Watcher.Boxes.isEmpty());
  });
  const JobRecord job = WaitForFinishedJob("Rippensatz - " + name);
  QVERIFY(job.Completed);
  QCOMPARE(job.Printer, std::string("Velkori-PDF"));
  // The queue's own output PDF for the job must show both ribs and page numbers.
  ExpectRibsOnNumberedPages(OutputPdf(job.Id), 2);
}

void TestRibSetPrint::exportWritesAPdfByItsName() {
  TFormFixture fixture(OneProfile());
  // Built directly with an empty printer, so "Drucken" is disabled and only the export can write a
  // PDF.
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(!dialog.PrintButton->isEnabled()); // no printer given
  dialog.RibCount->setValue(4);
  QString proposed;
  fixture.Watcher.OnFileDialog = SaveAs(fixture.Folder().File("work/rippen.pdf"), &proposed);
  QTest::mouseClick(dialog.ExportButton, Qt::LeftButton);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  const std::string pdf = fixture.Folder().File("work/rippen.pdf");
  // The file must start with "%PDF-": a PDF is written by the name's extension, not as SVG.
  QVERIFY(fixture.Folder().Read("work/rippen.pdf").rfind("%PDF-", 0) == 0);
  ExpectRibsOnNumberedPages(pdf, 4);
  const PdfInfo info = ReadPdfInfo(pdf);
  // 842 × 595 points is A4 landscape, each side checked to within one point.
  QVERIFY(std::abs(info.WidthPt - 842) < 1 && std::abs(info.HeightPt - 595) < 1);
}

// Three ribs with an upper and a lower spar, and a web between spars 1 and 2, give two bays of
// webs.
void TestRibSetPrint::printsTheWebsAfterTheRibs() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write(
      "work/stege.vrs", "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=100\r\nRandtiefe=100\r\n"
                        "Spannweite=200\r\nRippen=3\r\n"
                        "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefe=3\r\nAbstandWurzel=40\r\n"
                        "AbstandRand=40\r\n"
                        "[Holm2]\r\nSeite=unten\r\nBreite=5\r\nTiefe=3\r\nAbstandWurzel=40\r\n"
                        "AbstandRand=40\r\n"
                        "[Steg1]\r\nHolme=1 2\r\n");
  TDruckForm1& form = fixture.Open();
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1); // "PDF-Datei"
  form.Edit1->setText(QStringLiteral("100"));
  InRibSetDialog(fixture, [&](TRibSetDialog& dialog) {
    dialog.OpenFile(path);
    QString proposed;
    fixture.Watcher.OnFileDialog = SaveAs(fixture.Folder().File("work/stege.pdf"), &proposed);
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    QVERIFY(fixture.Watcher.Boxes.isEmpty());
  });
  const std::string pdf = fixture.Folder().File("work/stege.pdf");
  ExpectRibsOnNumberedPages(pdf, 3);
  std::string all;
  for (int p = 1; p <= ReadPdfInfo(pdf).Pages; ++p)
    all += ReadPdfPageText(pdf, p);
  // The two bays' webs, after the last rib.
  const std::size_t lastRib = all.find("Rippe 3");
  for (const char* web : {"Steg 1–2", "Steg 2–3"}) {
    const std::size_t at = all.find(web);
    QVERIFY2(at != std::string::npos && at > lastRib, web);
  }
}

VELKORI_FORM_TEST_MAIN(TestRibSetPrint)

#include "tst_RibSetPrint.moc"
