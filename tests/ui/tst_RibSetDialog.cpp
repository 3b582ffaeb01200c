// The rib-set dialog through real widgets: the menu entry and what it
// proposes, editing, opening, saving, exporting, and the preview's refusals.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ribset/RibSetFile.h"
#include "support/Command.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "support/Command.h"
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

// The window's two profiles, "Rippe B" with points enough for a rib set: the
// geometry path's reader refuses fewer than 10.
std::vector<std::pair<std::string, std::string>> TwoProfilesForRibSets() {
  // A copy of TwoProfiles(): only the first entry's contents change, its name stays.
  std::vector<std::pair<std::string, std::string>> profiles = TwoProfiles();
  // The first entry's contents become kDiamond with its first five characters replaced by "Rippe
  // B".
  profiles[0].second = std::string(kDiamond).replace(0, 5, "Rippe B");
  return profiles;
}

// What ezdxf (strict loader and audit) or Python's XML parser reads from an
// exported file; a comma inside a number makes either fail.
std::string ReadBack(const std::string& path) {
  // Runs the read-back script on the exported file through python3. The path is wrapped in single
  // quotes, and stderr is merged into the output so a parser error reaches the failure message.
  const velkori::test::CommandResult read = velkori::test::RunCommand(
      "/usr/bin/python3 " VELKORI_READ_VECTOR_SCRIPT " '" + path + "' 2>&1");
  // A non-zero exit prefixes "FAILED ", so a caller that checks how the output begins, such as
  // "UNITS 4 ERRORS 0" or "SIZE ", fails and prints the script's complaint.
  return read.exitCode == 0 ? read.output : "FAILED " + read.output;
}

// Runs check on the dialog that action opens modally, then closes it.
void WithModalRibSetDialog(TModalWatcher& watcher, const std::function<void()>& action,
                           const std::function<void(TRibSetDialog&)>& check) {
  // InModalRibSetDialog takes action, check and a closer; here the dialog is closed by reject()
  // once check has run.
  InModalRibSetDialog(watcher, action, check, [](TRibSetDialog& dialog) { dialog.reject(); });
}

} // namespace

// Each private slot is one Qt Test case, run in declaration order. A slot ending in _data feeds
// rows to the slot of the same name without that suffix.
class TestRibSetDialog : public TGermanFormTest {
  Q_OBJECT

private slots:
  void menuEntryProposesTheWindowsProfileChordAndPlanking();
  void aRibSetFileOpensInTheDialog();
  void editedSetIsSavedWithEveryKey();
  void openedSetFillsTheControlsAndThePreview();
  void aBadNotchIsShownInsteadOfTheRib();
  void exportWritesTheTypeChosenByName();
  void everyAcceleratorIsTheOnlyOneOfItsLetter();
  void eachProfileIsToldUnderItsField();
  // Supplies the three ways out as rows, so the test after it runs once per row.
  void aChangedSetIsAskedForOnEveryWayOut_data();
  void aChangedSetIsAskedForOnEveryWayOut();
  void theWindowKeepsTheSetAndTheTitleNamesItsFile();
  void aSetSavedIntoAnotherFolderStillFindsItsProfiles();
  void aTypedValueIsToldByItsFieldAndMarked();
};

// The main window's choices carry over into a new dialog. With no tip of its own, the tip chord is
// proposed equal to the root's, 150 mm, and the German "1,5" arrives as 1.5.
void TestRibSetDialog::menuEntryProposesTheWindowsProfileChordAndPlanking() {
  TFormFixture fixture(TwoProfilesForRibSets());
  TDruckForm1& form = fixture.Open();
  QTest::keyClick(form.ListBox1, Qt::Key_Down); // "Rippe B", b-rippe.dat
  form.Edit1->setText(QStringLiteral("150"));
  form.Edit2->setText(QStringLiteral("2"));
  // Typed with a decimal comma; the comparison at PlankBottom checks that it is read as 1.5 and
  // not refused.
  form.Edit3->setText(QStringLiteral("1,5"));
  WithModalRibSetDialog(
      fixture.Watcher, [&] { form.Rippensatz1->trigger(); },
      [](TRibSetDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – unbenannt"));
        QCOMPARE(dialog.RootProfile->text(), QStringLiteral("b-rippe.dat"));
        QCOMPARE(dialog.RootChord->value(), 150.0);
        QCOMPARE(dialog.TipChord->value(), 150.0);
        QCOMPARE(dialog.PlankTop->value(), 2.0);
        QCOMPARE(dialog.PlankBottom->value(), 1.5);
        // The window's profile has enough points for the geometry path, so the rib preview is
        // filled. The empty status below confirms that nothing was refused.
        QVERIFY(dialog.RibPicture->Shown().has_value());
        QCOMPARE(dialog.Status->text(), QString());
        // Resizable: no fixed size.
        QVERIFY(dialog.minimumSize() != dialog.maximumSize());
        // The spin box shows two decimals with a comma and a " mm" suffix, in the German form the
        // base class sets up.
        QCOMPARE(dialog.RootChord->text(), QStringLiteral("150,00 mm"));
      });
}

// The file uses CRLF line ends and names a root profile, root and tip chords, span and a count.
// OpenRibSet must show it in the dialog and remember its path.
void TestRibSetDialog::aRibSetFileOpensInTheDialog() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write(
      "work/f.vrs", "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=180\r\nRandtiefe=90\r\n"
                    "Spannweite=450\r\nRippen=7\r\n");
  TDruckForm1& form = fixture.Open();
  WithModalRibSetDialog(
      fixture.Watcher, [&] { form.OpenRibSet(path); },
      [&](TRibSetDialog& dialog) {
        QCOMPARE(dialog.FilePath(), path);
        QCOMPARE(dialog.RootChord->value(), 180.0);
        QCOMPARE(dialog.RibCount->value(), 7);
        // The top-view panel draws as many ribs as the file's Rippen=7 asks for.
        QCOMPARE(dialog.Panel->Shown()->ribs.size(), std::size_t{7});
      });
}

// The dialog is built directly with the "work" folder, no profile and 200 as its third value.
// Nothing types a root chord, so Wurzeltiefe=200 in the saved file comes from that value.
void TestRibSetDialog::editedSetIsSavedWithEveryKey() {
  TFormFixture fixture(OneProfile());
  TModalWatcher& watcher = fixture.Watcher;
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 200, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The profile field only takes effect on Return, which the next line sends.
  QTest::keyClicks(dialog.RootProfile, QStringLiteral("r.dat"));
  QTest::keyClick(dialog.RootProfile, Qt::Key_Return);
  Type(dialog.TipChord, QStringLiteral("120"));
  Type(dialog.Span, QStringLiteral("500,5"));
  Type(dialog.Washout, QStringLiteral("2,5"));
  // Switching to explicit stations disables the rib count: the stations alone decide where ribs
  // go.
  dialog.UseStations->click();
  QVERIFY(!dialog.RibCount->isEnabled());
  // Decimal commas in the field; the saved file must hold them with points (250.25, 500.5).
  dialog.Stations->setText(QStringLiteral("0 100 250,25 500,5"));
  QTest::keyClick(dialog.Stations, Qt::Key_Return);
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  QCOMPARE(dialog.Spars->rowCount(), 1);
  // Spar side index 1 is saved as "Seite=unten", and column 3 as AbstandWurzel.
  static_cast<QComboBox*>(dialog.Spars->cellWidget(0, 0))->setCurrentIndex(1);
  Type(static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 3)), QStringLiteral("60"));
  Type(dialog.NoseStock, QStringLiteral("3"));
  QCOMPARE(dialog.Status->text(), QString());

  // Only the bare name "neu" is typed. The file lands at work/neu.vrs, so the dialog starts in its
  // folder and adds the .vrs suffix.
  watcher.OnFileDialog = TypeFileName(QStringLiteral("neu"));
  QTest::mouseClick(dialog.SaveButton, Qt::LeftButton);
  QVERIFY(watcher.Boxes.isEmpty());
  const std::string saved = fixture.Folder().Read("work/neu.vrs");
  // Each expected line is searched for on its own, so key order is not checked, but CRLF line ends
  // and decimal points are.
  for (const char* line :
       {"[Rippensatz]\r\n", "Wurzelprofil=r.dat\r\n", "Wurzeltiefe=200\r\n", "Randtiefe=120\r\n",
        "Spannweite=500.5\r\n", "Stationen=0 100 250.25 500.5\r\n", "Schraenkung=2.5\r\n",
        "[Holm1]\r\nSeite=unten\r\n", "AbstandWurzel=60\r\n", "[Nasenleiste]\r\nBreite=3\r\n"}) {
    QVERIFY2(saved.find(line) != std::string::npos, line);
  }
  // After saving, the dialog's file is the one just written, which later saves reuse.
  QCOMPARE(dialog.FilePath(), fixture.Folder().File("work/neu.vrs"));
}

// The set lives in its own folder "sets", with LF line ends, and names r2.dat, which exists only
// there. The profile must be found beside the set's file, not in the dialog's "work" folder.
void TestRibSetDialog::openedSetFillsTheControlsAndThePreview() {
  TFormFixture fixture(OneProfile());
  std::filesystem::create_directory(fixture.Folder().File("sets"));
  fixture.Folder().Write("sets/r2.dat", kDiamond);
  fixture.Folder().Write("sets/s.vrs", "[Rippensatz]\nWurzelprofil=r2.dat\nWurzeltiefe=200\n"
                                       "Randtiefe=100\nSpannweite=400\nRippen=5\nPfeilung=40\n"
                                       "[Holm1]\nSeite=oben\nBreite=4\nTiefe=3\nAbstandWurzel=50\n"
                                       "AbstandRand=30\n");
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 200, 0, 0});
  dialog.show();
  fixture.Watcher.OnFileDialog =
      TypeFileName(QString::fromStdString(fixture.Folder().File("sets/s.vrs")));
  QTest::mouseClick(dialog.OpenButton, Qt::LeftButton);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  QCOMPARE(dialog.RootProfile->text(), QStringLiteral("r2.dat")); // beside the set's file
  QCOMPARE(dialog.TipChord->value(), 100.0);
  QCOMPARE(dialog.Sweep->value(), 40.0);
  QCOMPARE(dialog.Spars->rowCount(), 1);
  // Column 4 of the spar table holds AbstandRand, here 30 from the file.
  QCOMPARE(static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 4))->value(), 30.0);
  // The top view: five ribs, the tip's leading edge 40 mm back.
  const auto& view = dialog.Panel->Shown();
  QVERIFY(view.has_value());
  QCOMPARE(view->ribs.size(), std::size_t{5});
  // The last point of the leading edge, at the tip, lies as far back as Pfeilung=40.
  QCOMPARE(view->leadingEdge.back().y, 40.0);
  // Rib 3 at 200 mm: chord 150, notched.
  Type(dialog.ChosenRib, QStringLiteral("3"));
  const auto& rib = dialog.RibPicture->Shown();
  QVERIFY(rib.has_value());
  QCOMPARE(rib->number, 3);
  QCOMPARE(rib->chord, 150.0);
  QCOMPARE(rib->label, std::string("Rippe 3 · 150 mm · Station 200 mm"));
  // The bound is 150 · 15 / 2 · 2 = 2250 mm², less 4 · 2 = 8 mm². The cut must come out below it,
  // so the 4 mm wide spar has notched it.
  QVERIFY(velkori::geo::Area(rib->cut) < 150 * 15.0 / 2 * 2 - 4 * 2);
}

// The dialog is built with r.dat as its profile and 100 as its third value. The preview starts
// sound, then a single spar too tall for the rib replaces the drawing with a fault.
void TestRibSetDialog::aBadNotchIsShownInsteadOfTheRib() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(dialog.RibPicture->Shown().has_value());
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  // Column 2 is the spar's height; 30 mm is more than the rib offers at the spar, so no rib is
  // shown and a fault is kept instead.
  Type(static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 2)), QStringLiteral("30"));
  QVERIFY(!dialog.RibPicture->Shown().has_value());
  QVERIFY(dialog.RibPicture->Fault().has_value());
  // The diamond is 10 + 9 mm high at the spar's walls (50 and 55 mm), and
  // each of the ten equal ribs says so.
  const QStringList lines = dialog.Status->text().split(QLatin1Char('\n'));
  // One status line per rib, since each of the ten ribs fails alike.
  QCOMPARE(lines.size(), 10);
  QCOMPARE(lines.front(),
           QStringLiteral("Rippe 1: Holm 1 ist 30 mm hoch, die Rippe ist dort nur 19 mm hoch."));
  // A 3 mm spar fits again: the preview returns and the status clears.
  Type(static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 2)), QStringLiteral("3"));
  QVERIFY(dialog.RibPicture->Shown().has_value());
  QCOMPARE(dialog.Status->text(), QString());

  dialog.RootProfile->setText(QStringLiteral("fehlt.dat"));
  QTest::keyClick(dialog.RootProfile, Qt::Key_Return);
  // endsWith leaves room for text before the profile's own message.
  QVERIFY2(dialog.Status->text().endsWith(
               QStringLiteral("Wurzelprofil „fehlt.dat“: Datei nicht gefunden")),
           qPrintable(dialog.Status->text()));
}

// The export type follows the typed name: ".dxf" gives DXF, and no suffix gives SVG. A set that
// cannot be built shows an error box and writes nothing.
void TestRibSetDialog::exportWritesTheTypeChosenByName() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  Type(dialog.RibCount, QStringLiteral("3"));
  fixture.Watcher.OnFileDialog = TypeFileName(QStringLiteral("rippen.dxf"));
  QTest::mouseClick(dialog.ExportButton, Qt::LeftButton);
  // As a German user runs it: the C library's numbers are German.
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  QCOMPARE(QString::fromLatin1(probe), QStringLiteral("0,5"));
  const std::string dxf = fixture.Folder().Read("work/rippen.dxf");
  // rfind(prefix, 0) == 0 tests whether the text starts with prefix: here the DXF header group
  // codes with CRLF ends.
  QVERIFY(dxf.rfind("0\r\nSECTION\r\n2\r\nHEADER\r\n", 0) == 0);
  const std::string dxfRead = ReadBack(fixture.Folder().File("work/rippen.dxf"));
  // The read-back must report units code 4 and no audit errors before anything else.
  QVERIFY2(dxfRead.rfind("UNITS 4 ERRORS 0\n", 0) == 0, dxfRead.c_str());
  QVERIFY2(dxfRead.find("POLY Schnitt 1 ") != std::string::npos, dxfRead.c_str());
  // In the DXF the label's middle dot is the single byte 0xB7, while the SVG below holds it as
  // UTF-8.
  QVERIFY(dxf.find("Rippe 3 \xB7 100 mm") != std::string::npos); // Windows-1252 "·"
  fixture.Watcher.OnFileDialog = TypeFileName(QStringLiteral("rippen"));
  QTest::mouseClick(dialog.ExportButton, Qt::LeftButton);
  const std::string svg = fixture.Folder().Read("work/rippen.svg");
  // The cut contour sits in a group the SVG labels for Inkscape as "Schnitt".
  QVERIFY(svg.find("inkscape:label=\"Schnitt\"") != std::string::npos);
  QVERIFY(svg.find("Rippe 3 · 100 mm") != std::string::npos);
  const std::string svgRead = ReadBack(fixture.Folder().File("work/rippen.svg"));
  QVERIFY2(svgRead.rfind("SIZE ", 0) == 0, svgRead.c_str());
  QVERIFY2(svgRead.find("POLY Schnitt 1 ") != std::string::npos, svgRead.c_str());
  // Neither export raised a message box.
  QVERIFY(fixture.Watcher.Boxes.isEmpty());

  // A rib set that cannot be built: the error box, and no file.
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  // A 30 mm spar in a 100 mm chord makes all three ribs fail.
  Type(static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 2)), QStringLiteral("30"));
  fixture.Watcher.OnFileDialog = TypeFileName(QStringLiteral("kaputt.svg"));
  QTest::mouseClick(dialog.ExportButton, Qt::LeftButton);
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  // Every one of the three ribs on its line, naming no file never saved.
  QStringList told;
  for (int rib = 1; rib <= 3; ++rib)
    told << QStringLiteral("Rippe %1: Holm 1 ist 30 mm hoch, die Rippe ist dort nur 19 mm hoch.")
                .arg(rib);
  // The box text is exact: one line per rib, joined by newlines, with no file name before it.
  QCOMPARE(fixture.Watcher.Boxes[0].Text, told.join(QLatin1Char('\n')));
  // A failed build must leave no partial file behind.
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/kaputt.svg")));
}

// Captions of labels and buttons are gathered from the dialog without showing it. Each letter
// after an '&' may appear in only one caption.
void TestRibSetDialog::everyAcceleratorIsTheOnlyOneOfItsLetter() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 200, 0, 0});
  QStringList captions;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    captions << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    captions << button->text();
  QMap<QChar, QString> seen;
  for (const QString& caption : captions) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    // Captions with no '&', or with '&' as their last character, have no accelerator and are
    // skipped.
    if (at < 0 || at + 1 >= caption.size())
      continue;
    // Lowercased, so "&S" and "&s" count as the same letter.
    const QChar letter = caption.at(at + 1).toLower();
    QVERIFY2(!seen.contains(letter),
             qPrintable(caption + QStringLiteral(" and ") + seen.value(letter)));
    seen.insert(letter, caption);
  }
  // At least 18 distinct letters, one for each field and button.
  QVERIFY(seen.size() >= 18); // every field and button has one
}

// Each profile's description appears in the label under its field. Notes such as an open trailing
// edge are uncoloured, refusals are red and empty the preview, and a NACA name with no file is
// generated.
void TestRibSetDialog::eachProfileIsToldUnderItsField() {
  TFormFixture fixture(OneProfile());
  // The diamond in percent with decimal commas, its edge open by 1 %.
  fixture.Folder().Write("work/open.dat", "Offen\n100 0,5\n87,5 3\n75 5,5\n50 11\n25 5,5\n"
                                          "0 0\n25 -5\n50 -10\n75 -5\n87,5 -2,5\n100 -0,5\n");
  // Its third line, counting the name line, has three numbers. The refusal below reports it as
  // "Zeile 3".
  fixture.Folder().Write("work/drei.dat", "Drei Spalten\n1 0\n0.5 0.1 7\n0 0\n");
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QCOMPARE(dialog.RootInfo->text(),
           QStringLiteral("Selig · 11 Punkte · Dicke 20 % bei 50 % · ohne Wölbung · Endleiste "
                          "geschlossen"));
  // No tip profile is chosen yet, so its label stays empty.
  QCOMPARE(dialog.TipInfo->text(), QString());

  dialog.TipProfile->setText(QStringLiteral("open.dat"));
  QTest::keyClick(dialog.TipProfile, Qt::Key_Return);
  // An open trailing edge is only a warning: the rib is still drawn.
  QVERIFY(dialog.RibPicture->Shown().has_value());
  QCOMPARE(dialog.TipInfo->text(),
           QStringLiteral("Selig, Prozent, Dezimalkomma · 11 Punkte · Dicke 21 % bei 50 % · "
                          "Wölbung 0,5 % bei 50 % · Endleiste offen 1 %\n"
                          "Warnung: Endleiste offen 1 % der Sehne; die Rippe schließt sie mit "
                          "einer Geraden"));
  // The warning carries no colour in its style sheet, unlike the red refusal below.
  QVERIFY(!dialog.TipInfo->styleSheet().contains(QStringLiteral("color")));

  // A refusal: in red under the field, the preview empty and saying why.
  dialog.TipProfile->setText(QStringLiteral("drei.dat"));
  QTest::keyClick(dialog.TipProfile, Qt::Key_Return);
  QCOMPARE(dialog.TipInfo->text(), QStringLiteral("3 Zahlen in Zeile 3, erwartet werden 2"));
  QVERIFY(dialog.TipInfo->styleSheet().contains(QStringLiteral("color: #b00000")));
  QVERIFY(!dialog.RibPicture->Shown().has_value());
  // The status names the field ("Randprofil") and the file before the reader's message.
  QVERIFY2(dialog.Status->text().endsWith(
               QStringLiteral("Randprofil „drei.dat“: 3 Zahlen in Zeile 3, erwartet werden 2")),
           qPrintable(dialog.Status->text()));

  // A NACA name typed in, with no file of that name: generated.
  dialog.TipProfile->setText(QStringLiteral("NACA 23012"));
  QTest::keyClick(dialog.TipProfile, Qt::Key_Return);
  QVERIFY(dialog.RibPicture->Shown().has_value());
  // The NACA shape is generated from its equations with 241 points, and the status stays clear.
  QVERIFY2(dialog.TipInfo->text().startsWith(QStringLiteral("NACA-Gleichungen · 241 Punkte")),
           qPrintable(dialog.TipInfo->text()));
  QCOMPARE(dialog.Status->text(), QString());
}

// The three ways a user can leave the dialog. Each must lead to the same question when the set has
// changed.
enum class TWayOut { CloseButton, Escape, WindowButton };
Q_DECLARE_METATYPE(TWayOut)

void TakeWayOut(TRibSetDialog& dialog, TWayOut way) {
  switch (way) {
  case TWayOut::CloseButton: QTest::mouseClick(dialog.CloseButton, Qt::LeftButton); break;
  // Escape on a QDialog calls reject().
  case TWayOut::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
  case TWayOut::WindowButton:
    dialog.close(); // what the window manager's close button sends
    break;
  }
}

// Each row's name appears in the test output beside its result.
void TestRibSetDialog::aChangedSetIsAskedForOnEveryWayOut_data() {
  QTest::addColumn<TWayOut>("way");
  QTest::newRow("Schließen") << TWayOut::CloseButton;
  QTest::newRow("Escape") << TWayOut::Escape;
  QTest::newRow("the window's close button") << TWayOut::WindowButton;
}

// Leaving unchanged closes silently. Once the tip chord changes, Cancel keeps the dialog open and
// the value unchanged, and No closes it without writing a file.
void TestRibSetDialog::aChangedSetIsAskedForOnEveryWayOut() {
  QFETCH(TWayOut, way);
  TFormFixture fixture(OneProfile());
  TModalWatcher& watcher = fixture.Watcher;
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Nothing changed yet: it closes without a question.
  TakeWayOut(dialog, way);
  QVERIFY(!dialog.isVisible());
  QVERIFY(watcher.Boxes.isEmpty());

  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Any edit marks the set as changed, shown by the trailing "*" in the title.
  Type(dialog.TipChord, QStringLiteral("80"));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – unbenannt*"));
  watcher.Answer = QMessageBox::Cancel;
  TakeWayOut(dialog, way);
  QCOMPARE(watcher.Texts(), QStringList{QStringLiteral("Änderungen am Rippensatz speichern?")});
  // Three buttons: save, discard and cancel.
  QCOMPARE(watcher.Boxes[0].ButtonCount, 3);
  QVERIFY(dialog.isVisible());
  QCOMPARE(dialog.TipChord->value(), 80.0);

  watcher.Answer = QMessageBox::No;
  TakeWayOut(dialog, way);
  // No is a second question, so two boxes in all; the dialog then hides.
  QCOMPARE(watcher.Boxes.size(), 2);
  QVERIFY(!dialog.isVisible());
  // Answering No must not save under the default name.
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/unbenannt.vrs")));
}

// Opens the window's rib-set dialog, runs check on it and leaves it by Escape.
void WithRibSetDialogLeftByEscape(TFormFixture& fixture,
                                  const std::function<void(TRibSetDialog&)>& check) {
  // Each call triggers the menu entry afresh, so whatever the form keeps between openings shows in
  // the next dialog.
  InModalRibSetDialog(
      fixture.Watcher, [&] { fixture.Form().Rippensatz1->trigger(); }, check,
      [](TRibSetDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
}

// The window keeps the dialog's set between openings, and the title follows the set's file. An
// unnamed set asks for a name on "Ja"; a named one saves to its own file with no questions.
void TestRibSetDialog::theWindowKeepsTheSetAndTheTitleNamesItsFile() {
  TFormFixture fixture(TwoProfilesForRibSets());
  TModalWatcher& watcher = fixture.Watcher;
  TDruckForm1& form = fixture.Open();
  QTest::keyClick(form.ListBox1, Qt::Key_Down); // "Rippe B", b-rippe.dat
  watcher.Boxes.clear();                        // the window's own note: no printer in this test
  // No discards nothing in the window: the next opening still shows the edited value.
  watcher.Answer = QMessageBox::No;
  WithRibSetDialogLeftByEscape(
      fixture, [](TRibSetDialog& dialog) { Type(dialog.TipChord, QStringLiteral("120")); });
  QCOMPARE(watcher.Texts(), QStringList{QStringLiteral("Änderungen am Rippensatz speichern?")});

  // Opened again: the set as it was left, still unsaved; "Ja" saves it under
  // a name asked for, since it has none.
  watcher.Answer = QMessageBox::Yes;
  watcher.OnFileDialog = TypeFileName(QStringLiteral("Segler"));
  WithRibSetDialogLeftByEscape(fixture, [](TRibSetDialog& dialog) {
    QCOMPARE(dialog.TipChord->value(), 120.0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – unbenannt*"));
  });
  // Two questions in all, one per leaving; the save itself opened only the file dialog.
  QCOMPARE(watcher.Boxes.size(), 2);
  QVERIFY(fixture.Folder().Read("work/Segler.vrs").find("Randtiefe=120\r\n") != std::string::npos);

  // "Speichern" (Ctrl+S) writes the set's own file without a question.
  watcher.OnFileDialog = nullptr;
  WithRibSetDialogLeftByEscape(fixture, [](TRibSetDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – Segler.vrs"));
    Type(dialog.TipChord, QStringLiteral("110"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – Segler.vrs*"));
    // The save button carries the platform's standard Save shortcut (Ctrl+S).
    QCOMPARE(dialog.SaveButton->shortcut(), QKeySequence(QKeySequence::Save));
    QTest::mouseClick(dialog.SaveButton, Qt::LeftButton);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – Segler.vrs"));
  });
  // Leaving after the save raises no question, since the set is unchanged again.
  QCOMPARE(watcher.Boxes.size(), 2);
  QVERIFY(fixture.Folder().Read("work/Segler.vrs").find("Randtiefe=110\r\n") != std::string::npos);
}

// A set opened by its bare name, as "velkori s.vrs" in its folder does,
// saved into a sibling folder: its profile is named so that the file opens.
void TestRibSetDialog::aSetSavedIntoAnotherFolderStillFindsItsProfiles() {
  TFormFixture fixture(OneProfile());
  fixture.Folder().Write("work/s.vrs", "[Rippensatz]\nWurzelprofil=r.dat\nWurzeltiefe=150\n"
                                       "Randtiefe=100\nSpannweite=400\nRippen=3\n");
  std::filesystem::create_directory(fixture.Folder().File("sets"));
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 200, 0, 0});
  dialog.show();
  // The bare name resolves against the dialog's "work" folder.
  dialog.OpenFile("s.vrs");
  QCOMPARE(dialog.Status->text(), QString());
  fixture.Watcher.OnFileDialog =
      TypeFileName(QString::fromStdString(fixture.Folder().File("sets/neu.vrs")));
  QTest::mouseClick(dialog.SaveAsButton, Qt::LeftButton);
  QVERIFY2(fixture.Watcher.Boxes.isEmpty(), qPrintable(fixture.Watcher.Texts().join('\n')));
  const std::string saved = fixture.Folder().Read("sets/neu.vrs");
  // The set moved from work to sets, so the profile is written as the full path of work/r.dat,
  // which still opens from the new folder.
  const std::string profileLine = "Wurzelprofil=" + fixture.Folder().File("work/r.dat") + "\r\n";
  QVERIFY2(saved.find(profileLine) != std::string::npos, saved.c_str());
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Rippensatz – neu.vrs"));

  // The export proposes the set's name: confirmed as it stands.
  fixture.Watcher.OnFileDialog = [](QFileDialog* d) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->text(), QStringLiteral("neu.svg"));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  QTest::mouseClick(dialog.ExportButton, Qt::LeftButton);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  QVERIFY(std::filesystem::exists(fixture.Folder().File("sets/neu.svg")));

  const std::string svg = fixture.Folder().File("sets/headless.svg");
  // Runs the program without windows: --export names the SVG to write, followed by the set file.
  // Exit code 0 means the saved set was read and built.
  const velkori::test::CommandResult run =
      velkori::test::RunCommand(std::string(VELKORI_PROGRAM) + " --export '" + svg + "' '" +
                                fixture.Folder().File("sets/neu.vrs") + "' 2>&1");
  QVERIFY2(run.exitCode == 0, run.output.c_str());
  const std::string read = ReadBack(svg);
  int cuts = 0;
  // Counts every "POLY Schnitt 1 " in the read-back, searching again from one character past each
  // hit.
  for (std::size_t at = read.find("POLY Schnitt 1 "); at != std::string::npos;
       at = read.find("POLY Schnitt 1 ", at + 1))
    ++cuts;
  QVERIFY2(cuts >= 3, read.c_str()); // the three ribs at least
}

// A bad typed value is reported in the status with its field's name, and only that field turns
// red. Fixing it clears both.
void TestRibSetDialog::aTypedValueIsToldByItsFieldAndMarked() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QString red = QStringLiteral("#b00000");
  dialog.UseStations->click();
  dialog.Stations->setText(QStringLiteral("0 abc 600"));
  QTest::keyClick(dialog.Stations, Qt::Key_Return);
  // The set has no file yet: none is named.
  QCOMPARE(dialog.Status->text(), QStringLiteral("Stationen: „abc“ ist keine Zahl."));
  QVERIFY(dialog.Stations->styleSheet().contains(red));

  dialog.Stations->setText(QStringLiteral("0 600"));
  QTest::keyClick(dialog.Stations, Qt::Key_Return);
  QCOMPARE(dialog.Status->text(), QString());
  QVERIFY(!dialog.Stations->styleSheet().contains(red));

  Type(dialog.PlankBottom, QStringLiteral("-2"));
  QCOMPARE(dialog.Status->text(),
           QStringLiteral("Beplankung unten darf nicht negativ sein (steht: -2)."));
  QVERIFY(dialog.PlankBottom->styleSheet().contains(red));
  // Only the field at fault is marked; the stations, now valid, stay unmarked.
  QVERIFY(!dialog.Stations->styleSheet().contains(red));
}

VELKORI_FORM_TEST_MAIN(TestRibSetDialog)

#include "tst_RibSetDialog.moc"
