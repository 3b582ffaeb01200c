// The rib-set dialog's fields as a builder reads them: the spar table whole
// and with its units, a new spar paired with the one above, and a tooltip
// on every field saying what it means.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ui/LaserGroup.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetViews.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Use only with columns that hold a QDoubleSpinBox: column 0 is a combo box, and static_cast does
// not check.
QDoubleSpinBox* SparCell(TRibSetDialog& dialog, int row, int column) {
  return static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(row, column));
}

// Index 0 is the top side, since index 1 is saved as "Seite=unten".
bool IsTop(TRibSetDialog& dialog, int row) {
  return static_cast<QComboBox*>(dialog.Spars->cellWidget(row, 0))->currentIndex() == 0;
}

} // namespace

// Checks the spar table's headers and width, pairing of new spars, tooltips, and the rib view's
// scale.
class TestRibSetFields : public TGermanFormTest {
  Q_OBJECT

private slots:
  void theSparTableShowsEveryColumnWithItsUnit();
  void aNewSparPairsTheOneAbove();
  void everyFieldExplainsItself();
  void rootAndTipAreDrawnAtOneScale();
};

// Every column header with its unit, in order, and the whole table fitting its view with no
// horizontal scrolling.
void TestRibSetFields::theSparTableShowsEveryColumnWithItsUnit() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QStringList headers;
  for (int column = 0; column < dialog.Spars->columnCount(); ++column)
    headers << dialog.Spars->horizontalHeaderItem(column)->text().replace(QLatin1Char('\n'),
                                                                          QLatin1Char(' '));
  QCOMPARE(headers, (QStringList{QStringLiteral("Seite"), QStringLiteral("Breite (mm)"),
                                 QStringLiteral("Höhe (mm)"),
                                 QStringLiteral("Abstand Wurzel (mm ab Nasenleiste)"),
                                 QStringLiteral("Abstand Rand (mm ab Nasenleiste)"),
                                 QStringLiteral("Höhe Rand (mm)"),
                                 QStringLiteral("Abstände (mm ab Nasenleiste)")}));
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  // Processing events lets the new row's cell widgets lay out before the widths are measured.
  QApplication::processEvents();
  // The last column ends inside the table's view: nothing to scroll to.
  QHeaderView* header = dialog.Spars->horizontalHeader();
  const int last = dialog.Spars->columnCount() - 1;
  // The last section's right edge must lie within the viewport's width.
  QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <=
               dialog.Spars->viewport()->width(),
           qPrintable(QStringLiteral("%1 + %2 > %3")
                          .arg(header->sectionViewportPosition(last))
                          .arg(header->sectionSize(last))
                          .arg(dialog.Spars->viewport()->width())));
  QCOMPARE(dialog.Spars->horizontalScrollBar()->maximum(), 0);
}

// A new spar copies width, height and both distances of the row above and takes the other side.
// The third therefore pairs the second and is on top again.
void TestRibSetFields::aNewSparPairsTheOneAbove() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  Type(SparCell(dialog, 0, 1), QStringLiteral("6"));
  Type(SparCell(dialog, 0, 2), QStringLiteral("3"));
  Type(SparCell(dialog, 0, 3), QStringLiteral("30"));
  Type(SparCell(dialog, 0, 4), QStringLiteral("25"));
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  QCOMPARE(dialog.Spars->rowCount(), 2);
  QVERIFY(IsTop(dialog, 0));
  QVERIFY(!IsTop(dialog, 1));
  for (int column = 1; column <= 4; ++column)
    QCOMPARE(SparCell(dialog, 1, column)->value(), SparCell(dialog, 0, column)->value());
  // And the third pairs the second: on top again.
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  QVERIFY(IsTop(dialog, 2));
  QCOMPARE(SparCell(dialog, 2, 3)->value(), 30.0);
  // Saved as three spars, the height under the file's key Tiefe.
  dialog.SaveFile(fixture.Folder().File("work/paar.vrs"));
  const std::string saved = fixture.Folder().Read("work/paar.vrs");
  // The second spar is the bottom one with the copied values, and the height column is saved under
  // the key Tiefe.
  QVERIFY2(saved.find("[Holm2]\r\nSeite=unten\r\nBreite=6\r\nTiefe=3\r\nAbstandWurzel=30\r\n"
                      "AbstandRand=25\r\n") != std::string::npos,
           saved.c_str());
}

// Every spin box, line edit, check box and combo box must carry a tooltip. The spar row added
// first brings the table's cell widgets into the count.
void TestRibSetFields::everyFieldExplainsItself() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  QList<QWidget*> fields;
  for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>())
    fields << box;
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
    if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
      fields << edit;
  for (QCheckBox* check : dialog.findChildren<QCheckBox*>())
    fields << check;
  for (QComboBox* combo : dialog.findChildren<QComboBox*>())
    fields << combo;
  QVERIFY(fields.size() >= 25);
  for (QWidget* field : fields)
    QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
  // A length says its unit.
  for (QWidget* field : std::initializer_list<QWidget*>{
           dialog.RootChord, dialog.Span, dialog.Sweep, dialog.PlankTop, dialog.NoseStock,
           dialog.Laser->Kerf, dialog.Laser->Web, dialog.Spars->cellWidget(0, 3)})
    QVERIFY2(field->toolTip().contains(QStringLiteral("in mm")), qPrintable(field->toolTip()));
  QVERIFY(dialog.Washout->toolTip().contains(QStringLiteral("Grad")));
  QVERIFY(dialog.Pivot->toolTip().contains(QStringLiteral("%")));
}

// The columns where the rib view drew the cut contour (pure red).
std::pair<int, int> DrawnColumns(QWidget* view) {
  const QImage image = view->grab().toImage();
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 0, 0)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

// With root 200 and tip 80 mm, the root rib and rib 10 must be drawn at the same pixels per mm.
// Their drawn widths then keep the 80 / 200 = 0.4 ratio.
void TestRibSetFields::rootAndTipAreDrawnAtOneScale() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Type(dialog.RootChord, QStringLiteral("200"));
  Type(dialog.TipChord, QStringLiteral("80"));
  const double scale = dialog.RibPicture->PixelsPerMm();
  const auto [rootLeft, rootRight] = DrawnColumns(dialog.RibPicture);
  Type(dialog.ChosenRib, QStringLiteral("10"));
  QCOMPARE(dialog.RibPicture->PixelsPerMm(), scale);
  const auto [tipLeft, tipRight] = DrawnColumns(dialog.RibPicture);
  // 200 and 80 mm drawn at one scale: the tip 0,4 of the root, within the
  // pen's width.
  const double ratio = double(tipRight - tipLeft) / (rootRight - rootLeft);
  QVERIFY2(std::abs(ratio - 0.4) < 0.02, qPrintable(QString::number(ratio)));
  // The root's drawn width must lie within 3 px of 200 mm times the scale.
  QVERIFY2(
      std::abs((rootRight - rootLeft) - 200 * scale) < 3,
      qPrintable(QStringLiteral("%1 px for 200 mm at %2").arg(rootRight - rootLeft).arg(scale)));
  // The bar: a round length, within a quarter of the view.
  const int bar = dialog.RibPicture->ScaleBarMm();
  // The scale bar's length is one of the round values below, and it takes at most a quarter of the
  // view's width.
  QVERIFY(bar * scale <= dialog.RibPicture->width() / 4.0);
  QVERIFY(QList<int>({1, 2, 5, 10, 20, 50, 100}).contains(bar));
}

VELKORI_FORM_TEST_MAIN(TestRibSetFields)

#include "tst_RibSetFields.moc"
