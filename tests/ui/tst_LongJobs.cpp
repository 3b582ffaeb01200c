// Long print jobs from the window, to "PDF-Datei": a job of many pages is
// put to the user first, and a job that runs a while shows its progress with
// "Abbrechen", which abandons it; nothing is written unless it is finished.
#include "FormFixture.h"
#include "FormTest.h"
#include "PdfTools.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "pages/PrintJob.h"
#include "platform/PdfFilePrinter.h"
#include "ui/PageTexts.h"
#include "ui/PrintProgress.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <filesystem>

namespace {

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

// A thick rib of 199 points: many strokes on each of its many pages.
std::vector<std::pair<std::string, std::string>> ThickRib() {
  std::string text = "Dicke Rippe\r\n";
  for (int i = 0; i < 199; ++i) {
    const double t = 2 * M_PI * i / 198;
    text += velkori::FileNumber((1 + std::cos(t)) / 2, 6) + " " +
            velkori::FileNumber(0.3 * std::sin(t), 6) + "\r\n";
  }
  return {{"dick.dat", text}};
}

} // namespace

class TestLongJobs : public TGermanFormTest {
  Q_OBJECT

private slots:
  void manyPagesAreAskedFirst();
  void progressCancelAbandonsTheJob();
};

void TestLongJobs::manyPagesAreAskedFirst() {
  TFormFixture fixture(ThickRib());
  TDruckForm1& form = fixture.Open();
  form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  form.Edit1->setText(QStringLiteral("3000"));
  const std::string pdf = fixture.Folder().File("lang.pdf");
  fixture.Watcher.OnFileDialog = SaveAs(pdf);

  fixture.Watcher.Answer = QMessageBox::No;
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  const TSeenBox asked = fixture.Watcher.Boxes[0];
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^Die Schablone braucht (\\d+) Seiten\\. Drucken\\?$"))
          .match(asked.Text);
  QVERIFY2(match.hasMatch(), qPrintable(asked.Text));
  QCOMPARE(asked.Icon, QMessageBox::Question);
  QCOMPARE(asked.ButtonCount, 2);
  QCOMPARE(asked.Format, Qt::PlainText);
  QVERIFY(!std::filesystem::exists(pdf));

  fixture.Watcher.Answer = QMessageBox::Yes;
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 2);
  QCOMPARE(fixture.Watcher.Boxes[1].Text, asked.Text);
  QVERIFY(match.captured(1).toInt() > 20);
  QCOMPARE(velkori::test::ReadPdfInfo(pdf).Pages, match.captured(1).toInt());
}

// A printer as slow as a real one can be: each new page takes 20 ms.
class SlowPrinter : public velkori::TPrinter {
public:
  explicit SlowPrinter(velkori::TPrinter& Through) : through_(Through) {}
  std::vector<std::string> Printers() override { return through_.Printers(); }
  int PrinterIndex() override { return through_.PrinterIndex(); }
  void SetPrinterIndex(int Index) override { through_.SetPrinterIndex(Index); }
  std::vector<std::string> Fonts() override { return through_.Fonts(); }
  void SetTitle(const std::string& Title) override { through_.SetTitle(Title); }
  void SetLandscape() override { through_.SetLandscape(); }
  void BeginDoc() override { through_.BeginDoc(); }
  velkori::TCanvas& Canvas() override { return through_.Canvas(); }
  void SetLometric() override { through_.SetLometric(); }
  int VertSize() override { return through_.VertSize(); }
  int HorzSize() override { return through_.HorzSize(); }
  void NewPage() override {
    QTest::qSleep(20);
    through_.NewPage();
  }
  void EndDoc() override { through_.EndDoc(); }
  void Abort() override { through_.Abort(); }

private:
  velkori::TPrinter& through_;
};

// A job of Sheets one-page sheets through the window's progress, to a PDF file.
void PrintThroughProgress(QWidget* Window, int Sheets, const std::string& File) {
  velkori::PdfFilePrinter pdf;
  pdf.SetFileName(File);
  pdf.SetLandscape();
  SlowPrinter slow(pdf);
  TPrintJobOptions options;
  options.Texts = velkori::GermanPageTexts();
  velkori::TPrintProgress progress(Window);
  progress.Attach(options);
  const TPrintSheet sheet{[](velkori::TCanvas& Canvas, TPageSize) {
                            Canvas.MoveTo(200, -200);
                            Canvas.LineTo(1200, -200);
                          },
                          std::nullopt};
  PrintSheets(slow, std::vector<TPrintSheet>(std::size_t(Sheets), sheet), options);
}

void TestLongJobs::progressCancelAbandonsTheJob() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QString cancel;
  fixture.Watcher.OnOtherDialog = [&cancel](QDialog* dialog) {
    if (auto* progress = qobject_cast<QProgressDialog*>(dialog)) {
      const auto buttons = progress->findChildren<QPushButton*>();
      if (!buttons.isEmpty()) {
        cancel = buttons.first()->text();
        buttons.first()->click(); // as the user does
      }
    }
  };
  // A quick job: no progress, the file written.
  const std::string quick = fixture.Folder().File("schnell.pdf");
  PrintThroughProgress(&form, 5, quick);
  QVERIFY(fixture.Watcher.OtherDialogs.isEmpty());
  QCOMPARE(velkori::test::ReadPdfInfo(quick).Pages, 5);

  // Two seconds of pages (asked first, and "Ja"): the progress shows, the
  // watcher clicks it away ("Abbrechen"), and the job is abandoned without a file.
  fixture.Watcher.Answer = QMessageBox::Yes;
  const std::string slow = fixture.Folder().File("abgebrochen.pdf");
  QVERIFY_THROWS_EXCEPTION(velkori::AbortError, PrintThroughProgress(&form, 100, slow));
  QCOMPARE(cancel, QStringLiteral("Abbrechen"));
  QVERIFY(!std::filesystem::exists(slow));
  QCOMPARE(fixture.Watcher.Texts(),
           QStringList{QStringLiteral("Die Schablone braucht 100 Seiten. Drucken?")});
}

VELKORI_FORM_TEST_MAIN(TestLongJobs)
#include "tst_LongJobs.moc"
