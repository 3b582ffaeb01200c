// Printing and exporting from the main window, through the test run's own
// print service and Qt's real save dialog.
#include "FormFixture.h"
#include "FormTest.h"
#include "PdfTools.h"
#include "PrintServiceClient.h"
#include "profile/Profil.h"
#include "ui/Application.h"
#include "ui/PaintBox.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

using velkori::test::FindJob;
using velkori::test::ReadPdfInfo;
using velkori::test::ReadPdfWords;
using velkori::test::WaitForFinishedJob;

namespace {

// Types a name into the save dialog and confirms it, after checking the proposal.
std::function<void(QFileDialog*)> SaveAs(const QString& name, QString* proposed) {
  // The returned lambda becomes the watcher's script for the next file dialog. It finds Qt's own
  // file name edit by its object name. If the edit is missing, it records an empty proposal and
  // rejects, so the dialog is closed either way and the calling test sees the empty proposal.
  return [name, proposed](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The proposal is read before the name is replaced, so it holds what the dialog suggested on
    // opening, e.g. "a-rippe.dxf".
    if (proposed != nullptr) {
      *proposed = edit != nullptr ? edit->text() : QString();
    }
    if (edit == nullptr) {
      dialog->reject();
      return;
    }
    edit->setText(name);
    // Return confirms the dialog as a user would, so the dialog's own checks, such as its
    // overwrite question, still run.
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

// A whole-word match over the words read from the PDF, so a word that only contains the text does
// not count.
bool HasWord(const std::vector<velkori::test::PdfWord>& words, const std::string& text) {
  for (const auto& word : words) {
    if (word.Text == text) {
      return true;
    }
  }
  return false;
}

} // namespace

// Each slot builds its own TFormFixture and opens the form from it; dialog scripts and answers are
// set on that fixture only.
class TestPrintAndExport : public TGermanFormTest {
  Q_OBJECT

private slots:

  void printsTheSelectedProfileOnOneLandscapePage();
  void invalidMeasurementSendsNoJob();
  void emptyFolderMakesTheCommandsDoNothing();
  void previewShowsTheSelectedProfile();
  void exportProposesAndForcesTheDxfName();
  void cancelWritesNothingAndOverwriteReplacesWhole();
  void forcedExtensionAsksBeforeReplacingAnotherFile();
  void exportKeepsTheBytesOfALatin1FileName();
};

void TestPrintAndExport::printsTheSelectedProfileOnOneLandscapePage() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  // The job title checked below, "Profil - Rippe B", is built from the name of the profile loaded
  // for this row.
  form.ListBox1->setCurrentRow(1); // "Rippe B"
  const int fonts = form.ComboBox2->count();
  QVERIFY(fonts > 0);
  form.ComboBox2->setCurrentIndex(0);
  // A real mouse click rather than click(), so the button's press and release events run; no
  // message box may appear on the way to the job.
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  const auto job = WaitForFinishedJob("Profil - Rippe B");
  QVERIFY(job.Completed);
  const std::string pdf = velkori::test::OutputPdf(job.Id);
  const auto info = ReadPdfInfo(pdf);
  QCOMPARE(info.Pages, 1);
  const auto words = ReadPdfWords(pdf);
  QVERIFY(HasWord(words, "Rippe") && HasWord(words, "B"));
  // The title runs up the portrait sheet: the page was printed landscape.
  QVERIFY(words.front().YMax - words.front().YMin > words.front().XMax - words.front().XMin);
}

void TestPrintAndExport::invalidMeasurementSendsNoJob() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  // "1.5" has a point where the German locale expects a comma, so reading the field fails with the
  // quoted message and printing stops there.
  form.Edit3->setText(QStringLiteral("1.5"));
  form.Drucken1->trigger();
  QTRY_COMPARE(fixture.Watcher.Texts(),
               QStringList{QStringLiteral("'1.5' ist kein gültiger Fließkommawert.")});
  // Gives a job sent by mistake time to reach the print service; without the wait, FindJob could
  // run before any job arrived and pass by accident.
  QTest::qWait(500);
  QVERIFY(!FindJob("Profil - Rippe A").has_value());
}

void TestPrintAndExport::emptyFolderMakesTheCommandsDoNothing() {
  // The only file is notes.txt, which the list does not show, so the form starts with an empty
  // list.
  TFormFixture fixture(std::vector<std::pair<std::string, std::string>>{{"notes.txt", "nothing"}});
  TDruckForm1& form = fixture.Open();
  QCOMPARE(form.ListBox1->count(), 0);
  int dialogs = 0;
  // Counts dialogs instead of scripting one: any save dialog opened here fails the test, and
  // rejecting it keeps the test from blocking.
  fixture.Watcher.OnFileDialog = [&dialogs](QFileDialog* dialog) {
    ++dialogs;
    dialog->reject();
  };
  // Print, export and moving down the list must each do nothing without a selection.
  form.Button1->click();
  form.Button3->click();
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  // Lets any queued reaction to the clicks and the key run before the counts are checked.
  QTest::qWait(300);
  QCOMPARE(dialogs, 0);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  // -1: Down in an empty list selects no row.
  QCOMPARE(form.ListBox1->currentRow(), -1);
}

void TestPrintAndExport::previewShowsTheSelectedProfile() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QTest::keyClick(form.ListBox1, Qt::Key_Down); // "Rippe B": (0.5, 0.1) and (0.5, -0.1)
  const QImage image = form.PaintBox1->grab().toImage();
  // The traces below put the chord from x 10 to x 216, 206 pixels, on the middle row y 41; a point
  // (0.5, 0.1) lands at x 10 + 0.5 × 206 = 113 and at y 41 - 20 = 21.
  QCOMPARE(image.size(), QSize(226, 82));
  // The alpha byte is masked off so each comparison is on RGB only.
  const auto colour = [&image](int x, int y) { return image.pixelColor(x, y).rgb() & 0xFFFFFF; };
  QCOMPARE(colour(0, 0), 0x000000u); // the frame
  QCOMPARE(colour(225, 81), 0x000000u);
  QCOMPARE(colour(113, 10), 0xFFFFFFu); // the white box
  QCOMPARE(colour(150, 41), 0x808080u); // the grey chord line inside the profile
  QCOMPARE(colour(113, 21), 0x000000u); // (0.5, 0.1): 0.1 x 206 = 20.6 truncates to 20
  QCOMPARE(colour(113, 61), 0x000000u); // (0.5, -0.1): -20.6 truncates to -20
  // Rows 20 and 62 must stay white: rounding 20.6 to 21 would have put the points there, so these
  // checks show the offsets were truncated.
  QCOMPARE(colour(113, 20), 0xFFFFFFu);
  QCOMPARE(colour(113, 62), 0xFFFFFFu);
  QCOMPARE(colour(10, 41), 0x000000u);  // the leading edge
  QCOMPARE(colour(216, 41), 0x000000u); // the trailing edge
}

void TestPrintAndExport::exportProposesAndForcesTheDxfName() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QString proposed;
  fixture.Watcher.OnFileDialog =
      SaveAs(QString::fromStdString(fixture.Folder().File("work/rippe.txt")), &proposed);
  form.Button3->click();
  // The proposal is the selected profile file's name with .dxf in place of its extension:
  // a-rippe.KOO becomes a-rippe.dxf.
  QCOMPARE(proposed, QStringLiteral("a-rippe.dxf"));
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/rippe.txt")));
  const std::string dxf = fixture.Folder().Read("work/rippe.dxf");
  // rfind from position 0 can only match at the start, so this is a starts-with test: the file
  // opens directly with the ENTITIES section, in CRLF line ends.
  QVERIFY(dxf.rfind("0\r\nSECTION\r\n2\r\nENTITIES\r\n", 0) == 0);
  QCOMPARE(std::count(dxf.begin(), dxf.end(), '\n'), 72L); // five points: 4 segments
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestPrintAndExport::cancelWritesNothingAndOverwriteReplacesWhole() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Exportieren1->trigger(); // no script: the dialog is cancelled
  // The work folder still holds only the two profile files, so the cancelled export wrote nothing.
  QCOMPARE(std::distance(std::filesystem::directory_iterator(fixture.Folder().File("work")), {}),
           2L);
  const std::string target = fixture.Folder().File("work/a-rippe.dxf");
  // A 50000-byte file of 'x' makes any leftover tail visible if the new file were written over it
  // without truncation.
  fixture.Folder().Write("work/a-rippe.dxf", std::string(50000, 'x'));
  fixture.Watcher.Answer = QMessageBox::Yes; // the dialog's own overwrite question
  fixture.Watcher.OnFileDialog = SaveAs(QString::fromStdString(target), nullptr);
  form.Button3->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1); // asked in German before replacing
  QVERIFY2(fixture.Watcher.Boxes.first().Text.contains(QStringLiteral("existiert bereits")),
           qPrintable(fixture.Watcher.Boxes.first().Text));
  const std::string dxf = fixture.Folder().Read("work/a-rippe.dxf");
  QVERIFY(dxf.rfind("0\r\nSECTION\r\n", 0) == 0);
  // Smaller than the old file and free of 'x': the old contents were replaced whole, not
  // overwritten in place.
  QVERIFY(dxf.size() < 50000 && dxf.find('x') == std::string::npos);
  // The file's last line is EOF ended by CRLF, not by a bare LF.
  QVERIFY(dxf.size() >= 4 && dxf.compare(dxf.size() - 4, 4, "EOF\n") != 0 &&
          dxf.compare(dxf.size() - 5, 5, "EOF\r\n") == 0);
}

void TestPrintAndExport::forcedExtensionAsksBeforeReplacingAnotherFile() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  fixture.Folder().Write("work/plan.dxf", "keep me");
  fixture.Watcher.OnFileDialog =
      SaveAs(QString::fromStdString(fixture.Folder().File("work/plan.txt")), nullptr);
  // No must leave the file untouched; the second click, answered Yes, then replaces it.
  fixture.Watcher.Answer = QMessageBox::No;
  form.Button3->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  QVERIFY2(fixture.Watcher.Boxes.first().Text.contains(QStringLiteral("plan.dxf")),
           qPrintable(fixture.Watcher.Boxes.first().Text));
  QVERIFY2(fixture.Watcher.Boxes.first().Text.contains(QStringLiteral("existiert bereits")),
           qPrintable(fixture.Watcher.Boxes.first().Text));
  QCOMPARE(fixture.Folder().Read("work/plan.dxf"), std::string("keep me"));
  fixture.Watcher.Answer = QMessageBox::Yes;
  form.Button3->click();
  QVERIFY(fixture.Folder().Read("work/plan.dxf").rfind("0\r\nSECTION", 0) == 0);
}

// A name from an 8-bit code page is not valid UTF-8; it is shown decoded, and
// the file written under the same bytes with the new extension.
void TestPrintAndExport::exportKeepsTheBytesOfALatin1FileName() {
  // The profile file's name and its first line hold the single byte \xE4; the checks below expect
  // the proposal "fläche.dxf" and a .dxf file under the same bytes.
  TFormFixture fixture(std::vector<std::pair<std::string, std::string>>{
      {"fl\xE4"
       "che.dat",
       "Fl\xE4"
       "che\r\n1 0\r\n0.5 0.1\r\n0 0\r\n1 0\r\n"}});
  TDruckForm1& form = fixture.Open();
  QString proposed;
  // Unlike SaveAs, this script keeps the proposal and only confirms it, so the file is written
  // under the name the dialog proposed.
  fixture.Watcher.OnFileDialog = [&proposed](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    proposed = edit->text();
    QTest::keyClick(edit, Qt::Key_Return);
  };
  form.Button3->click();
  QCOMPARE(proposed, QStringLiteral("fläche.dxf"));
  QVERIFY(fixture.Folder()
              .Read("work/fl\xE4"
                    "che.dxf")
              .rfind("0\r\nSECTION", 0) == 0);
  // Two entries, the .dat and the new .dxf; a name written with different bytes would show up as a
  // different entry in the directory listing.
  QCOMPARE(std::distance(std::filesystem::directory_iterator(fixture.Folder().File("work")), {}),
           2L); // nothing under another name
  QVERIFY(fixture.Watcher.Boxes.isEmpty());

  // The file now exists under those bytes: the next export asks first.
  fixture.Folder().Write("work/fl\xE4"
                         "che.dxf",
                         "keep me");
  // The question must name the file decoded, and No must keep the planted contents.
  fixture.Watcher.Answer = QMessageBox::No;
  form.Button3->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  QVERIFY2(fixture.Watcher.Boxes.first().Text.contains(QStringLiteral("fläche.dxf")),
           qPrintable(fixture.Watcher.Boxes.first().Text));
  QCOMPARE(fixture.Folder().Read("work/fl\xE4"
                                 "che.dxf"),
           std::string("keep me"));
}

VELKORI_FORM_TEST_MAIN(TestPrintAndExport)

#include "tst_PrintAndExport.moc"
