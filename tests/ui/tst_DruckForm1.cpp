// The main window as a user meets it: real widgets, real key and mouse events.
#include "FormFixture.h"
#include "FormTest.h"
#include "profile/Profil.h"
#include "ui/Application.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <xcb/xcb.h>

using velkori::Real48;

namespace {

// Removes every ampersand, so "&Drucken" is measured as "Drucken"; a doubled "&&" loses both
// characters.
QString StripAccelerator(QString caption) {
  return caption.remove(QLatin1Char('&'));
}

// Returns the visible text of the four widget kinds that carry one. Any other widget gives an
// empty string, which the tests treat as having no caption.
QString CaptionOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    return button->text();
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    return label->text();
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    return group->title();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    return edit->text();
  }
  return {};
}

// The control that holds the main window's focus. Without a window manager
// nobody activates the window again after a message box, so ask the window.
QString FocusName() {
  QWidget* focus = DruckForm1 != nullptr ? DruckForm1->focusWidget() : nullptr;
  return focus != nullptr ? focus->objectName() : QStringLiteral("<none>");
}

// The window's _MOTIF_WM_HINTS property as the X server holds it.
QList<quint32> MotifHints(QWidget& window) {
  // Reads the property straight from the X server through the application's xcb connection, so
  // this helper needs the X11 platform plugin.
  xcb_connection_t* connection =
      qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  const char* name = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
  QList<quint32> values;
  if (atom == nullptr) {
    return values;
  }
  // Asks for at most five 32-bit units from offset 0, the whole hint record.
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom,
                       XCB_GET_PROPERTY_TYPE_ANY, 0, 5),
      nullptr);
  // xcb allocates each reply with malloc, so both are released with free; the atom's reply is
  // freed as soon as its value has been used.
  std::free(atom);
  // Only a property in 32-bit format is decoded. Otherwise the list stays empty and the test's
  // comparison fails.
  if (property != nullptr && property->format == 32) {
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(property));
    // xcb reports the value length in bytes, so dividing by four gives the number of 32-bit items:
    // five for a full record.
    values = QList<quint32>(data, data + xcb_get_property_value_length(property) / 4);
    values.resize(3); // flags, functions, decorations; the rest is unused
  }
  std::free(property);
  return values;
}

// The exact text a first close must write. It uses CRLF line ends, font index -1 for no selection
// and the title on. The three measure fields appear as the window shows them, the last with a
// German decimal comma.
const std::string kFreshSettings =
    "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\nbo=2\r\nbu=1,5\r\n";

} // namespace

// Every test function starts under German regional settings through the base class's init slot;
// editExit then sets its own locale.
class TestDruckForm1 : public TGermanFormTest {
  Q_OBJECT

private slots:

  void controls_data();
  void controls();
  void windowIsFixedAndCaptionsFit();
  void windowTakesTheKeyboardWhenShown();
  void bordersAsTheClassicForms_data();
  void bordersAsTheClassicForms();
  void tabOrder();
  void accelerators_data();
  void accelerators();
  void altDPrintsWithoutCheckingTheFocusedEdit();
  void altXAndAltBClickWithoutMovingTheFocus();
  void menuOpensByF10AndByAltAlone();
  void editExit_data();
  void editExit();
  void editExitOnMouseClicks_data();
  void editExitOnMouseClicks();
  void leavingForBeendenDropsTheCheck();
  void wheelTurnsOnlyAFocusedDropDownList();
  void fontListShowsEachFamilyOnceByItsName();
  void infoBoxIsTheSameEveryTime();
  void printerListComesFromThePrintService();
  void profilesAreListedAndSelectedEntryLoads();
  void unreadableEntryRestoresTheSelection();
  void folderWithProfileExtensionStopsTheScan();
  void settings_data();
  void settings();
  void firstCloseWritesTheDefaultSettings_data();
  void firstCloseWritesTheDefaultSettings();
  void failedSettingsWriteIsShownAndTheWindowCloses();
};

// One row per control: object name, the parent's object name, the geometry relative to that
// parent, and the caption including its accelerator ampersand.
void TestDruckForm1::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  const auto row = [](const char* name, const char* parent, QRect geometry, const char* caption) {
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                        << QString::fromUtf8(caption);
  };
  // ClientArea holds the four groups and the two main buttons; every other control sits inside a
  // group or inside Panel1.
  row("GroupBox4", "ClientArea", {5, 1, 250, 304}, "Pro&fil");
  row("ListBox1", "GroupBox4", {12, 21, 226, 139}, "");
  row("Panel1", "GroupBox4", {11, 168, 228, 84}, "");
  row("PaintBox1", "Panel1", {1, 1, 226, 82}, "");
  row("Button3", "GroupBox4", {10, 264, 228, 25}, "in D&XF Datei exportieren...");
  row("GroupBox3", "ClientArea", {262, 1, 283, 57}, "Dru&cker");
  row("Label6", "GroupBox3", {16, 20, 46, 16}, "&Name :");
  row("ComboBox1", "GroupBox3", {72, 16, 193, 21}, "");
  row("GroupBox2", "ClientArea", {262, 60, 283, 113}, "&Maße");
  row("Label1", "GroupBox2", {16, 24, 70, 16}, "&Profiltiefe :");
  // An edit's caption is its text, so these rows check the window's starting values: 200, 2 and
  // 1,5.
  row("Edit1", "GroupBox2", {96, 23, 41, 19}, "200");
  row("Label3", "GroupBox2", {145, 24, 24, 16}, "mm");
  row("Label2", "GroupBox2", {16, 52, 177, 16}, "Beplankungsstärke (&Oberseite) :");
  row("Edit2", "GroupBox2", {200, 51, 33, 19}, "2");
  row("Label4", "GroupBox2", {240, 52, 24, 16}, "mm");
  row("Label7", "GroupBox2", {16, 80, 177, 16}, "Beplankungsstärke (&Unterseite) :");
  row("Edit3", "GroupBox2", {200, 79, 33, 19}, "1,5");
  row("Label8", "GroupBox2", {240, 80, 24, 16}, "mm");
  row("GroupBox1", "ClientArea", {262, 176, 283, 89}, "&Titel");
  row("CheckBox1", "GroupBox1", {16, 24, 145, 17}, "  Titel&zeile drucken");
  row("Label5", "GroupBox1", {16, 50, 66, 16}, "&Schriftart :");
  row("ComboBox2", "GroupBox1", {88, 49, 177, 21}, "");
  row("Button1", "ClientArea", {278, 274, 113, 25}, "&Drucken");
  row("Button2", "ClientArea", {414, 274, 113, 25}, "&Beenden");
}

void TestDruckForm1::controls() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  // An empty profile list still creates the settings and work folders. No settings file is
  // written, so the window keeps its built-in values.
  TFormFixture fixture({});
  TDruckForm1& form = fixture.Open();
  auto* control = form.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), geometry);
  QCOMPARE(CaptionOf(control), caption);
  QVERIFY(control->isVisible());
}

void TestDruckForm1::windowIsFixedAndCaptionsFit() {
  TFormFixture fixture({});
  TDruckForm1& form = fixture.Open();
  QCOMPARE(form.windowTitle(), QStringLiteral("Quelmar's Velkori Version 1.3"));
  QCOMPARE(form.frameGeometry().size(), QSize(559, 357));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(form.CheckBox1->isChecked());
  // Without a settings file, no font is selected.
  QCOMPARE(form.ComboBox2->currentIndex(), -1);
  // Every caption stays whole inside its fixed box in the font that stands in.
  for (QWidget* control : form.centralWidget()->findChildren<QWidget*>()) {
    const QString caption = StripAccelerator(CaptionOf(control));
    if (caption.isEmpty() || qobject_cast<QLineEdit*>(control) != nullptr) {
      continue;
    }
    // room is the width left for the caption's text. For example, Button1 is 113 pixels wide,
    // leaving 105 for "Drucken" once the ampersand is stripped.
    int room = control->width();
    if (qobject_cast<QCheckBox*>(control) != nullptr) {
      room -= 20; // the box in front of the caption
    } else if (qobject_cast<QPushButton*>(control) != nullptr) {
      room -= 8;
    } else if (qobject_cast<QGroupBox*>(control) != nullptr) {
      room -= 16;
    }
    QVERIFY2(control->fontMetrics().horizontalAdvance(caption) <= room,
             qPrintable(control->objectName() + QStringLiteral(": ") + caption));
    // The height check allows at least 16 pixels, so a control set lower than 16 passes if the
    // font's line height fits within 16.
    QVERIFY2(control->fontMetrics().height() <= qMax(control->height(), 16),
             qPrintable(control->objectName()));
  }
  const QFontInfo font(form.font());
  // The window's font must be 11 pixels; on failure the family actually used is printed.
  QVERIFY2(font.pixelSize() == 11, qPrintable(font.family()));
}

// Without a window manager nobody activates the window: it does so itself.
void TestDruckForm1::windowTakesTheKeyboardWhenShown() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // The profile list gets the focus first. With two profiles, Down moves its row from 0 to 1,
  // which shows that keyboard input reaches the window.
  QCOMPARE(QApplication::focusWidget(), form.ListBox1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the keys arrive
  QCOMPARE(form.ListBox1->currentRow(), 1);
}

void TestDruckForm1::bordersAsTheClassicForms_data() {
  // The Motif hints window managers read: flags (functions and decorations
  // given), functions (2 resize, 4 move, 8 minimise, 16 maximise, 32 close) and
  // decorations (2 border, 4 resize handles, 8 title, 16 menu, 32 minimise,
  // 64 maximise). No window may be resized or maximised; dialogs only close.
  QTest::addColumn<QString>("window");
  QTest::addColumn<QList<quint32>>("hints");
  // Main window: flags 3; functions move, minimise and close (4|8|32 = 44); decorations border,
  // title, menu and minimise (2|8|16|32 = 58).
  QTest::newRow("main window: system menu and minimise")
      << "main" << QList<quint32>{3, 4 | 8 | 32, 2 | 8 | 16 | 32};
  // Both dialogs: functions move and close (36); decorations border, title and menu (26); no
  // minimise or maximise.
  QTest::newRow("Info box: close only") << "info" << QList<quint32>{3, 4 | 32, 2 | 8 | 16};
  QTest::newRow("error box: close only") << "error" << QList<quint32>{3, 4 | 32, 2 | 8 | 16};
}

void TestDruckForm1::bordersAsTheClassicForms() {
  QFETCH(QString, window);
  QFETCH(QList<quint32>, hints);
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QList<quint32> seen;
  if (window == QLatin1String("main")) {
    seen = MotifHints(form);
  } else if (window == QLatin1String("info")) {
    // Shown without exec, so the watcher, which only looks at modal widgets, leaves it up while
    // its hints are read.
    AboutBox->show();
    seen = MotifHints(*AboutBox);
    AboutBox->hide();
  } else {
    // Read while the box is up, before the watcher answers it.
    QTimer::singleShot(0, [&seen] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        seen = MotifHints(*box);
      }
    });
    // An x in Edit1 makes the print's conversion fail, so clicking Drucken brings up the error box
    // whose hints are wanted.
    form.Edit1->setText(QStringLiteral("x"));
    form.Button1->click();
    QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  }
  QCOMPARE(seen, hints);
}

void TestDruckForm1::tabOrder() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QCOMPARE(FocusName(), QStringLiteral("ListBox1"));
  // Tab from ListBox1 reaches each tab stop once and wraps back to ListBox1 after Button2; labels
  // and groups never take the focus.
  const QStringList expected = {"Button3",   "ComboBox1", "Edit1",   "Edit2",   "Edit3",
                                "CheckBox1", "ComboBox2", "Button1", "Button2", "ListBox1"};
  QStringList visited;
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    visited << FocusName();
  }
  QCOMPARE(visited, expected);
  // No check raised a box, because the three edits hold valid numbers under the German locale when
  // Tab leaves them.
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestDruckForm1::accelerators_data() {
  QTest::addColumn<char>("letter");
  QTest::addColumn<QString>("focus");
  // Each row gives an upper-case letter, pressed with Alt, and the object name of the control that
  // must end up focused.
  QTest::newRow("label Name focuses the printer list") << 'N' << "ComboBox1";
  QTest::newRow("label Profiltiefe focuses Edit1") << 'P' << "Edit1";
  QTest::newRow("label Oberseite focuses Edit2") << 'O' << "Edit2";
  QTest::newRow("label Unterseite focuses Edit3") << 'U' << "Edit3";
  QTest::newRow("label Schriftart focuses the font list") << 'S' << "ComboBox2";
  QTest::newRow("group Profil focuses its first tab stop") << 'F' << "ListBox1";
  QTest::newRow("group Drucker focuses its first tab stop") << 'C' << "ComboBox1";
  QTest::newRow("group Masse focuses its first tab stop") << 'M' << "Edit1";
  QTest::newRow("group Titel focuses its first tab stop") << 'T' << "CheckBox1";
}

void TestDruckForm1::accelerators() {
  QFETCH(char, letter);
  QFETCH(QString, focus);
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Button2->setFocus(); // start away from every target
  // Qt's letter key codes are consecutive, so Key_A plus the letter's offset gives the key: "P" is
  // Key_A + 15, Key_P.
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                  Qt::AltModifier);
  // QTRY_COMPARE retries for a while, allowing a focus change that arrives through the event loop.
  QTRY_COMPARE(FocusName(), focus);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  QVERIFY(form.isVisible());
}

void TestDruckForm1::altDPrintsWithoutCheckingTheFocusedEdit() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Edit1->setFocus();
  // "2OO" uses the letter O, so it is not a number; the test checks that Alt+D skips the edit's
  // own exit check.
  form.Edit1->setText(QStringLiteral("2OO"));
  QSignalSpy clicked(form.Button1, &QPushButton::clicked);
  QTest::keyClick(form.Edit1, Qt::Key_D, Qt::AltModifier);
  QTRY_COMPARE(clicked.count(), 1);
  // The print's own conversion reports the text; the focus never moved.
  QTRY_COMPARE(fixture.Watcher.Texts(),
               QStringList{QStringLiteral("'2OO' ist kein gültiger Fließkommawert.")});
  QCOMPARE(FocusName(), QStringLiteral("Edit1"));
  // Datei1 staying hidden shows that Alt+D went to the button and not to the menu bar, where D
  // opens the Datei menu after a lone Alt.
  QVERIFY(!form.Datei1->isVisible());
  QCOMPARE(form.Edit1->text(), QStringLiteral("2OO"));
}

void TestDruckForm1::altXAndAltBClickWithoutMovingTheFocus() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Edit2->setFocus();
  QTest::keyClick(form.Edit2, Qt::Key_Z, Qt::AltModifier); // check box: focused and toggled
  QTRY_COMPARE(FocusName(), QStringLiteral("CheckBox1"));
  // The check box starts checked by default, so one toggle leaves it unchecked.
  QVERIFY(!form.CheckBox1->isChecked());

  form.Edit2->setFocus();
  // "x" is invalid; if leaving Edit2 ran its check, a box would be recorded and the later
  // assertion would fail.
  form.Edit2->setText(QStringLiteral("x"));
  int dialogs = 0;
  // Rejecting the dialog at once counts Alt+X's export without writing any file.
  fixture.Watcher.OnFileDialog = [&dialogs](QFileDialog* dialog) {
    ++dialogs;
    dialog->reject();
  };
  QTest::keyClick(form.Edit2, Qt::Key_X, Qt::AltModifier);
  QTRY_COMPARE(dialogs, 1);
  QCOMPARE(FocusName(), QStringLiteral("Edit2"));
  form.activateWindow(); // what a window manager does when the dialog has gone
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // Alt+B closes the window, which writes the settings file.
  QTest::keyClick(form.Edit2, Qt::Key_B, Qt::AltModifier);
  QTRY_VERIFY(!form.isVisible());
  QVERIFY2(fixture.Watcher.Boxes.isEmpty(),
           qPrintable(fixture.Watcher.Texts().join(u'|'))); // no check ran for the invalid "x"
  // The close stores Edit2's text as typed, so the file holds bo=x followed by a CRLF.
  QVERIFY(fixture.Folder().Read("settings/velkori.Ini").find("bo=x\r\n") != std::string::npos);
}

void TestDruckForm1::menuOpensByF10AndByAltAlone() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  // F10 opens the first menu, Datei, from whichever widget has the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  QTRY_VERIFY(form.Datei1->isVisible());
  // Two Escapes: the first closes the popup, the second leaves the menu bar.
  QTest::keyClick(form.Datei1, Qt::Key_Escape);
  QTest::keyClick(form.MainMenu1, Qt::Key_Escape);
  QTRY_VERIFY(!form.Datei1->isVisible());

  QWidget* focus = QApplication::focusWidget();
  // A press and release of Alt with no key in between hands the keyboard to the menu bar, so the
  // plain D that follows opens Datei.
  QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(focus, Qt::Key_Alt);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
  QTRY_VERIFY(form.Datei1->isVisible());
  QTest::keyClick(form.Datei1, Qt::Key_Escape);

  // Alt+H opens the Hilfe menu directly.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
  QTRY_VERIFY(form.Hilfe1->isVisible());
  QTest::keyClick(form.Hilfe1, Qt::Key_Escape);
}

void TestDruckForm1::editExit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("commaLocale");
  QTest::addColumn<QString>("message");
  // Each row gives the text left in Edit1, whether the comma-decimal German locale is active, and
  // the expected box text. The box text is empty when the input must pass.
  QTest::newRow("letters O for zeros")
      << "2OO" << true << "'2OO' ist kein gültiger Fließkommawert.";
  QTest::newRow("empty") << "" << true << "'' ist kein gültiger Fließkommawert.";
  QTest::newRow("comma under comma") << "1,5" << true << "";
  QTest::newRow("point under comma") << "1.5" << true << "'1.5' ist kein gültiger Fließkommawert.";
  // Blanks before and after the number are accepted.
  QTest::newRow("blanks around") << " 2 " << true << "";
  QTest::newRow("point under point") << "1.5" << false << "";
  QTest::newRow("comma under point") << "1,5" << false << "'1,5' ist kein gültiger Fließkommawert.";
}

void TestDruckForm1::editExit() {
  QFETCH(QString, text);
  QFETCH(bool, commaLocale);
  QFETCH(QString, message);
  // Set after the base class's init, so this row's locale replaces the German default for this
  // test function only.
  QLocale::setDefault(commaLocale ? QLocale(QLocale::German, QLocale::Germany)
                                  : QLocale(QLocale::English, QLocale::UnitedStates));
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Edit1->setFocus();
  form.Edit1->setText(text);
  // Leaving Edit1 with Tab is what runs its check.
  QTest::keyClick(form.Edit1, Qt::Key_Tab);
  if (message.isEmpty()) {
    // With no box expected, the test waits 100 ms so a late box would still be seen, then checks
    // that the focus moved on to Edit2.
    QTest::qWait(100);
    QVERIFY(fixture.Watcher.Boxes.isEmpty());
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    return;
  }
  QTRY_COMPARE(fixture.Watcher.Boxes.size(), 1);
  const TSeenBox box = fixture.Watcher.Boxes.first();
  QCOMPARE(box.Text, message);
  QCOMPARE(box.Caption, QStringLiteral("Velkori 1.3"));
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.ButtonCount, 1);
  // FocusBefore shows that Edit1 held the window's focus while the box was up. Afterwards the
  // focus returns to Edit1 with its text untouched.
  QCOMPARE(box.FocusBefore, form.Edit1);
  QTRY_COMPARE(FocusName(), QStringLiteral("Edit1"));
  QCOMPARE(form.Edit1->text(), text);
}

void TestDruckForm1::editExitOnMouseClicks_data() {
  QTest::addColumn<QString>("target");
  // Each target takes the focus on a press or starts an action: the drop-down lists, the profile
  // list, the check box, the next edit, and the print and export buttons.
  for (const char* name :
       {"ComboBox1", "ComboBox2", "ListBox1", "CheckBox1", "Edit2", "Button1", "Button3"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

// Whatever the click opens next (a drop-down list's popup, say), the check runs
// and its box is the only thing that comes up.
void TestDruckForm1::editExitOnMouseClicks() {
  QFETCH(QString, target);
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Edit1->setFocus();
  form.Edit1->setText(QStringLiteral("abc"));
  auto* control = form.findChild<QWidget*>(target);
  // QListWidget gets mouse events on its viewport, so the press goes there, at the centre of the
  // second row.
  QWidget* receiver = control == form.ListBox1 ? form.ListBox1->viewport() : control;
  const QPoint point = control == form.ListBox1
                           ? form.ListBox1->visualItemRect(form.ListBox1->item(1)).center()
                           : QPoint(10, control->height() / 2);
  int dialogs = 0;
  // Button3 would open a file dialog; the counter must stay at 0 because the failed check stops
  // the click.
  fixture.Watcher.OnFileDialog = [&dialogs](QFileDialog* dialog) {
    ++dialogs;
    dialog->reject();
  };
  // A user's press and release reach the window as two events, with the
  // event loop running in between.
  QTest::mousePress(receiver, Qt::LeftButton, {}, point);
  // The box must come up between press and release: the press, by taking the focus from Edit1,
  // runs the check.
  QTRY_COMPARE(fixture.Watcher.Texts(),
               QStringList{QStringLiteral("'abc' ist kein gültiger Fließkommawert.")});
  QTest::mouseRelease(receiver, Qt::LeftButton, {}, point);
  QTRY_COMPARE(FocusName(), QStringLiteral("Edit1"));
  // No drop-down popup may remain open behind the box.
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  QCOMPARE(form.Edit1->text(), QStringLiteral("abc"));
  // A further 200 ms shows that no second box and no dialog followed the release.
  QTest::qWait(200);
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  QCOMPARE(dialogs, 0);
}

void TestDruckForm1::leavingForBeendenDropsTheCheck() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  form.Edit1->setFocus();
  form.Edit1->setText(QStringLiteral("2OO"));
  // Beenden is the one target whose click skips the check. The window closes without a box and
  // saves the invalid text as t=2OO.
  QTest::mouseClick(form.Button2, Qt::LeftButton);
  QTRY_VERIFY(!form.isVisible());
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  QVERIFY(fixture.Folder().Read("settings/velkori.Ini").find("t=2OO\r\n") != std::string::npos);
}

void TestDruckForm1::wheelTurnsOnlyAFocusedDropDownList() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  for (QComboBox* combo : {form.ComboBox1, form.ComboBox2}) {
    // Each list needs a second entry for one wheel notch to reach index 1.
    QVERIFY(combo->count() >= 2);
    combo->setCurrentIndex(0);
    form.Edit1->setFocus();
    const auto turn = [combo] {
      const QPointF centre(combo->rect().center());
      // One notch downward (angle delta -120) at the combo's centre, sent straight to the combo.
      QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(combo, &wheel);
    };
    // While Edit1 has the focus, the notch leaves the index at 0. Once the combo itself has the
    // focus, the same notch moves it to 1.
    turn();
    QCOMPARE(combo->currentIndex(), 0);
    combo->setFocus();
    turn();
    QCOMPARE(combo->currentIndex(), 1);
  }
}

void TestDruckForm1::fontListShowsEachFamilyOnceByItsName() {
  TFormFixture fixture({});
  TDruckForm1& form = fixture.Open();
  QStringList listed;
  for (int i = 0; i < form.ComboBox2->count(); ++i) {
    listed << form.ComboBox2->itemText(i);
  }
  // Qt names a family installed from several foundries once per foundry, as
  // "Family [Foundry]"; the URW fonts come that way.
  QStringList byFoundry;
  for (const QString& family : QFontDatabase::families()) {
    // Collects names the font database gives as "Family [Foundry]"; at least one must exist, or
    // the de-duplication cannot be shown.
    if (family.endsWith(u']') && family.contains(QStringLiteral(" ["))) {
      byFoundry << family;
    }
  }
  QVERIFY2(!byFoundry.isEmpty(), "needs a family from two foundries (fonts-urw-base35)");
  for (const QString& family : byFoundry) {
    QVERIFY2(!listed.contains(family), qPrintable(family));
    // The family name is the text before " [". It must be listed exactly once, while the bracketed
    // forms must not be listed at all.
    const QString name = family.left(family.indexOf(QStringLiteral(" [")));
    QVERIFY2(listed.count(name) == 1, qPrintable(name));
  }
  QStringList sorted = listed;
  // A stable, case-insensitive sort must leave the list unchanged, so the families must already be
  // in that order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  QCOMPARE(listed, sorted);
}

void TestDruckForm1::infoBoxIsTheSameEveryTime() {
  TFormFixture fixture({});
  TDruckForm1& form = fixture.Open();
  // AboutBox is the pointer Open set; the Info action must show this same object each time.
  TAboutBox* box = AboutBox;
  QCOMPARE(box->windowTitle(), QStringLiteral("Info"));
  QCOMPARE(box->size(), QSize(270, 197));
  QCOMPARE(box->ProductName->text(), QStringLiteral("Velkori"));
  QCOMPARE(box->ProductName->geometry(), QRect(16, 16, 134, 37));
  QVERIFY(box->ProductName->font().bold());
  QCOMPARE(box->Version->text(), QStringLiteral("Version 1.3"));
  QCOMPARE(box->Version->geometry(), QRect(140, 33, 79, 16));
  QCOMPARE(box->Panel1->geometry(), QRect(8, 9, 257, 144));
  QCOMPARE(box->Button1->text(), QStringLiteral("Ok"));
  QCOMPARE(box->Button1->geometry(), QRect(104, 160, 75, 25));
  QVERIFY(!box->isVisible());
  // Triggered twice. Each time, the watcher records a modal dialog and rejects it, and both times
  // it is the same box.
  for (int shown = 1; shown <= 2; ++shown) {
    form.Info1->trigger();
    QTRY_COMPARE(fixture.Watcher.OtherDialogs.size(), shown); // it came up modal
    QCOMPARE(fixture.Watcher.OtherDialogs.last(), box);
  }
  // "Ok" closes it with the modal result OK.
  QTimer::singleShot(0, box->Button1, &QPushButton::click);
  QCOMPARE(box->exec(), int(QDialog::Accepted));
}

void TestDruckForm1::printerListComesFromThePrintService() {
  TFormFixture fixture({});
  TDruckForm1& form = fixture.Open();
  QStringList listed;
  for (int i = 0; i < form.ComboBox1->count(); ++i) {
    listed << form.ComboBox1->itemText(i);
  }
  // The test scheduler's two printers in its order, then the PDF file.
  QCOMPARE(listed, QPrinterInfo::availablePrinterNames() << QStringLiteral("PDF-Datei"));
  QCOMPARE(listed.size(), 3);
  // The print service's default printer is the one preselected.
  QCOMPARE(form.ComboBox1->currentText(), QPrinterInfo::defaultPrinterName());
  QVERIFY(form.ComboBox2->count() > 0);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  // Choosing another printer leaves the font list as it was.
  const int fonts = form.ComboBox2->count();
  // 1 - currentIndex flips between the first two entries, so a different printer is chosen
  // whichever one was current.
  form.ComboBox1->setCurrentIndex(1 - form.ComboBox1->currentIndex());
  QCOMPARE(form.ComboBox2->count(), fonts);
}

void TestDruckForm1::profilesAreListedAndSelectedEntryLoads() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QCOMPARE(form.ListBox1->count(), 2);
  // The first line "Rippe A, 10 %" shows only up to the comma, and a-rippe.KOO's entry comes
  // first.
  QCOMPARE(form.ListBox1->item(0)->text(), QStringLiteral("Rippe A"));
  QCOMPARE(form.ListBox1->item(1)->text(), QStringLiteral("Rippe B"));
  QCOMPARE(form.ListBox1->currentRow(), 0);
  QCOMPARE(Profil.Name, std::string("Rippe A"));
  // The KOO file holds percent values, so its second point's y of 5 is read as 0.05; both sides
  // are compared after rounding through Real48.
  QCOMPARE(static_cast<long double>(Profil.Y[1]), static_cast<long double>(Real48(0.05L)));
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  QCOMPARE(form.ListBox1->currentRow(), 1);
  QCOMPARE(Profil.Name, std::string("Rippe B"));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestDruckForm1::unreadableEntryRestoresTheSelection() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  // Deleting the second file after the list was built makes selecting its entry fail.
  std::filesystem::remove(fixture.Folder().File("work/b-rippe.dat"));
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  QTRY_COMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Datei nicht gefunden.")});
  // The selection returns to row 0, and the loaded profile is still Rippe A.
  QCOMPARE(form.ListBox1->currentRow(), 0);
  QCOMPARE(Profil.Name, std::string("Rippe A"));
}

void TestDruckForm1::folderWithProfileExtensionStopsTheScan() {
  TFormFixture fixture(TwoProfiles());
  // A folder whose name has a profile extension; it is created before Open so that the scan meets
  // it.
  std::filesystem::create_directory(fixture.Folder().File("work/b-old.dat"));
  TDruckForm1& form = fixture.Open();
  QCOMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Dateizugriff verweigert.")});
  QCOMPARE(form.ListBox1->count(), 1); // a-rippe.KOO came before it
  // After the scan's error, no row is selected.
  QCOMPARE(form.ListBox1->currentRow(), -1);
  // ProfilFiles holds the one file read before the folder.
  QCOMPARE(ProfilFiles->size(), std::size_t{1});
  // With nothing selected, the export names the missing entry.
  form.Button3->click();
  QTRY_COMPARE(fixture.Watcher.Texts().last(),
               QStringLiteral("Der Index der Liste überschreitet das Maximum (-1)"));
}

void TestDruckForm1::settings_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<int>("font");
  QTest::addColumn<bool>("title");
  QTest::addColumn<QString>("chord");
  QTest::addColumn<QString>("skinTop");
  QTest::addColumn<QString>("skinBottom");
  // Each row gives the settings text, then the expected font index, title check and three edit
  // texts. An empty text writes no file.
  QTest::newRow("no file keeps the form's values") << "" << -1 << true << "200"
                                                   << "2"
                                                   << "1,5";
  QTest::newRow("all five") << "[Velkori]\nSchrift=2\nTitel=0\nt=250\nbo=1,8\nbu=0,8\n"
                            << 2 << false << "250"
                            << "1,8"
                            << "0,8";
  // Section and key names match regardless of case. 0x3 is read as hex 3, and Titel=5 counts as
  // checked.
  QTest::newRow("hex with 0x and a blank before a number") << "[velkori]\nschrift=0x3\ntitel=5\n"
                                                           << 3 << true << "200"
                                                           << "2"
                                                           << "1,5";
  QTest::newRow("dollar hex") << "[Velkori]\nSchrift=$1\n"
                              << 1 << true << "200"
                              << "2"
                              << "1,5";
  QTest::newRow("blank before the index") << "[Velkori]\nSchrift= 3\n"
                                          << 3 << true << "200"
                                          << "2"
                                          << "1,5";
  // An index past the end of the font list leaves no font selected.
  QTest::newRow("index beyond the list") << "[Velkori]\nSchrift=99999\n"
                                         << -1 << true << "200"
                                         << "2"
                                         << "1,5";
  // A number with trailing letters, or a word, is rejected whole and the default is kept.
  QTest::newRow("unreadable numbers keep defaults") << "[Velkori]\nSchrift=12abc\nTitel=ja\n"
                                                    << -1 << true << "200"
                                                    << "2"
                                                    << "1,5";
  QTest::newRow("lone 0x keeps the default") << "[Velkori]\nSchrift=0x\nTitel=\n"
                                             << -1 << true << "200"
                                             << "2"
                                             << "1,5";
  // The measure fields take any text without a number check, even an empty one.
  QTest::newRow("empty and word texts go in untested") << "[Velkori]\nt=\nbo=Holz\n"
                                                       << -1 << true << ""
                                                       << "Holz"
                                                       << "1,5";
  // A 2000-digit value comes back as its first 1023 characters.
  QTest::newRow("long value cut to 1023")
      << QStringLiteral("[Velkori]\nbu=") + QString(2000, QLatin1Char('9')) + "\n"
      << -1 << true << "200"
      << "2" << QString(1023, QLatin1Char('9'));
}

void TestDruckForm1::settings() {
  QFETCH(QString, stored);
  QFETCH(int, font);
  QFETCH(bool, title);
  QFETCH(QString, chord);
  QFETCH(QString, skinTop);
  QFETCH(QString, skinBottom);
  // An empty stored text means the fixture writes no settings file at all.
  TFormFixture fixture({}, stored.toStdString());
  TDruckForm1& form = fixture.Open();
  // Rows select indexes up to 3, so fewer than four fonts would make them fail for the wrong
  // reason.
  QVERIFY2(form.ComboBox2->count() > 3, "needs at least four printable fonts");
  QCOMPARE(form.ComboBox2->currentIndex(), font);
  QCOMPARE(form.CheckBox1->isChecked(), title);
  QCOMPARE(form.Edit1->text(), chord);
  QCOMPARE(form.Edit2->text(), skinTop);
  QCOMPARE(form.Edit3->text(), skinBottom);
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestDruckForm1::firstCloseWritesTheDefaultSettings_data() {
  // Five ways to close the window, chosen by the switch in the test.
  QTest::addColumn<int>("path");
  QTest::newRow("button Beenden") << 0;
  QTest::newRow("menu Beenden") << 1;
  QTest::newRow("Alt+B") << 2;
  QTest::newRow("Alt+F4") << 3;
  QTest::newRow("close box") << 4;
}

void TestDruckForm1::firstCloseWritesTheDefaultSettings() {
  QFETCH(int, path);
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  // No settings file exists before the first close, so the file read afterwards was written by
  // that close.
  QVERIFY(!std::filesystem::exists(fixture.SettingsPath()));
  switch (path) {
  case 0: QTest::mouseClick(form.Button2, Qt::LeftButton); break;
  case 1: form.Ende1->trigger(); break;
  case 2: QTest::keyClick(form.focusWidget(), Qt::Key_B, Qt::AltModifier); break;
  case 3: QTest::keyClick(form.focusWidget(), Qt::Key_F4, Qt::AltModifier); break;
  default: form.close(); // what the window manager asks for
  }
  QTRY_VERIFY(!form.isVisible());
  // Every path writes the same file: the defaults the window started with.
  QCOMPARE(fixture.Folder().Read("settings/velkori.Ini"), kFreshSettings);
}

void TestDruckForm1::failedSettingsWriteIsShownAndTheWindowCloses() {
  TFormFixture fixture(TwoProfiles());
  // A folder where the file should be: no user, root included, can write it.
  std::filesystem::create_directory(fixture.SettingsPath());
  TDruckForm1& form = fixture.Open();
  form.close();
  QTRY_VERIFY(!form.isVisible());
  // The box names the settings path in its message, and the window still closes after it.
  QCOMPARE(fixture.Watcher.Texts(),
           QStringList{QStringLiteral("nach %1 kann nicht geschrieben werden.")
                           .arg(QString::fromStdString(fixture.SettingsPath()))});
}

// Expands to main, which creates the program's application object and runs every test slot of
// TestDruckForm1.
VELKORI_FORM_TEST_MAIN(TestDruckForm1)

#include "tst_DruckForm1.moc"
