// The rib-set dialog's layout holds still and fits a small screen: a message
// that comes or goes moves no control, and a laser export of many ribs does
// not make the dialog taller than 1366 × 768 allows.
#include "FormFixture.h"
#include "FormTest.h"
#include "RibSetFixtures.h"
#include "ui/LaserGroup.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Where each control the builder clicks lies in the dialog.
QList<QRect> Places(TRibSetDialog& dialog) {
  QList<QRect> places;
  for (QWidget* w : std::initializer_list<QWidget*>{
           dialog.RootProfile, dialog.TipProfile, dialog.RootChord, dialog.TailStock, dialog.Spars,
           dialog.AddSpar, dialog.Panel, dialog.RibPicture, dialog.ChosenRib, dialog.Status,
           dialog.Laser->Kerf, dialog.Laser->Web, dialog.ExportButton, dialog.CloseButton})
    places << QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
  return places;
}

// The dialog's picture with the given widgets painted over, so that what
// they show does not count.
QImage PictureWithout(TRibSetDialog& dialog, std::initializer_list<QWidget*> masked) {
  QImage picture = dialog.grab().toImage();
  QPainter painter(&picture);
  for (QWidget* w : masked)
    painter.fillRect(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()), Qt::magenta);
  return picture;
}

// A 768 px screen less a panel of 40 px and the window's title bar of 30.
constexpr int kSmallScreenWidth = 1366;
constexpr int kSmallScreenHeight = 768 - 40 - 30;

} // namespace

class TestRibSetLayout : public TGermanFormTest {
  Q_OBJECT

private slots:
  void nothingMovesWhenAMessageComesOrGoes();
  void aLongExportReportKeepsTheDialogOnASmallScreen();
  void theDialogLooksTheSameBesideTheMessages();
};

void TestRibSetLayout::nothingMovesWhenAMessageComesOrGoes() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QList<QRect> before = Places(dialog);
  const QSize size = dialog.size();
  QCOMPARE(dialog.Status->text(), QString());

  // Every rib failing: ten red lines.
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  Type(static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 2)), QStringLiteral("30"));
  QCOMPARE(dialog.Status->count(), 10);
  QApplication::processEvents();
  QCOMPARE(Places(dialog), before);
  QCOMPARE(dialog.size(), size);

  // A refused profile, told under its field and in the list.
  dialog.RootProfile->setText(QStringLiteral("fehlt.dat"));
  QTest::keyClick(dialog.RootProfile, Qt::Key_Return);
  QVERIFY(!dialog.RootInfo->text().isEmpty());
  QApplication::processEvents();
  QCOMPARE(Places(dialog), before);

  // All gone again.
  dialog.RootProfile->setText(QStringLiteral("r.dat"));
  QTest::keyClick(dialog.RootProfile, Qt::Key_Return);
  QTest::mouseClick(dialog.RemoveSpar, Qt::LeftButton);
  QCOMPARE(dialog.Status->text(), QString());
  QApplication::processEvents();
  QCOMPARE(Places(dialog), before);
  QCOMPARE(dialog.size(), size);
}

void TestRibSetLayout::aLongExportReportKeepsTheDialogOnASmallScreen() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QVERIFY(dialog.minimumSizeHint().width() <= kSmallScreenWidth);
  QVERIFY(dialog.minimumSizeHint().height() <= kSmallScreenHeight);
  QVERIFY(dialog.height() <= kSmallScreenHeight);
  const int height = dialog.height();

  // 30 ribs nested on small sheets, with more holes than the tip can take
  // and labels that do not all fit: a long report.
  dialog.RibCount->setValue(30);
  Type(dialog.TipChord, QStringLiteral("40"));
  Type(dialog.Laser->SheetWidth, QStringLiteral("120"));
  Type(dialog.Laser->SheetHeight, QStringLiteral("40"));
  Type(dialog.Laser->HoleCount, QStringLiteral("6"));
  dialog.ExportFile(fixture.Folder().File("work/rippen.svg"));
  QApplication::processEvents();
  QVERIFY(dialog.Status->count() >= 2);
  QCOMPARE(dialog.height(), height);
  QVERIFY(dialog.minimumSizeHint().height() <= kSmallScreenHeight);
}

void TestRibSetLayout::theDialogLooksTheSameBesideTheMessages() {
  TFormFixture fixture(OneProfile());
  TRibSetDialog dialog(
      nullptr, {fixture.Folder().File("work"), fixture.Folder().File("work/r.dat"), 100, 0, 0});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTest::mouseClick(dialog.AddSpar, Qt::LeftButton);
  auto* height = static_cast<QDoubleSpinBox*>(dialog.Spars->cellWidget(0, 2));
  // Only the height typed, the views and the list may differ.
  const auto picture = [&] {
    QApplication::processEvents();
    return PictureWithout(dialog, {height, dialog.Panel, dialog.RibPicture, dialog.Status});
  };
  Type(height, QStringLiteral("3"));
  QCOMPARE(dialog.Status->count(), 0);
  const QImage quiet = picture();
  Type(height, QStringLiteral("30"));
  QCOMPARE(dialog.Status->count(), 10);
  QVERIFY(picture() == quiet);
}

VELKORI_FORM_TEST_MAIN(TestRibSetLayout)

#include "tst_RibSetLayout.moc"
