// The windows under a window manager that frames them: placed in the centre of
// the screen with their frames, at every showing.
#include "FormFixture.h"
#include "ui/Application.h"

#include <QScreen>
#include <QTest>

namespace {

// How far the centre of the window's frame lies from the centre of the screen.
int OffCentre(const QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  return (window.frameGeometry().center() - screen.center()).manhattanLength();
}

bool Framed(const QWidget& window) {
  return window.frameGeometry().size() != window.geometry().size();
}

} // namespace

class TestWindowManager : public QObject {
  Q_OBJECT

private slots:
  void mainWindowIsCentredWithItsFrame();
  void infoBoxIsCentredOnTheScreenAtEveryShowing();
};

void TestWindowManager::mainWindowIsCentredWithItsFrame() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QTRY_VERIFY(Framed(form));
  QTRY_VERIFY2(OffCentre(form) <= 1, qPrintable(QString::number(OffCentre(form))));
  QCOMPARE(form.frameGeometry().size(), QSize(559, 357));
  QVERIFY(QTest::qWaitForWindowActive(&form));
}

void TestWindowManager::infoBoxIsCentredOnTheScreenAtEveryShowing() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QTRY_VERIFY(Framed(form));
  form.move(0, 0); // the box is centred on the screen, not on the main window
  for (int showing = 1; showing <= 3; ++showing) {
    AboutBox->show();
    QTRY_VERIFY(Framed(*AboutBox));
    QTRY_VERIFY2(OffCentre(*AboutBox) <= 1,
                 qPrintable(QStringLiteral("showing %1: %2 px off")
                                .arg(showing)
                                .arg(OffCentre(*AboutBox))));
    AboutBox->move(20, 30); // where the user dragged it; the next showing centres it again
    QTRY_COMPARE(AboutBox->frameGeometry().topLeft(), QPoint(20, 30));
    AboutBox->hide();
    QTest::qWait(50);
  }
}

int main(int argc, char** argv) {
  velkori::TApplication application(argc, argv);
  TestWindowManager test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowManager.moc"
