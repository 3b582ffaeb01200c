// The rib-set dialog for a whole wing: the further panels, tapering spars
// with their places at the breaks and the shear webs typed into their
// tables and saved, an opened wing filling them and saved back as it was,
// a bad value named by its cell, and the views: every panel from above with
// its webs, each panel's own profile and a break rib drawn stretched.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ui/PanelGroup.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"
#include "ui/TableCells.h"
#include "ui/WebGroup.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <numbers>

using velkori::ui::ChoiceCell;
using velkori::ui::CountCell;
using velkori::ui::NumberCell;
using velkori::ui::TextCell;

namespace {

// kDiamond at half its thickness: 10 % at mid-chord.
constexpr const char* kThinDiamond =
    "Raute 10\r\n1 0\r\n0.875 0.0125\r\n0.75 0.025\r\n0.5 0.05\r\n0.25 0.025\r\n0 0\r\n0.25 "
    "-0.025\r\n0.5 -0.05\r\n0.75 -0.025\r\n0.875 -0.0125\r\n1 0\r\n";

std::vector<std::pair<std::string, std::string>> ThickAndThin() {
  return {{"r.dat", kDiamond}, {"d.dat", kThinDiamond}};
}

// The spar table's logical columns beyond the five it always had.
constexpr int kTipDepth = 5;
constexpr int kPlaces = 6;

// Each section as the file writes it, so that a save must give it back
// letter for letter.
const char* const kPanelSections[] = {
    "[Feld2]\r\nSpannweite=300\r\nRandtiefe=150\r\nRandprofil=d.dat\r\nPfeilung=12.5\r\n"
    "Schraenkung=1.5\r\nVForm=4\r\nRippen=4\r\nKnickrippe=senkrecht\r\n",
    "[Feld3]\r\nSpannweite=200\r\nRandtiefe=100\r\nPfeilung=0\r\nVForm=6\r\n"
    "Stationen=0 80 200\r\nGrundriss=tabelle\r\nTiefen=0:150 80:140 200:100\r\n"
    "Nasenlinie=0:0 200:15\r\n",
};
const char* const kSparSections[] = {
    "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefeWurzel=4\r\nTiefeRand=2.5\r\n"
    "Abstaende=50 45 38 40\r\n",
    "[Holm2]\r\nSeite=unten\r\nBreite=5\r\nTiefe=3\r\nAbstandWurzel=50\r\nAbstandRand=40\r\n",
};
const char* const kWebSections[] = {
    "[Steg1]\r\nHolme=1 2\r\nSeite=vorn\r\nDicke=1.5\r\n",
    "[Steg2]\r\nHolme=1 2\r\nSeite=hinten\r\nDicke=2\r\nVon=100\r\nBis=600\r\n",
};

std::string WingFile() {
  std::string text = "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=200\r\nRandtiefe=150\r\n"
                     "Spannweite=400\r\nRippen=3\r\nRippendicke=3\r\n\r\n";
  for (const auto* sections : {&kPanelSections, &kSparSections, &kWebSections})
    for (const char* section : *sections)
      text += std::string(section) + "\r\n";
  return text;
}

// A 40° break between the first and second panel, the third panel ending
// in the thin profile; every chord 200 mm, no twist, no planking.
const char* const kBreakSet = "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=200\r\n"
                              "Randtiefe=200\r\nSpannweite=300\r\nRippen=2\r\n"
                              "[Feld2]\r\nSpannweite=300\r\nRandtiefe=200\r\nVForm=40\r\n"
                              "Rippen=2\r\n[Feld3]\r\nSpannweite=300\r\nRandtiefe=200\r\n"
                              "Randprofil=d.dat\r\nRippen=2\r\n";

void Near(velkori::geo::Point got, velkori::geo::Point want) {
  QVERIFY2(
      std::abs(got.x - want.x) < 1e-9 && std::abs(got.y - want.y) < 1e-9,
      qPrintable(
          QStringLiteral("(%1 %2) statt (%3 %4)").arg(got.x).arg(got.y).arg(want.x).arg(want.y)));
}

// Chooses the last item of a choice by the keyboard, as a user does.
void ChooseLast(QComboBox* choice) {
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_End);
}

// Types into a number or a text cell.
void TypeInto(QWidget* field, const QString& text) {
  if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
    Type(box, text);
  else
    TypeText(static_cast<QLineEdit*>(field), text);
}

QString TextOf(QWidget* field) {
  if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
    return box->text();
  return static_cast<QLineEdit*>(field)->text();
}

velkori::geo::Box OutlineBox(TRibSetDialog& dialog) {
  return velkori::geo::BoundsOf(dialog.RibPicture->Shown()->outline);
}

// The rows in which the rib view drew the cut contour (pure red).
int DrawnRows(QWidget* view) {
  const QImage image = view->grab().toImage();
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 0, 0)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom - top;
}

} // namespace

class TestRibSetWing : public TGermanFormTest {
  Q_OBJECT

private slots:
  void panelsSparsAndWebsTypedGoIntoTheSavedFile();
  void anOpenedWingFillsTheTablesAndIsSavedBackAsItWas();
  void aBadValueInATableIsNamedAndMarked();
  void everyCellExplainsItselfWithItsUnit();
  void theRibViewShowsEachPanelsProfileAndTheBreakRibStretched();
};

void TestRibSetWing::panelsSparsAndWebsTypedGoIntoTheSavedFile() {
  TFormFixture fixture(ThickAndThin());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 200, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTableWidget* panels = dialog.Panels->Table;
  ShowTab(dialog, dialog.Panels);
  Type(dialog.TipChord, QStringLiteral("160"));
  QTest::mouseClick(dialog.Panels->Add, Qt::LeftButton);
  QCOMPARE(panels->rowCount(), 1);
  // The first further panel starts where the first ends.
  QCOMPARE(NumberCell(panels, 0, TPanelGroup::kTipChord)->value(), 160.0);
  Type(NumberCell(panels, 0, TPanelGroup::kSpan), QStringLiteral("250"));
  Type(NumberCell(panels, 0, TPanelGroup::kTipChord), QStringLiteral("120"));
  // The tip profile chosen from the folder, as beside the root's field.
  fixture.Watcher.OnFileDialog = TypeFileName(QStringLiteral("d.dat"));
  QTest::mouseClick(panels->cellWidget(0, TPanelGroup::kTipProfile)->findChild<QPushButton*>(),
                    Qt::LeftButton);
  QCOMPARE(TextCell(panels, 0, TPanelGroup::kTipProfile)->text(), QStringLiteral("d.dat"));
  Type(NumberCell(panels, 0, TPanelGroup::kSweep), QStringLiteral("10"));
  TypeText(TextCell(panels, 0, TPanelGroup::kWashout), QStringLiteral("2,5"));
  Type(NumberCell(panels, 0, TPanelGroup::kDihedral), QStringLiteral("5"));
  Type(CountCell(panels, 0, TPanelGroup::kRibs), QStringLiteral("4"));
  ChooseLast(ChoiceCell(panels, 0, TPanelGroup::kBreakRib));
  // The next panel starts as the last one ends.
  QTest::mouseClick(dialog.Panels->Add, Qt::LeftButton);
  QCOMPARE(NumberCell(panels, 1, TPanelGroup::kTipChord)->value(), 120.0);
  Type(NumberCell(panels, 1, TPanelGroup::kSpan), QStringLiteral("200"));
  Type(NumberCell(panels, 1, TPanelGroup::kTipChord), QStringLiteral("90"));
  TypeText(TextCell(panels, 1, TPanelGroup::kStations), QStringLiteral("0 50 200"));
  QVERIFY(!CountCell(panels, 1, TPanelGroup::kRibs)->isEnabled());
  Type(NumberCell(panels, 1, TPanelGroup::kDihedral), QStringLiteral("8"));
  ChooseLast(ChoiceCell(panels, 1, TPanelGroup::kPlanform));
  QVERIFY(TextCell(panels, 1, TPanelGroup::kChords)->isEnabled());
  TypeText(TextCell(panels, 1, TPanelGroup::kChords), QStringLiteral("0:120 200:90"));

  // A spar tapering to 2 mm, placed at the root, both breaks and the tip;
  // its pair below copies it.
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  TypeText(TextCell(dialog.Spars, 0, kTipDepth), QStringLiteral("2"));
  TypeText(TextCell(dialog.Spars, 0, kPlaces), QStringLiteral("50 45 40 35"));
  QVERIFY(!NumberCell(dialog.Spars, 0, 3)->isEnabled());
  QCOMPARE(NumberCell(dialog.Spars, 0, 4)->value(), 35.0);
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  QCOMPARE(TextCell(dialog.Spars, 1, kPlaces)->text(), QStringLiteral("50 45 40 35"));

  ShowTab(dialog, dialog.Webs);
  Type(dialog.Webs->RibThickness, QStringLiteral("3"));
  QTest::mouseClick(dialog.Webs->Add, Qt::LeftButton);
  QTableWidget* webs = dialog.Webs->Table;
  QCOMPARE(webs->rowCount(), 1);
  ChooseLast(ChoiceCell(webs, 0, TWebGroup::kSide));
  Type(NumberCell(webs, 0, TWebGroup::kThickness), QStringLiteral("2"));
  TypeText(TextCell(webs, 0, TWebGroup::kFrom), QStringLiteral("100"));
  QCOMPARE(dialog.Status->text(), QString());

  dialog.SaveFile(fixture.Folder().File("work/fluegel.vrs"));
  const std::string saved = fixture.Folder().Read("work/fluegel.vrs");
  for (const char* section :
       {"Rippendicke=3\r\n",
        "[Feld2]\r\nSpannweite=250\r\nRandtiefe=120\r\nRandprofil=d.dat\r\nPfeilung=10\r\n"
        "Schraenkung=2.5\r\nVForm=5\r\nRippen=4\r\nKnickrippe=senkrecht\r\n",
        "[Feld3]\r\nSpannweite=200\r\nRandtiefe=90\r\nPfeilung=0\r\nVForm=8\r\n"
        "Stationen=0 50 200\r\nGrundriss=tabelle\r\nTiefen=0:120 200:90\r\n",
        "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefeWurzel=5\r\nTiefeRand=2\r\n"
        "Abstaende=50 45 40 35\r\n",
        "[Holm2]\r\nSeite=unten\r\nBreite=5\r\nTiefeWurzel=5\r\nTiefeRand=2\r\n"
        "Abstaende=50 45 40 35\r\n",
        "[Steg1]\r\nHolme=1 2\r\nSeite=hinten\r\nDicke=2\r\nVon=100\r\n"})
    QVERIFY2(saved.find(section) != std::string::npos, (section + ("\nin:\n" + saved)).c_str());
  // No Bis typed: the web runs to the tip, no key written.
  QVERIFY(saved.find("Bis=") == std::string::npos);
}

void TestRibSetWing::anOpenedWingFillsTheTablesAndIsSavedBackAsItWas() {
  TFormFixture fixture(ThickAndThin());
  const std::string path = fixture.Folder().Write("work/fluegel.vrs", WingFile());
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.OpenFile(path);
  QCOMPARE(dialog.Status->text(), QString());
  QTableWidget* panels = dialog.Panels->Table;
  QCOMPARE(panels->rowCount(), 2);
  QCOMPARE(NumberCell(panels, 0, TPanelGroup::kSweep)->value(), 12.5);
  QCOMPARE(TextCell(panels, 0, TPanelGroup::kTipProfile)->text(), QStringLiteral("d.dat"));
  // What the reader found, as under the root's field.
  QVERIFY2(TextCell(panels, 0, TPanelGroup::kTipProfile)
               ->toolTip()
               .contains(QStringLiteral("Dicke 10 % bei 50 %")),
           qPrintable(TextCell(panels, 0, TPanelGroup::kTipProfile)->toolTip()));
  QCOMPARE(TextCell(panels, 0, TPanelGroup::kWashout)->text(), QStringLiteral("1.5"));
  QCOMPARE(ChoiceCell(panels, 0, TPanelGroup::kBreakRib)->currentText(),
           QStringLiteral("senkrecht"));
  // The outer panel names no profile nor washout: the previous panel's.
  QCOMPARE(TextCell(panels, 1, TPanelGroup::kTipProfile)->text(), QString());
  QCOMPARE(TextCell(panels, 1, TPanelGroup::kWashout)->text(), QString());
  QCOMPARE(TextCell(panels, 1, TPanelGroup::kStations)->text(), QStringLiteral("0 80 200"));
  QVERIFY(!CountCell(panels, 1, TPanelGroup::kRibs)->isEnabled());
  QCOMPARE(ChoiceCell(panels, 1, TPanelGroup::kPlanform)->currentText(), QStringLiteral("Tabelle"));
  QCOMPARE(TextCell(panels, 1, TPanelGroup::kLeadingEdge)->text(), QStringLiteral("0:0 200:15"));
  QCOMPARE(TextCell(dialog.Spars, 0, kTipDepth)->text(), QStringLiteral("2.5"));
  QCOMPARE(TextCell(dialog.Spars, 0, kPlaces)->text(), QStringLiteral("50 45 38 40"));
  QCOMPARE(TextCell(dialog.Spars, 1, kTipDepth)->text(), QString());
  QVERIFY(!NumberCell(dialog.Spars, 0, 3)->isEnabled());
  QVERIFY(NumberCell(dialog.Spars, 1, 3)->isEnabled());
  QCOMPARE(dialog.Webs->RibThickness->value(), 3.0);
  QTableWidget* webs = dialog.Webs->Table;
  QCOMPARE(webs->rowCount(), 2);
  QCOMPARE(ChoiceCell(webs, 1, TWebGroup::kSide)->currentText(), QStringLiteral("hinten"));
  QCOMPARE(TextCell(webs, 0, TWebGroup::kFrom)->text(), QString());
  QCOMPARE(TextCell(webs, 1, TWebGroup::kTo)->text(), QStringLiteral("600"));
  QVERIFY(!dialog.IsModified());

  // From above: the whole wing, 400 + 300 + 200 mm, and both webs. Holm 1
  // lies 50 mm behind the leading edge at the root, 45 mm at the first break
  // 400 mm out; Holm 2 runs straight from 50 mm to 40 mm behind the tip's
  // leading edge, which lies 12,5 mm back (the second panel's sweep). The
  // front web stands 1,5 mm ahead of both at the root; the rear one from
  // 100 mm behind the rearmost rear wall there, Holm 2's (5 mm wide).
  const auto& view = dialog.Panel->Shown();
  QVERIFY(view.has_value());
  QCOMPARE(view->leadingEdge.back().x, 900.0);
  QCOMPARE(view->webs.size(), std::size_t{2});
  Near(view->webs[0].front(), {0, 48.5});
  Near(view->webs[0].back(), {0, 50});
  const double rearWall = 50 + 2.5 * 100 / 900 + 5;
  Near(view->webs[1].front(), {100, rearWall});
  Near(view->webs[1].back(), {100, rearWall + 2});

  dialog.SaveFile(fixture.Folder().File("work/wieder.vrs"));
  const std::string saved = fixture.Folder().Read("work/wieder.vrs");
  QVERIFY2(saved.find("Rippendicke=3\r\n") != std::string::npos, saved.c_str());
  for (const auto* sections : {&kPanelSections, &kSparSections, &kWebSections})
    for (const char* section : *sections)
      QVERIFY2(saved.find(section) != std::string::npos, (section + ("\nin:\n" + saved)).c_str());

  // A panel added, the inner one taken out: each row named by the section
  // it now writes.
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  ShowTab(dialog, dialog.Panels);
  QTest::mouseClick(dialog.Panels->Add, Qt::LeftButton);
  QCOMPARE(panels->verticalHeaderItem(2)->text(), QStringLiteral("Feld 4"));
  QHeaderView* rows = panels->verticalHeader();
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                    QPoint(rows->width() / 2, rows->sectionViewportPosition(0) + 2));
  QCOMPARE(panels->currentRow(), 0);
  QTest::mouseClick(dialog.Panels->Remove, Qt::LeftButton);
  QCOMPARE(panels->rowCount(), 2);
  QCOMPARE(TextCell(panels, 0, TPanelGroup::kStations)->text(), QStringLiteral("0 80 200"));
  QCOMPARE(panels->verticalHeaderItem(0)->text(), QStringLiteral("Feld 2"));
  QCOMPARE(panels->verticalHeaderItem(1)->text(), QStringLiteral("Feld 3"));
}

void TestRibSetWing::aBadValueInATableIsNamedAndMarked() {
  TFormFixture fixture(ThickAndThin());
  const std::string path = fixture.Folder().Write("work/fluegel.vrs", WingFile());
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  QTableWidget* panels = dialog.Panels->Table;
  QTableWidget* webs = dialog.Webs->Table;
  struct Case {
    QWidget* field;
    QString typed;
    QString told; // how the list's first line begins
  };
  const Case cases[] = {
      {TextCell(panels, 1, TPanelGroup::kStations), QStringLiteral("0 abc 200"),
       QStringLiteral("Feld 3 Stationen: „abc“ ist keine Zahl.")},
      {TextCell(panels, 0, TPanelGroup::kWashout), QStringLiteral("viel"),
       QStringLiteral("Feld 2 Schränkung: „viel“ ist keine Zahl.")},
      {NumberCell(panels, 0, TPanelGroup::kSpan), QStringLiteral("-5"),
       QStringLiteral("Feld 2 Spannweite")},
      {TextCell(panels, 0, TPanelGroup::kTipProfile), QStringLiteral("fehlt.dat"),
       QStringLiteral("Feld 2 Randprofil „fehlt.dat“")},
      {TextCell(dialog.Spars, 0, kTipDepth), QStringLiteral("abc"),
       QStringLiteral("Holm 1 Höhe Rand: „abc“ ist keine Zahl.")},
      {TextCell(dialog.Spars, 0, kPlaces), QStringLiteral("50 40"),
       QStringLiteral("Holm 1 Abstände nennt 2 Abstände")},
      {NumberCell(dialog.Spars, 1, 2), QStringLiteral("0"), QStringLiteral("Holm 2 Höhe")},
      {CountCell(webs, 0, TWebGroup::kTopSpar), QStringLiteral("7"),
       QStringLiteral("Steg 1 Holme: Holm 7 gibt es nicht.")},
      {TextCell(webs, 1, TWebGroup::kTo), QStringLiteral("2000"), QStringLiteral("Steg 2 Bis")},
      {dialog.Webs->RibThickness, QStringLiteral("0"), QStringLiteral("Rippendicke")},
  };
  for (const Case& c : cases) {
    const QString before = TextOf(c.field);
    TypeInto(c.field, c.typed);
    QVERIFY2(dialog.Status->text().startsWith(c.told), qPrintable(dialog.Status->text()));
    QVERIFY2(!dialog.Status->text().contains(QStringLiteral("[")),
             qPrintable(dialog.Status->text()));
    QVERIFY2(!c.field->styleSheet().isEmpty(), qPrintable(c.told));
    TypeInto(c.field, before);
    QCOMPARE(dialog.Status->text(), QString());
    QVERIFY(c.field->styleSheet().isEmpty());
  }
}

void TestRibSetWing::everyCellExplainsItselfWithItsUnit() {
  TFormFixture fixture(ThickAndThin());
  const std::string path = fixture.Folder().Write("work/fluegel.vrs", WingFile());
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.OpenFile(path);
  for (QTableWidget* table : {dialog.Panels->Table, dialog.Webs->Table, dialog.Spars})
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column) {
        QWidget* cell = table->cellWidget(row, column);
        if (cell->toolTip().isEmpty())
          cell = TextCell(table, row, column); // the profile's edit beside its button
        QVERIFY2(!cell->toolTip().isEmpty(),
                 qPrintable(table->objectName() + QString::number(column)));
      }
  struct Case {
    QWidget* field;
    QString unit;
  };
  const Case cases[] = {
      {NumberCell(dialog.Panels->Table, 0, TPanelGroup::kSpan), QStringLiteral("in mm")},
      {NumberCell(dialog.Panels->Table, 0, TPanelGroup::kSweep), QStringLiteral("in mm")},
      {TextCell(dialog.Panels->Table, 0, TPanelGroup::kWashout), QStringLiteral("in Grad")},
      {NumberCell(dialog.Panels->Table, 0, TPanelGroup::kDihedral), QStringLiteral("in Grad")},
      {TextCell(dialog.Panels->Table, 0, TPanelGroup::kStations), QStringLiteral("in mm")},
      {NumberCell(dialog.Panels->Table, 0, TPanelGroup::kStraightLine), QStringLiteral("%")},
      {NumberCell(dialog.Webs->Table, 0, TWebGroup::kThickness), QStringLiteral("in mm")},
      {TextCell(dialog.Webs->Table, 0, TWebGroup::kFrom), QStringLiteral("in mm")},
      {dialog.Webs->RibThickness, QStringLiteral("in mm")},
      {TextCell(dialog.Spars, 0, kTipDepth), QStringLiteral("in mm")},
      {TextCell(dialog.Spars, 0, kPlaces), QStringLiteral("in mm")},
  };
  for (const Case& c : cases)
    QVERIFY2(c.field->toolTip().contains(c.unit), qPrintable(c.field->toolTip()));
}

void TestRibSetWing::theRibViewShowsEachPanelsProfileAndTheBreakRibStretched() {
  TFormFixture fixture(ThickAndThin());
  const std::string path = fixture.Folder().Write("work/knick.vrs", kBreakSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.resize(1200, 900);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.OpenFile(path);
  QCOMPARE(dialog.Status->text(), QString());
  QTest::qWait(0);
  // The root rib: the thick diamond, 20 % of 200 mm.
  QVERIFY(std::abs(OutlineBox(dialog).Height() - 40) < 1e-6);
  const int rootRows = DrawnRows(dialog.RibPicture);
  const double scale = dialog.RibPicture->PixelsPerMm();
  QVERIFY2(std::abs(rootRows - 40 * scale) < 3, qPrintable(QString::number(rootRows)));

  // Rib 2 stands on the 40° break: in the plane halving it, 1/cos 20° as
  // high, its chord unchanged, and drawn so.
  Type(dialog.ChosenRib, QStringLiteral("2"));
  const double stretch = 1 / std::cos(20 * std::numbers::pi / 180);
  QVERIFY2(std::abs(OutlineBox(dialog).Height() - 40 * stretch) < 1e-6,
           qPrintable(QString::number(OutlineBox(dialog).Height(), 'g', 10)));
  QVERIFY(std::abs(OutlineBox(dialog).Width() - 200) < 1e-6);
  QVERIFY(dialog.RibPicture->Shown()->label.find("Knick 40°") != std::string::npos);
  QCOMPARE(dialog.RibPicture->PixelsPerMm(), scale);
  const int breakRows = DrawnRows(dialog.RibPicture);
  QVERIFY2(std::abs(breakRows - 40 * stretch * scale) < 3,
           qPrintable(QStringLiteral("%1 statt %2").arg(breakRows).arg(40 * stretch * scale)));
  QVERIFY(breakRows > rootRows);

  // Rib 4 ends the third panel in its own thin profile: 10 % of 200 mm.
  Type(dialog.ChosenRib, QStringLiteral("4"));
  QVERIFY2(std::abs(OutlineBox(dialog).Height() - 20) < 1e-6,
           qPrintable(QString::number(OutlineBox(dialog).Height(), 'g', 10)));

  // Square to the inner panel the break rib keeps the root's height.
  ShowTab(dialog, dialog.Panels);
  ChooseLast(ChoiceCell(dialog.Panels->Table, 0, TPanelGroup::kBreakRib));
  Type(dialog.ChosenRib, QStringLiteral("2"));
  QVERIFY(std::abs(OutlineBox(dialog).Height() - 40) < 1e-6);
}

VELKORI_FORM_TEST_MAIN(TestRibSetWing)

#include "tst_RibSetWing.moc"
