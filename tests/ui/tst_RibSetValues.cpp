// The rib-set dialog keeps the values it is given: numbers as read or typed
// (rounded only on screen), values out of range refused with a message,
// names from files as their bytes, and text from files never taken as markup.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ribset/RibSetFile.h"
#include "ui/LaserGroup.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

namespace rs = velkori::ribset;

namespace {

// Sizes given in inches (1/16, 1/8 and 1/200 in), and a station list whose
// second station no two-decimal field can hold.
const char* const kInchSet = "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=203.2\r\n"
                             "Randtiefe=152.4\r\nSpannweite=600\r\n"
                             "Stationen=0 0.0000001 600\r\n"
                             "BeplankungOben=1.5875\r\nBeplankungUnten=0.79375\r\n"
                             "[Holm1]\r\nSeite=oben\r\nBreite=3.175\r\nTiefe=3.175\r\n"
                             "AbstandWurzel=50.8\r\n"
                             "[Laser]\r\nSchnittbreite=0.125\r\nTafelbreite=609.6\r\n"
                             "Tafelhoehe=304.8\r\nAbstand=3.175\r\n";

// Returns the first spar row's cell in the given column. The cast assumes that cell is a
// QDoubleSpinBox, and column 1 holds Breite.
QDoubleSpinBox* SparCell(TRibSetDialog& dialog, int column) {
  return static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, column));
}

// Every number of two designs, compared exactly.
void CompareNumbers(const rs::RibSetDesign& got, const rs::RibSetDesign& want) {
  QCOMPARE(got.rootChord, want.rootChord);
  QCOMPARE(got.tipChord, want.tipChord);
  QCOMPARE(got.span, want.span);
  // The whole station list is compared, including the 0.0000001 station that no two-decimal field
  // can hold.
  QCOMPARE(got.stations, want.stations);
  QCOMPARE(got.plankTop, want.plankTop);
  QCOMPARE(got.plankBottom, want.plankBottom);
  // The sizes are compared first, so indexing want's spars in the loop stays within range.
  QCOMPARE(got.spars.size(), want.spars.size());
  for (std::size_t i = 0; i < got.spars.size(); ++i) {
    QCOMPARE(got.spars[i].width, want.spars[i].width);
    QCOMPARE(got.spars[i].depth, want.spars[i].depth);
    QCOMPARE(got.spars[i].atRoot, want.spars[i].atRoot);
  }
  QCOMPARE(got.laser.kerf, want.laser.kerf);
  QCOMPARE(got.laser.sheetWidth, want.laser.sheetWidth);
  QCOMPARE(got.laser.sheetHeight, want.laser.sheetHeight);
  QCOMPARE(got.laser.gap, want.laser.gap);
}

} // namespace

class TestRibSetValues : public TGermanFormTest {
  Q_OBJECT

private slots:
  void inchValuesGoThroughOpenSaveAndReopenUnrounded();
  void typedDecimalsAreKeptAndShownRounded();
  void valuesOutOfRangeAreRefusedNotClamped();
  void aWindowsNameComesBackAsItsBytes();
  void namesFromFilesAreNoMarkupAndLongOnesAreCut();
  void unknownKeysOfTheFileAreNamed();
  void keysWithoutAFieldComeBackInASave();
};

// The file is read directly as the reference. Every later design must equal it: from the dialog
// after focus changes, from the saved file, and from a second dialog that reopens it.
void TestRibSetValues::inchValuesGoThroughOpenSaveAndReopenUnrounded() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/zoll.vrs", kInchSet);
  const rs::RibSetDesign file = rs::ReadRibSetFile(path);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  // Shown with two decimals, kept whole.
  QCOMPARE(dialog.PlankTop->text(), QStringLiteral("1,59 mm"));
  // 0.125 is exact in binary and shows as 0,13, while 3.175 is stored just below 3.175 and shows
  // as 3,17. The shown text is rounded; the value is not.
  QCOMPARE(SparCell(dialog, 1)->text(), QStringLiteral("3,17"));
  QCOMPARE(dialog.Laser->Kerf->text(), QStringLiteral("0,13 mm"));
  // The value behind the rounded text keeps all four decimals.
  QCOMPARE(dialog.PlankTop->value(), 1.5875);
  // A field entered and left without typing keeps its value.
  dialog.PlankTop->setFocus();
  // Return without typing must not parse "1,59" back into the value, or the compare at 699 would
  // fail.
  QTest::keyClick(dialog.PlankTop, Qt::Key_Return);
  dialog.Laser->Kerf->setFocus();
  // Leaving the kerf field with Tab must likewise keep 0.125 rather than 0.13.
  QTest::keyClick(dialog.Laser->Kerf, Qt::Key_Tab);
  QCOMPARE(dialog.Status->text(), QString());
  CompareNumbers(dialog.Design(), file);

  // The saved file writes numbers with a decimal point and in full, as the lines below require.
  dialog.SaveFile(fixture.Folder().File("work/wieder.vrs"));
  const std::string saved = fixture.Folder().Read("work/wieder.vrs");
  for (const char* line :
       {"Stationen=0 0.0000001 600\r\n", "BeplankungOben=1.5875\r\n", "BeplankungUnten=0.79375\r\n",
        "Breite=3.175\r\n", "Schnittbreite=0.125\r\n", "Tafelbreite=609.6\r\n"})
    QVERIFY2(saved.find(line) != std::string::npos, line);
  // Reading the saved file back must give the reference's numbers exactly.
  CompareNumbers(rs::ReadRibSetFile(fixture.Folder().File("work/wieder.vrs")), file);

  // The second dialog is never shown: opening a file does not depend on the window being visible.
  TRibSetDialog reopened(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  reopened.OpenFile(fixture.Folder().File("work/wieder.vrs"));
  CompareNumbers(reopened.Design(), file);
}

void TestRibSetValues::typedDecimalsAreKeptAndShownRounded() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The German decimal comma is typed; five decimals are kept although two are shown.
  Type(dialog.PlankBottom, QStringLiteral("0,79375"));
  QCOMPARE(dialog.PlankBottom->value(), 0.79375);
  QCOMPARE(dialog.PlankBottom->text(), QStringLiteral("0,79 mm"));
  // Typing what is shown means what is shown.
  Type(dialog.PlankBottom, QStringLiteral("0,79"));
  // Typing the shown text sets exactly that value, 0.79 and not 0.79375.
  QCOMPARE(dialog.PlankBottom->value(), 0.79);
  Type(dialog.Laser->Gap, QStringLiteral("3,175"));
  // Checked through Design(), so the typed 3,175 reaches the design as 3.175.
  QCOMPARE(dialog.Design().laser.gap, 3.175);
}

// Each case types an out-of-range value, expects the status message, and expects the typed text to
// be kept. A save must then fail with one message box and write no file. Finally a valid value is
// typed, and the status must clear before the next case starts.
void TestRibSetValues::valuesOutOfRangeAreRefusedNotClamped() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  struct Case {
    QAbstractSpinBox* field;
    QString typed;
    QString message;
    QString back;    // a value within range again
    QString inBox{}; // the save's error names the file's key; empty: as message
  };
  // For example, 12000 exceeds RootChord's limit of 10000, and 501 ribs exceed 500. The "back"
  // value is typed after each case so that only one field is ever out of range.
  const Case cases[] = {
      {dialog.RootChord, QStringLiteral("12000"),
       QStringLiteral("Wurzeltiefe darf höchstens 10000 sein (steht: 12000)."),
       QStringLiteral("100")},
      {dialog.Laser->SheetWidth, QStringLiteral("200000"),
       QStringLiteral("[Laser] Tafelbreite darf höchstens 100000 sein (steht: 200000)."),
       QStringLiteral("0")},
      {dialog.Laser->Kerf, QStringLiteral("2,5"),
       QStringLiteral("[Laser] Schnittbreite muss zwischen 0 und 2 liegen (steht: 2,5)."),
       QStringLiteral("0")},
      {dialog.RibCount, QStringLiteral("501"),
       QStringLiteral("Rippen muss zwischen 1 und 500 liegen (steht: 501)."), QStringLiteral("10")},
      {dialog.PlankTop, QStringLiteral("-1,5"),
       QStringLiteral("Beplankung oben darf nicht negativ sein (steht: -1,5)."),
       QStringLiteral("0"),
       QStringLiteral("[Rippensatz] BeplankungOben darf nicht negativ sein (steht: -1,5).")},
      {dialog.Washout, QStringLiteral("-50"),
       QStringLiteral("Schränkung muss zwischen -45 und 45 liegen (steht: -50)."),
       QStringLiteral("0"),
       QStringLiteral("[Rippensatz] Schraenkung muss zwischen -45 und 45 liegen (steht: -50).")},
  };
  const std::string target = fixture.Folder().File("work/satz.vrs");
  for (const Case& c : cases) {
    Type(c.field, c.typed);
    QVERIFY2(dialog.Status->text().endsWith(c.message), qPrintable(dialog.Status->text()));
    QVERIFY(c.field->text().startsWith(c.typed)); // kept as typed, not cut to a limit
    // Cleared so that the count below covers only this case's save.
    fixture.Watcher.Boxes.clear();
    // Answers the save dialog with target. The reference to target stays valid for the whole loop.
    fixture.Watcher.OnFileDialog = [&](QFileDialog* d) {
      auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(edit != nullptr);
      edit->setText(QString::fromStdString(target));
      QTest::keyClick(edit, Qt::Key_Return);
    };
    QTest::mouseClick(dialog.SaveButton, Qt::LeftButton);
    QCOMPARE(fixture.Watcher.Boxes.size(), 1);
    // For PlankTop and Washout the box names the file keys BeplankungOben and Schraenkung, not the
    // field labels.
    QVERIFY2(fixture.Watcher.Boxes[0].Text.contains(c.inBox.isEmpty() ? c.message : c.inBox),
             qPrintable(fixture.Watcher.Boxes[0].Text));
    // The failed save must not have created the file.
    QVERIFY(!std::filesystem::exists(target));
    Type(c.field, c.back);
    QCOMPARE(dialog.Status->text(), QString());
  }
}

void TestRibSetValues::aWindowsNameComesBackAsItsBytes() {
  // A byte name, not UTF-8. The fixture writes a profile under exactly these bytes.
  const std::string name = "Fl\xFCgel.dat"; // Windows-1252
  TFormFixture fixture({{name, kDiamond}});
  const std::string path = fixture.Folder().Write(
      "work/satz.vrs",
      "[Rippensatz]\r\nWurzelprofil=" + name +
          "\r\nWurzeltiefe=100\r\nRandtiefe=100\r\nSpannweite=300\r\nRippen=3\r\n");
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  // The field shows the name decoded as Windows-1252.
  QCOMPARE(dialog.RootProfile->text(), QStringLiteral("Flügel.dat"));
  // A shown rib proves the profile was found by its bytes. On failure the status text is printed.
  QVERIFY2(dialog.RibPicture->Shown().has_value(), qPrintable(dialog.Status->text()));
  // The design keeps the file's original bytes, and the save below writes them back unchanged.
  QCOMPARE(dialog.Design().rootProfile, name);
  dialog.SaveFile(path);
  QVERIFY(fixture.Folder().Read("work/satz.vrs").find("Wurzelprofil=" + name + "\r\n") !=
          std::string::npos);
  // A name typed anew is the text typed, in UTF-8.
  dialog.RootProfile->setText(QStringLiteral("Rippe.dat"));
  // A name typed into the field goes into the design as the UTF-8 of the text.
  QCOMPARE(dialog.Design().rootProfile, std::string("Rippe.dat"));
}

void TestRibSetValues::namesFromFilesAreNoMarkupAndLongOnesAreCut() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Tags and a quoted attribute, none of which may be rendered.
  const QString markup = QStringLiteral("<img src=\"r.dat\"><b>FETT</b><a href=\"x\">x</a>");
  dialog.RootProfile->setText(markup);
  QTest::keyClick(dialog.RootProfile, Qt::Key_Return);
  // Plain text makes the label show the tags as characters.
  QCOMPARE(dialog.Status->textFormat(), Qt::PlainText);
  // The name appears verbatim between German quotes „ and “.
  QVERIFY2(dialog.Status->text().contains(QStringLiteral("„") + markup + QStringLiteral("“")),
           qPrintable(dialog.Status->text()));

  const int width = dialog.width();
  // A 20004-character name that matches no file.
  const QString longName = QString(20000, QLatin1Char('x')) + QStringLiteral(".dat");
  dialog.RootProfile->setText(longName);
  QTest::keyClick(dialog.RootProfile, Qt::Key_Return);
  QCoreApplication::processEvents();
  // The message stays under 500 characters because the name is cut in the middle to "xxx…xxx".
  QVERIFY2(dialog.Status->text().size() < 500, qPrintable(dialog.Status->text().left(200)));
  QVERIFY(dialog.Status->text().contains(QStringLiteral("xxx…xxx")));
  QVERIFY2(dialog.Status->text().endsWith(QStringLiteral("Ungültiger Dateiname")),
           qPrintable(dialog.Status->text()));
  // The long message must neither widen the dialog nor raise its minimum width to 1280 or more.
  QVERIFY2(dialog.width() <= width && dialog.minimumSizeHint().width() < 1280,
           qPrintable(QString::number(dialog.minimumSizeHint().width())));
  // Only the message is cut; the field keeps all 20004 characters.
  QCOMPARE(dialog.RootProfile->text(), longName); // the name itself stays whole
}

void TestRibSetValues::unknownKeysOfTheFileAreNamed() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write(
      "work/satz.vrs", "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=100\r\nRandtiefe=100\r\n"
                       "Spannweite=300\r\nRippen=3\r\nSchraenkng=2\r\n");
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  // An unknown key does not stop the file from loading: the rib is still drawn.
  QVERIFY(dialog.RibPicture->Shown().has_value());
  // The message gives the file path, the section, the unknown key and the suggested one.
  QCOMPARE(dialog.Status->text(),
           QString::fromStdString(path) +
               QStringLiteral(": [Rippensatz] Unbekannter Schlüssel „Schraenkng“ – gemeint: "
                              "„Schraenkung“?"));
}

// The last slot is declared in the class, so its definition after this macro still runs as a test.
VELKORI_FORM_TEST_MAIN(TestRibSetValues)

// The keys beyond a plain panel (planked stretches, cap strips, Anzahl,
// Mindestdicke, the planform, tabs, control surfaces, the plan's, panels,
// tapering spars, webs): a file opened and saved keeps them.
void TestRibSetValues::keysWithoutAFieldComeBackInASave() {
  TFormFixture fixture(OneProfile());
  const std::string text = "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=200\r\n"
                           "Randtiefe=150\r\nSpannweite=600\r\nRippen=3\r\n"
                           "BeplankungOben=1.5\r\nBeplanktOben=0-Holm1 85-100\r\n"
                           "BeplanktUnten=0-30\r\nAufleimerOben=2\r\nAufleimerUnten=1\r\n"
                           "Anzahl=2\r\nGrundriss=elliptisch\r\nGeradeLinie=30\r\n"
                           "Rippendicke=3\r\n[Holm1]\r\nSeite=oben\r\nBreite=3\r\n"
                           "TiefeWurzel=3\r\nTiefeRand=2\r\nAbstandWurzel=50\r\n"
                           "[Holm2]\r\nSeite=unten\r\nBreite=3\r\nTiefe=3\r\n"
                           "AbstandWurzel=50\r\n[Steg1]\r\nHolme=1 2\r\n"
                           "[Feld2]\r\nSpannweite=300\r\nRandtiefe=100\r\nVForm=4\r\n"
                           "Rippen=3\r\n[Endleiste]\r\nMindestdicke=0.8\r\n"
                           "[Helling]\r\nAbstand=4\r\n[Ruder1]\r\nVon=300\r\nBis=600\r\n"
                           "TiefeAnfang=40\r\n[Bauplan]\r\nHaelfte=links\r\n";
  // Holds keys that the dialog has no field for. The dialog is never shown; it only opens the file
  // and saves it.
  const std::string path = fixture.Folder().Write("work/dbox.vrs", text);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.OpenFile(path);
  // Saved to a new file, so every line found below comes from the save and not from the original.
  dialog.SaveFile(fixture.Folder().File("work/wieder.vrs"));
  const std::string saved = fixture.Folder().Read("work/wieder.vrs");
  // Each line is searched anywhere in the saved text. Neither its section nor the order of the
  // lines is checked.
  for (const char* line :
       {"BeplanktOben=0-Holm1 85-100\r\n", "BeplanktUnten=0-30\r\n", "AufleimerOben=2\r\n",
        "AufleimerUnten=1\r\n", "Anzahl=2\r\n", "Mindestdicke=0.8\r\n", "Grundriss=elliptisch\r\n",
        "GeradeLinie=30\r\n", "Rippendicke=3\r\n", "[Helling]\r\n", "Abstand=4\r\n", "[Ruder1]\r\n",
        "TiefeAnfang=40\r\n", "Haelfte=links\r\n", "TiefeRand=2\r\n", "[Steg1]\r\n", "[Feld2]\r\n",
        "VForm=4\r\n"})
    QVERIFY2(saved.find(line) != std::string::npos, line);
}

#include "tst_RibSetValues.moc"
