// The rib-set dialog's fields for a built-up wing (D-box planking and cap
// strips, building board, control surfaces, planform), what its views show
// of them, and the building plan written from the dialog.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ribset/RibSetFile.h"
#include "support/Command.h"
#include "ui/BoardGroup.h"
#include "ui/ControlSurfaceGroup.h"
#include "ui/Drckfrm1.h"
#include "ui/PlanButton.h"
#include "ui/PlanformGroup.h"
#include "ui/PlankingGroup.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <sstream>

namespace rs = velkori::ribset;

namespace {

// A D-box to behind the spar and sheeting at the trailing edge on top,
// tabs on the board below, an aileron over the outer half.
const char* const kDBoxSet = "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=200\r\n"
                             "Randtiefe=150\r\nSpannweite=600\r\nRippen=3\r\n"
                             "BeplankungOben=1.5\r\nBeplanktOben=0-Holm1 85-100\r\n"
                             "AufleimerOben=2\r\nAnzahl=2\r\n[Holm1]\r\nSeite=oben\r\n"
                             "Breite=3\r\nTiefe=3\r\nAbstandWurzel=50\r\nAbstandRand=50\r\n"
                             "[Endleiste]\r\nMindestdicke=0.8\r\n"
                             "[Helling]\r\nAbstand=4\r\nPositionen=20 60\r\n"
                             "[Ruder1]\r\nVon=300\r\nBis=600\r\nTiefeAnfang=40\r\n";

// Pixels of the widget's painting within a few steps of colour.
int PixelsOf(QWidget* widget, const QColor& colour) {
  // grab paints the widget into a pixmap, so the count is of what the widget draws now.
  const QImage image = widget->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Pixels whose summed channel difference is under 30 count, so anti-aliased edges near the
      // colour count too: (190, 0, 170) differs from kHingeColour by 10 + 0 + 10 = 20.
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          30)
        ++count;
    }
  return count;
}

// The colour the views draw hinge lines in; the tests count pixels near it.
const QColor kHingeColour(200, 0, 160);

// Compares both coordinates within 1e-9 and reports the point got "statt" the one wanted.
void Near(velkori::geo::Point got, velkori::geo::Point want) {
  QVERIFY2(
      std::abs(got.x - want.x) < 1e-9 && std::abs(got.y - want.y) < 1e-9,
      qPrintable(
          QStringLiteral("(%1 %2) statt (%3 %4)").arg(got.x).arg(got.y).arg(want.x).arg(want.y)));
}

} // namespace

class TestRibSetBuilding : public TGermanFormTest {
  Q_OBJECT

private slots:
  void typedFieldsGoIntoTheSavedFile();
  void anOpenedFileFillsTheFields();
  void theViewsShowStretchesTabsAndTheSplit();
  void aWrongValueNamesItsField();
  void thePlanIsExportedFromTheDialog();
  void thePlansHalfIsChosenInItsMenuAndSaved();
  void thePlanPreviewShowsItOnTheMainWindowsPrinter();
};

void TestRibSetBuilding::typedFieldsGoIntoTheSavedFile() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 200, 1.5, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Type(dialog.RibCount, QStringLiteral("3"));
  Type(dialog.TipChord, QStringLiteral("150"));
  TypeText(dialog.Planking->PlankedTop, QStringLiteral("0-30 85-100"));
  // Typed with the German decimal comma; the saved file holds "AufleimerOben=1.5", with a point.
  Type(dialog.Planking->CapTop, QStringLiteral("1,5"));
  Type(dialog.Planking->MinTailThickness, QStringLiteral("0,8"));
  Type(dialog.Planking->Copies, QStringLiteral("2"));
  ShowTab(dialog, dialog.Board);
  // Ticked by the keyboard: a click right after the tab's would be a double click.
  dialog.Board->UseBoard->setFocus();
  QTest::keyClick(dialog.Board->UseBoard, Qt::Key_Space);
  QVERIFY(dialog.Board->UseBoard->isChecked());
  dialog.Board->Side->setFocus();
  // End picks the board side's last entry; the file then reads "Seite=oben", while the test's file
  // without Seite shows "unten".
  QTest::keyClick(dialog.Board->Side, Qt::Key_End);
  Type(dialog.Board->Clearance, QStringLiteral("4,5"));
  TypeText(dialog.Board->Positions, QStringLiteral("15 70,5"));
  Type(dialog.Board->Neck, QStringLiteral("3"));
  ShowTab(dialog, dialog.ControlSurfaces);
  QTest::mouseClick(dialog.ControlSurfaces->Add, Qt::LeftButton);
  QCOMPARE(dialog.ControlSurfaces->Table->rowCount(), 1);
  // Columns 0 to 3 are saved as Von, Bis, TiefeAnfang and TiefeEnde, column 5 as Hilfsholm; column
  // 4 is left as it is.
  Type(dialog.ControlSurfaces->Cell(0, 0), QStringLiteral("300"));
  Type(dialog.ControlSurfaces->Cell(0, 1), QStringLiteral("600"));
  Type(dialog.ControlSurfaces->Cell(0, 2), QStringLiteral("40"));
  Type(dialog.ControlSurfaces->Cell(0, 3), QStringLiteral("30"));
  Type(dialog.ControlSurfaces->Cell(0, 5), QStringLiteral("2"));
  ShowTab(dialog, dialog.Planform);
  dialog.Planform->Kind->setFocus();
  // End picks the last planform kind, saved as "Grundriss=tabelle" together with the chord and
  // leading-edge lists.
  QTest::keyClick(dialog.Planform->Kind, Qt::Key_End);
  TypeText(dialog.Planform->Chords, QStringLiteral("0:200 300:190 600:150"));
  TypeText(dialog.Planform->LeadingEdge, QStringLiteral("0:0 600:20"));
  // An empty status line means every typed value was accepted.
  QCOMPARE(dialog.Status->text(), QString());

  dialog.SaveFile(fixture.Folder().File("work/getippt.vrs"));
  const std::string saved = fixture.Folder().Read("work/getippt.vrs");
  // Each line is searched with its CRLF, so a key must stand on a line of its own; decimal commas
  // come back as points.
  for (const char* line :
       {"BeplanktOben=0-30 85-100\r\n", "AufleimerOben=1.5\r\n", "Anzahl=2\r\n",
        "Mindestdicke=0.8\r\n", "[Helling]\r\nSeite=oben\r\nAbstand=4.5\r\n",
        "Positionen=15 70.5\r\n", "Hals=3\r\n", "[Ruder1]\r\nVon=300\r\nBis=600\r\n",
        "TiefeAnfang=40\r\nTiefeEnde=30\r\n", "Hilfsholm=2\r\n", "Grundriss=tabelle\r\n",
        "Tiefen=0:200 300:190 600:150\r\n", "Nasenlinie=0:0 600:20\r\n"})
    QVERIFY2(saved.find(line) != std::string::npos, (line + ("\nin:\n" + saved)).c_str());
  // No planked stretches given below: the whole chord, no key written.
  QVERIFY(saved.find("BeplanktUnten") == std::string::npos);

  // Switched off again, the board leaves the file; so does the removed aileron.
  ShowTab(dialog, dialog.Board);
  // Space unticks the board again, so the second save must drop the whole [Helling] section.
  dialog.Board->UseBoard->setFocus();
  QTest::keyClick(dialog.Board->UseBoard, Qt::Key_Space);
  ShowTab(dialog, dialog.ControlSurfaces);
  QTest::mouseClick(dialog.ControlSurfaces->Remove, Qt::LeftButton);
  dialog.SaveFile(fixture.Folder().File("work/getippt.vrs"));
  const std::string again = fixture.Folder().Read("work/getippt.vrs");
  QVERIFY(again.find("[Helling]") == std::string::npos);
  QVERIFY(again.find("[Ruder1]") == std::string::npos);
}

void TestRibSetBuilding::anOpenedFileFillsTheFields() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/dbox.vrs", kDBoxSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.OpenFile(path);
  // The spar reference "Holm1" is shown as written in the file, not replaced by a position.
  QCOMPARE(dialog.Planking->PlankedTop->text(), QStringLiteral("0-Holm1 85-100"));
  QCOMPARE(dialog.Planking->PlankedBottom->text(), QString());
  // The file's AufleimerOben=2 is shown in German format with its unit.
  QCOMPARE(dialog.Planking->CapTop->text(), QStringLiteral("2,00 mm"));
  QCOMPARE(dialog.Planking->MinTailThickness->value(), 0.8);
  QCOMPARE(dialog.Planking->Copies->value(), 2);
  QVERIFY(dialog.Board->UseBoard->isChecked());
  QVERIFY(dialog.Board->Clearance->isEnabled());
  QCOMPARE(dialog.Board->Side->currentText(), QStringLiteral("unten"));
  // Abstand=4 fills the clearance; the side shows "unten" because the file's [Helling] has no
  // Seite key.
  QCOMPARE(dialog.Board->Clearance->value(), 4.0);
  QCOMPARE(dialog.Board->Positions->text(), QStringLiteral("20 60"));
  QCOMPARE(dialog.ControlSurfaces->Table->rowCount(), 1);
  QCOMPARE(dialog.ControlSurfaces->Cell(0, 0)->value(), 300.0);
  QCOMPARE(dialog.ControlSurfaces->Cell(0, 1)->value(), 600.0);
  // TiefeEnde missing: as TiefeAnfang.
  QCOMPARE(dialog.ControlSurfaces->Cell(0, 3)->value(), 40.0);
  QCOMPARE(dialog.Planform->Kind->currentText(), QStringLiteral("Trapez"));
  // The file has no Grundriss key, so the kind is Trapez and the chord list stays disabled.
  QVERIFY(!dialog.Planform->Chords->isEnabled());
  QCOMPARE(dialog.Status->text(), QString());
  // Filling the fields from a file does not mark the dialog as modified.
  QVERIFY(!dialog.IsModified());
}

void TestRibSetBuilding::theViewsShowStretchesTabsAndTheSplit() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/dbox.vrs", kDBoxSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.resize(1200, 900);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  QCOMPARE(dialog.Status->text(), QString());
  const auto& view = dialog.Panel->Shown();
  QVERIFY(view.has_value());
  // The tabs at 20 % and 60 % of a chord tapering from 200 to 150.
  QCOMPARE(view->tabs.size(), std::size_t{2});
  // 20 % of the root chord 200 is 40 at span 0; 60 % of the tip chord 150 is 90 at span 600.
  Near(view->tabs[0].front(), {0, 40});
  Near(view->tabs[1].back(), {600, 90});
  // The hinge 40 mm ahead of the trailing edge at 300 mm (chord 175) and 600 mm.
  QCOMPARE(view->hinges.size(), std::size_t{1});
  // At 300 mm the chord is halfway from 200 to 150, i.e. 175, so the hinge is at 175 - 40 = 135;
  // at 600 mm it is at 150 - 40 = 110.
  Near(view->hinges[0].front(), {300, 135});
  Near(view->hinges[0].back(), {600, 110});
  // D-box from the leading edge to the spar's rear wall (50 + 3), and 85-100 %.
  QCOMPARE(view->plankedTop.size(), std::size_t{2});
  Near(view->plankedTop[0].front(), {0, 0});
  Near(view->plankedTop[0].back(), {0, 53});
  // 85 % of the root chord 200 is 170, and the stretch runs to 200.
  Near(view->plankedTop[1].front(), {0, 170});
  Near(view->plankedTop[1].back(), {0, 200});
  QVERIFY(view->plankedBottom.empty());
  QVERIFY(PixelsOf(dialog.Panel, kHingeColour) > 0);

  // Rib 1 stays whole; rib 2 at 300 mm is split, its rear part drawn.
  QTest::qWait(0);
  // Rib 1 sits at span 0, inboard of the aileron's Von=300, so it has no control-surface part.
  QVERIFY(dialog.RibPicture->Shown()->controlSurface.empty());
  QCOMPARE(PixelsOf(dialog.RibPicture, kHingeColour), 0);
  QVERIFY(!dialog.RibPicture->Shown()->tabs.empty());
  QCOMPARE(dialog.RibPicture->Shown()->board.has_value(), true);
  // With three ribs over 600 mm, rib 2 stands at 300 mm, right where the aileron begins.
  Type(dialog.ChosenRib, QStringLiteral("2"));
  QVERIFY(!dialog.RibPicture->Shown()->controlSurface.empty());
  QVERIFY(PixelsOf(dialog.RibPicture, kHingeColour) > 0);
}

void TestRibSetBuilding::aWrongValueNamesItsField() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/dbox.vrs", kDBoxSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  struct Case {
    QLineEdit* field;
    QString typed;
    QString named;
  };
  const Case cases[] = {
      {dialog.Planking->PlankedTop, QStringLiteral("0-Holm7"), QStringLiteral("Beplankt oben")},
      {dialog.Board->Positions, QStringLiteral("zehn"), QStringLiteral("Helling Positionen")},
  };
  for (const Case& c : cases) {
    const QString before = c.field->text();
    TypeText(c.field, c.typed);
    // The status names the field by its label, not by the file's section and key syntax.
    QVERIFY2(dialog.Status->text().startsWith(c.named), qPrintable(dialog.Status->text()));
    QVERIFY(!dialog.Status->text().contains(QStringLiteral("[")));
    // A marked field carries a style sheet; typing the old text back must clear both the mark and
    // the status.
    QVERIFY(!c.field->styleSheet().isEmpty());
    TypeText(c.field, before);
    QCOMPARE(dialog.Status->text(), QString());
    QVERIFY(c.field->styleSheet().isEmpty());
  }
  // A check of the set, not of the reading: a control surface ending beyond the span.
  Type(dialog.ControlSurfaces->Cell(0, 1), QStringLiteral("900"));
  QVERIFY2(dialog.Status->text().startsWith(QStringLiteral("Ruder 1 Bis")),
           qPrintable(dialog.Status->text()));
}

void TestRibSetBuilding::thePlanIsExportedFromTheDialog() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/dbox.vrs", kDBoxSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  // Printing needs the main window's printer; the export does not.
  QVERIFY(!dialog.PlanButton->PrintAction->isEnabled());
  QVERIFY(dialog.PlanButton->ExportAction->isEnabled());
  // The script types plan.dxf into the save dialog and confirms it.
  fixture.Watcher.OnFileDialog = TypeFileName(QStringLiteral("plan.dxf"));
  dialog.PlanButton->ExportAction->trigger();
  // An external Python script reads the DXF back: its first line reports units and errors, and
  // each further line lists a polyline as tag, layer, closed flag, point count and the x y pairs.
  const velkori::test::CommandResult read =
      velkori::test::RunCommand("/usr/bin/python3 " VELKORI_READ_VECTOR_SCRIPT " '" +
                                fixture.Folder().File("work/plan.dxf") + "' 2>&1");
  QVERIFY2(read.exitCode == 0, read.output.c_str());
  // The file must read back in the expected units and with no errors.
  QVERIFY2(read.output.rfind("UNITS 4 ERRORS 0\n", 0) == 0, read.output.c_str());
  // The rib strips: 2 mm (Rippendicke) wide, 300 mm apart, between the
  // edges: the trailing edge comes 50 mm forward over 600 mm, so a strip
  // reaches deepest at its inner side, 1 mm inboard of its station.
  std::istringstream lines(read.output);
  std::string line;
  std::vector<std::pair<double, double>> strips; // centre x, length
  while (std::getline(lines, line)) {
    std::istringstream item(line);
    std::string tag, layer;
    int closed = 0, count = 0;
    item >> tag >> layer >> closed >> count;
    // Only closed four-point polylines on the layer Bauplan can be rib strips.
    if (tag != "POLY" || layer != "Bauplan" || closed != 1 || count != 4)
      continue;
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (int i = 0; i < count; ++i) {
      double x = 0, y = 0;
      item >> x >> y;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // A strip is exactly 2 mm wide in x; any other rectangle is skipped.
    if (std::abs(maxX - minX - 2) < 1e-6)
      strips.push_back({(minX + maxX) / 2, maxY - minY});
  }
  QCOMPARE(strips.size(), std::size_t{3});
  std::sort(strips.begin(), strips.end());
  for (std::size_t i = 0; i < 3; ++i) {
    // Stations 0, 300 and 600 mm, measured from the first strip.
    const double station = 300.0 * static_cast<double>(i);
    QVERIFY(std::abs(strips[i].first - strips[0].first - station) < 1e-6);
    // The trailing edge comes 50 mm forward over 600 mm, taken 1 mm inboard: at station 300 the
    // depth is 200 - 50 × 299 / 600 ≈ 175.083.
    const double deepest = 200 - 50 * (station - 1) / 600;
    QVERIFY2(std::abs(strips[i].second - deepest) < 1e-3,
             qPrintable(QString::number(strips[i].second, 'g', 10)));
  }
}

void TestRibSetBuilding::thePlansHalfIsChosenInItsMenuAndSaved() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write(
      "work/dbox.vrs", std::string(kDBoxSet) + "[Bauplan]\r\nHaelfte=beide\r\n");
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  TPlanButton& plan = *dialog.PlanButton;
  QVERIFY(plan.BothHalvesAction->isChecked());
  QVERIFY(!plan.RightHalfAction->isChecked() && !plan.LeftHalfAction->isChecked());
  // No '*' in the title: opening the file did not mark the dialog as modified.
  QVERIFY(!dialog.windowTitle().endsWith(QLatin1Char('*')));

  plan.LeftHalfAction->trigger();
  QVERIFY(!plan.BothHalvesAction->isChecked());
  // Choosing a half marks the dialog as modified, shown by the '*' in the title.
  QVERIFY(dialog.windowTitle().endsWith(QLatin1Char('*')));
  dialog.SaveFile(fixture.Folder().File("work/links.vrs"));
  QVERIFY(fixture.Folder().Read("work/links.vrs").find("[Bauplan]\r\nHaelfte=links\r\n") !=
          std::string::npos);
  // The default half is written as no section at all, as before.
  plan.RightHalfAction->trigger();
  dialog.SaveFile(fixture.Folder().File("work/rechts.vrs"));
  QVERIFY(fixture.Folder().Read("work/rechts.vrs").find("[Bauplan]") == std::string::npos);
}

void TestRibSetBuilding::thePlanPreviewShowsItOnTheMainWindowsPrinter() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/dbox.vrs", kDBoxSet);
  TDruckForm1& form = fixture.Open();
  int pages = -1;
  // Records the page count of the print preview once its dialog appears.
  fixture.Watcher.OnOtherDialog = [&](QDialog* dialog) {
    if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
      pages = widget->pageCount();
  };
  bool seen = false;
  // The timer fires once the event loop turns, which happens inside the modal dialog that
  // OpenRibSet opens; if no rib-set dialog is active, it does nothing.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<TRibSetDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
      return;
    seen = true;
    fixture.Watcher.Keep(dialog);
    QVERIFY(dialog->PlanButton->PreviewAction->isEnabled());
    dialog->PlanButton->PreviewAction->trigger();
    // Rejecting closes the rib-set dialog so that OpenRibSet returns.
    dialog->reject();
  });
  form.OpenRibSet(path);
  // If seen is false, the timer fired without a rib-set dialog open, and the preview was never
  // tried.
  QVERIFY(seen);
  // 600 mm of span at 1:1 on A4 landscape (277 mm inside the PDF file's
  // margins): three pages at the least.
  QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
}

VELKORI_FORM_TEST_MAIN(TestRibSetBuilding)
#include "tst_RibSetBuilding.moc"
