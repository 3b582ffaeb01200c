// "Seiten&ansicht..." through real widgets: Qt's preview shows as many pages
// as the print makes, on the chosen printer's page, and draws each of them
// stroke for stroke as the printed PDF page.
#include "FormFixture.h"
#include "FormTest.h"
#include "PdfTools.h"
#include "PrintServiceClient.h"
#include "platform/PageGeometry.h"
#include "platform/PdfFilePrinter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <unistd.h>

using velkori::test::PdfLine;
using velkori::test::PdfPageLines;
using velkori::test::ReadPdfLines;

namespace {

// A rhombus under a name no other test prints.
std::vector<std::pair<std::string, std::string>> OneRib() {
  // The process id makes this rib's name, and with it the queue job title looked up by "Profil - "
  // and the listed name, differ from run to run.
  const std::string name = "Vorschau " + std::to_string(::getpid());
  // The points go from (1, 0) to the leading edge at (0, 0) and back, 0.06 above and below the
  // chord line, closing a rhombus.
  return {{"rippe.dat", name + "\r\n1 0\r\n0.5 0.06\r\n0 0\r\n0.5 -0.06\r\n1 0\r\n"}};
}

// What the preview showed: its page count, and its pages drawn into a PDF
// file by the preview's own drawing (the dialog's paint request).
struct Previewed {
  // Stays -1 when no preview dialog reached the handler, so a preview that never opened fails the
  // page count check rather than matching an empty print.
  int Pages = -1;
  std::string File;
};

// The watcher handler records the preview's page count and draws its pages into File while the
// dialog is open; it is cleared afterwards so later dialogs of the same fixture are not caught.
Previewed OpenPreview(TFormFixture& Fixture, const std::string& File) {
  Previewed seen;
  Fixture.Watcher.OnOtherDialog = [&](QDialog* dialog) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    // Other dialogs passing through the watcher leave the result untouched.
    if (preview == nullptr || widget == nullptr) {
      return;
    }
    seen.Pages = widget->pageCount();
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    // The file printer gets the same page setup as the PDF target, so preview strokes can be
    // compared by coordinate with the printed file.
    velkori::SetUpPdfPage(file, true, velkori::kPdfMarginMm);
    file.setOutputFileName(QString::fromStdString(File));
    // The preview dialog draws its pages from paintRequested; emitting it with the file printer
    // renders exactly what the preview shows.
    emit preview->paintRequested(&file);
    // Set only after drawing, so File stays empty when the handler never ran.
    seen.File = File;
  };
  // Through the menu, as a user opens it.
  TDruckForm1& form = Fixture.Form();
  // The Datei menu has to be visible before the key; Key_A then picks "Seiten&ansicht...". If it
  // never shows, the preview is not opened and Pages stays -1.
  form.MainMenu1->setActiveAction(form.Datei1->menuAction());
  if (QTest::qWaitFor([&] { return form.Datei1->isVisible(); })) {
    QTest::keyClick(form.Datei1, Qt::Key_A); // returns once the dialog has closed
  }
  Fixture.Watcher.OnOtherDialog = nullptr;
  return seen;
}

// Ends are compared within 0.01 in either order, because a stroke may be drawn reversed: (0,
// 0)-(10, 5) matches (10, 5.005)-(0, 0).
bool Same(const PdfLine& A, const PdfLine& B) {
  const auto near = [](double a, double b) { return std::abs(a - b) <= 0.01; };
  return (near(A.X1, B.X1) && near(A.Y1, B.Y1) && near(A.X2, B.X2) && near(A.Y2, B.Y2)) ||
         (near(A.X1, B.X2) && near(A.Y1, B.Y2) && near(A.X2, B.X1) && near(A.Y2, B.Y1));
}

// Answers the save dialog with a name.
std::function<void(QFileDialog*)> SaveAs(const std::string& Name) {
  return [Name](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr) {
      dialog->reject();
      return;
    }
    edit->setText(QString::fromStdString(Name));
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

} // namespace

class TestPreview : public TGermanFormTest {
  Q_OBJECT

private slots:
  void pdfFilePagesAreThePrintedPages_data();
  void pdfFilePagesAreThePrintedPages();
  void queuePagesAreAsManyAsPrinted();
  void badMeasurementOpensNothing();
  void menuItemFollowsDrucken();
};

void TestPreview::pdfFilePagesAreThePrintedPages_data() {
  QTest::addColumn<QString>("chord");
  QTest::addColumn<int>("pages");
  QTest::newRow("200 mm: one page") << QStringLiteral("200") << 1;
  // A 1000 mm chord does not fit one landscape page and spreads over four.
  QTest::newRow("1000 mm: over several") << QStringLiteral("1000") << 4;
}

void TestPreview::pdfFilePagesAreThePrintedPages() {
  QFETCH(QString, chord);
  QFETCH(int, pages);
  TFormFixture fixture(OneRib());
  TDruckForm1& form = fixture.Open();
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  form.Edit1->setText(chord);

  const std::string printed = fixture.Folder().File("gedruckt.pdf");
  fixture.Watcher.OnFileDialog = SaveAs(printed);
  // The printed file is the reference that the preview's pages are checked against, page by page.
  form.Button1->click();
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  const std::vector<PdfPageLines> printedPages = ReadPdfLines(printed);
  QCOMPARE(int(printedPages.size()), pages);

  const Previewed preview = OpenPreview(fixture, fixture.Folder().File("vorschau.pdf"));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  QCOMPARE(preview.Pages, pages);
  const std::vector<PdfPageLines> previewPages = ReadPdfLines(preview.File);
  QCOMPARE(previewPages.size(), printedPages.size());
  for (std::size_t i = 0; i < previewPages.size(); ++i) {
    // Equal stroke counts, plus each preview stroke being found among the printed page's strokes.
    QCOMPARE(previewPages[i].Lines.size(), printedPages[i].Lines.size());
    for (const PdfLine& line : previewPages[i].Lines) {
      QVERIFY2(std::any_of(printedPages[i].Lines.begin(), printedPages[i].Lines.end(),
                           [&](const PdfLine& p) { return Same(line, p); }),
               qPrintable(QStringLiteral("page %1: a stroke not printed").arg(i + 1)));
    }
  }
}

void TestPreview::queuePagesAreAsManyAsPrinted() {
  // The queue with margins: its own printable area decides the pages.
  TFormFixture fixture(OneRib());
  TDruckForm1& form = fixture.Open();
  // This queue's own printable area, not the PDF target's, decides how the 1000 mm chord is split.
  const int margins = form.ComboBox1->findText(QStringLiteral("Velkori-Margins"));
  QVERIFY(margins >= 0);
  form.ComboBox1->setCurrentIndex(margins);
  form.Edit1->setText(QStringLiteral("1000"));
  // The preview comes first; the job then printed to the queue is awaited by its title and its
  // output's pages counted.
  const Previewed preview = OpenPreview(fixture, fixture.Folder().File("vorschau.pdf"));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  form.Button1->click();
  const auto job = velkori::test::WaitForFinishedJob(
      "Profil - " + form.ListBox1->currentItem()->text().toStdString());
  QVERIFY(job.Completed);
  QCOMPARE(preview.Pages, int(ReadPdfLines(velkori::test::OutputPdf(job.Id)).size()));
  QCOMPARE(preview.Pages, 4);
}

void TestPreview::badMeasurementOpensNothing() {
  TFormFixture fixture(OneRib());
  TDruckForm1& form = fixture.Open();
  form.Edit1->setText(QStringLiteral("x"));
  // Triggered directly: the bad entry must give its box and open no preview dialog.
  form.Seitenansicht1->trigger();
  QTRY_COMPARE(fixture.Watcher.Boxes.size(), 1);
  QCOMPARE(fixture.Watcher.Boxes.first().Text,
           QStringLiteral("'x' ist kein gültiger Fließkommawert."));
  QVERIFY(fixture.Watcher.OtherDialogs.isEmpty());
}

void TestPreview::menuItemFollowsDrucken() {
  TFormFixture fixture(OneRib());
  TDruckForm1& form = fixture.Open();
  // Seitenansicht1 has to follow Drucken1 directly in the Datei menu.
  const QList<QAction*> items = form.Datei1->actions();
  const auto at = items.indexOf(form.Drucken1);
  QVERIFY(at >= 0 && at + 1 < items.size());
  QCOMPARE(items[at + 1], form.Seitenansicht1);
  QCOMPARE(form.Seitenansicht1->text(), QStringLiteral("Seiten&ansicht..."));
}

VELKORI_FORM_TEST_MAIN(TestPreview)
#include "tst_Preview.moc"
