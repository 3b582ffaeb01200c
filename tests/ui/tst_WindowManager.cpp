// The windows under a window manager that frames them: placed in the centre of
// the screen with their frames, at every showing.
#include "FormFixture.h"
#include "FormTest.h"
#include "ui/Application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// The window manager's frame around the window, as the X server has it: the
// child of the root window that holds the window.
QRect FrameOnScreen(const QWidget& window) {
  xcb_connection_t* connection =
      qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  auto frame = static_cast<xcb_window_t>(window.winId());
  for (;;) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr);
    if (tree == nullptr) {
      return {};
    }
    const bool top = tree->parent == tree->root;
    if (!top) {
      frame = tree->parent;
    }
    std::free(tree);
    if (top) {
      break;
    }
  }
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr);
  if (geometry == nullptr) {
    return {};
  }
  const int border = geometry->border_width;
  const QRect rect(geometry->x, geometry->y, geometry->width + 2 * border,
                   geometry->height + 2 * border);
  std::free(geometry);
  return rect;
}

bool Framed(const QWidget& window) {
  return FrameOnScreen(window).size() != window.size();
}

// How far the centre of the window's frame lies from the centre of the screen.
int OffCentre(const QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  return (FrameOnScreen(window).center() - screen.center()).manhattanLength();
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
  QCOMPARE(FrameOnScreen(form).size(), QSize(559, 357));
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
    QTRY_VERIFY2(
        OffCentre(*AboutBox) <= 1,
        qPrintable(QStringLiteral("showing %1: %2 px off").arg(showing).arg(OffCentre(*AboutBox))));
    AboutBox->move(20, 30); // where the user dragged it; the next showing centres it again
    QTRY_VERIFY(OffCentre(*AboutBox) > 100);
    AboutBox->hide();
    QTest::qWait(50);
  }
}

VELKORI_FORM_TEST_MAIN(TestWindowManager)

#include "tst_WindowManager.moc"
