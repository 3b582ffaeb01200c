#pragma once
// What the rib-set window tests share: the folder's one profile, typing
// into a number field, a text field and a file dialog and bringing a tab
// to the front as a user does, and working in the
// dialog the window opens modally.
#include "ModalWatcher.h"
#include "ui/RibSetDialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLayout>
#include <QLineEdit>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A thick symmetric rib, 20 % at mid-chord: room for lightening holes; with
// points along its sides, as many as the airfoil reader asks for.
inline constexpr const char* kDiamond =
    "Raute\r\n1 0\r\n0.875 0.025\r\n0.75 0.05\r\n0.5 0.1\r\n0.25 0.05\r\n0 0\r\n0.25 -0.05\r\n0.5 "
    "-0.1\r\n0.75 -0.05\r\n0.875 -0.025\r\n1 0\r\n";

inline std::vector<std::pair<std::string, std::string>> OneProfile() {
  return {{"r.dat", kDiamond}};
}

// Replaces a spin box's text by typing, then Enter.
inline void Type(QAbstractSpinBox* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// Replaces a line's text by typing, then Enter, as a user does.
inline void TypeText(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Brings a group's tab to the front by clicking it, as a user does.
inline void ShowTab(TRibSetDialog& dialog, QWidget* group) {
  auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("DetailTabs"));
  QVERIFY(tabs != nullptr);
  const int index = tabs->indexOf(group);
  QVERIFY(index >= 0);
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
  QCOMPARE(tabs->currentIndex(), index);
  // Its fields are laid out once shown: clicks find them there.
  QVERIFY(QTest::qWaitFor(
      [group] { return group->isVisible() && group->layout()->geometry().isValid(); }));
  QCoreApplication::processEvents();
}

// Types a name into Qt's file dialog and confirms it, as a user does. Once
// the dialog has read its folder it selects the proposed file and puts its
// name back into the field: on a loaded machine that comes after the typing,
// so the test waits for the folder first, as a user sees the list fill.
inline std::function<void(QFileDialog*)> TypeFileName(const QString& name) {
  return [name](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    auto* files = dialog->findChild<QFileSystemModel*>();
    QVERIFY(files != nullptr);
    // An empty folder never fills: then the name is typed after the wait.
    static_cast<void>(QTest::qWaitFor(
        [&] { return files->rowCount(files->index(dialog->directory().absolutePath())) > 0; }));
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

// Runs check on the rib-set dialog that open shows modally, then leave
// closes it. The watcher leaves that dialog to the test: under load its
// timer can come round while the dialog is the modal one, and closing it
// there would ask a question the busy watcher cannot answer.
inline void InModalRibSetDialog(TModalWatcher& watcher, const std::function<void()>& open,
                                const std::function<void(TRibSetDialog&)>& check,
                                const std::function<void(TRibSetDialog&)>& leave) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<TRibSetDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr) {
      seen = true;
      watcher.Keep(dialog);
      // A refusal thrown out of the check would leave the dialog open for good.
      try {
        check(*dialog);
      } catch (const std::exception& error) {
        QTest::qFail(error.what(), __FILE__, __LINE__);
      }
      leave(*dialog);
    }
  });
  open();
  QVERIFY2(seen, "no rib-set dialog opened");
}
