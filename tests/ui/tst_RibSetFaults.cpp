// Every rib of a set that cannot be built, shown at once: a line each in the
// dialog's message list, red in the panel, the chosen one drawn with the
// part at fault, and all of them named when an export fails.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ui/ErrorBox.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

namespace {

// Pixels of the colour the views mark faults with (dark red).
int FaultPixels(QWidget* view) {
  const QImage image = view->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Antialiased lines are blended with the background: any shade of the
      // dark red, not the bright red of a sound rib's cut.
      const QColor c = image.pixelColor(x, y);
      count += c.red() > 120 && c.red() < 230 && c.green() < 90 && c.blue() < 90;
    }
  return count;
}

QDoubleSpinBox* SparCell(TRibSetDialog& dialog, int column) {
  return static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, column));
}

// The diamond tapering from 200 to 60 mm in 8 ribs (200, 180 ... 60 mm), a
// top spar 5 mm wide, 40 mm behind the leading edge, 16 mm deep. The
// diamond is 0,2·x high each side ahead of mid-chord and 0,2·(c − x) behind
// it: the spar's walls at 40 and 45 mm leave 9 + 8 = 17 mm from 100 mm of
// chord on, 8 + 7 = 15 mm at 80 mm and 4 + 3 = 7 mm at 60 mm.
void TaperWithDeepSpar(TRibSetDialog& dialog) {
  Type(dialog.RootChord, QStringLiteral("200"));
  Type(dialog.TipChord, QStringLiteral("60"));
  Type(dialog.Span, QStringLiteral("700"));
  dialog.RibCount->setValue(8);
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  Type(SparCell(dialog, 1), QStringLiteral("5"));
  Type(SparCell(dialog, 3), QStringLiteral("40"));
  Type(SparCell(dialog, 4), QStringLiteral("40"));
  Type(SparCell(dialog, 2), QStringLiteral("16"));
}

const QString kRib7 =
    QStringLiteral("Rippe 7: Holm 1 ist 16 mm hoch, die Rippe ist dort nur 15 mm hoch.");
const QString kRib8 =
    QStringLiteral("Rippe 8: Holm 1 ist 16 mm hoch, die Rippe ist dort nur 7 mm hoch.");

} // namespace

class TestRibSetFaults : public TGermanFormTest {
  Q_OBJECT

private slots:
  void everyFailingRibIsListedAndRedInThePanel();
  void theChosenFailingRibIsDrawnWithItsSparInRed();
  void aFailingExportNamesEveryFailingRib();
};

void TestRibSetFaults::everyFailingRibIsListedAndRedInThePanel() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  TaperWithDeepSpar(dialog);
  QCOMPARE(dialog.Status->text(), kRib7 + QLatin1Char('\n') + kRib8);
  QVERIFY(dialog.Status->IsError(0) && dialog.Status->IsError(1));
  QCOMPARE(dialog.Panel->Failing(), (std::set<int>{7, 8}));
  QVERIFY2(
      FaultPixels(dialog.Panel) > 0,
      qPrintable(QStringLiteral("%1x%2").arg(dialog.Panel->width()).arg(dialog.Panel->height())));
  // Rib 1 is sound: drawn as it will be cut.
  QVERIFY(dialog.RibPicture->Shown().has_value());

  // 14 mm deep: every rib takes it, nothing is red any more.
  Type(SparCell(dialog, 2), QStringLiteral("14"));
  QCOMPARE(dialog.Status->text(),
           QString(kRib8).replace(QStringLiteral("16 mm hoch"), QStringLiteral("14 mm hoch")));
  Type(SparCell(dialog, 2), QStringLiteral("6"));
  QCOMPARE(dialog.Status->text(), QString());
  QVERIFY(dialog.Panel->Failing().empty());
  QCOMPARE(FaultPixels(dialog.Panel), 0);
}

void TestRibSetFaults::theChosenFailingRibIsDrawnWithItsSparInRed() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  TaperWithDeepSpar(dialog);
  QCOMPARE(FaultPixels(dialog.RibPicture), 0);
  Type(dialog.ChosenRib, QStringLiteral("8"));
  QVERIFY(!dialog.RibPicture->Shown().has_value());
  const auto& fault = dialog.RibPicture->Fault();
  QVERIFY(fault.has_value());
  QCOMPARE(fault->number, 8);
  QCOMPARE(QString::fromStdString(fault->message), kRib8);
  // The notch as far as it lies in the rib: reaching 16 mm down from the
  // higher wall, it takes the rib's whole height between 40 and 45 mm,
  // 8 mm falling to 6 mm: 5 · 7 = 35 mm².
  double area = 0;
  for (const auto& part : fault->culprit)
    area += velkori::geo::Area(part);
  QVERIFY2(std::abs(area - 35) < 0.01, qPrintable(QString::number(area)));
  // Outline and notch in red, and the sound rib without.
  QVERIFY(FaultPixels(dialog.RibPicture) > 200);
  Type(dialog.ChosenRib, QStringLiteral("1"));
  QVERIFY(dialog.RibPicture->Shown().has_value());
  QVERIFY(!dialog.RibPicture->Fault().has_value());
}

void TestRibSetFaults::aFailingExportNamesEveryFailingRib() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  TaperWithDeepSpar(dialog);
  fixture.Watcher.OnFileDialog = [&](QFileDialog* file) {
    auto* edit = file->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    edit->setText(QString::fromStdString(fixture.Folder().File("work/rippen.svg")));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  QTest::mouseClick(dialog.ExportButton, Qt::LeftButton);
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  const QString text = fixture.Watcher.Boxes.front().Text;
  QVERIFY2(text.contains(kRib7) && text.contains(kRib8), qPrintable(text));
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/rippen.svg")));
}

VELKORI_FORM_TEST_MAIN(TestRibSetFaults)

#include "tst_RibSetFaults.moc"
