// The profile list as a user meets it: every click reads the file anew, the
// selection cannot be emptied, and a failed first load keeps its entry.
#include "FormFixture.h"
#include "FormTest.h"
#include "profile/Profil.h"
#include "support/MakeProfil.h"
#include "ui/Application.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Each point line is "0.5 0"; the tests use 201 of them to make loading fail with
// "Bereichsüberschreitung.".
std::string Points(int count) {
  return velkori::test::RepeatedLine("0.5 0\r\n", count);
}

// The centre of a row's rectangle, in viewport coordinates, as mouseClick on the viewport expects.
QPoint CentreOf(QListWidget* list, int row) {
  return list->visualItemRect(list->item(row)).center();
}

// Reads rows from selectedItems, so the checks see the selection itself and not only the current
// row.
QList<int> SelectedRows(QListWidget* list) {
  QList<int> rows;
  for (const QListWidgetItem* item : list->selectedItems()) {
    rows << list->row(item);
  }
  return rows;
}

} // namespace

class TestProfileList : public TGermanFormTest {
  Q_OBJECT

private slots:

  void clickOnTheSelectedEntryReadsItsFileAgain();
  void clickOnAnotherEntryLoadsItOnce();
  void selectionCannotBeEmptied_data();
  void selectionCannotBeEmptied();
  void failedFirstLoadKeepsTheFirstEntrySelected();
};

void TestProfileList::clickOnTheSelectedEntryReadsItsFileAgain() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QCOMPARE(form.ListBox1->currentRow(), 0);
  QCOMPARE(Profil.Name, std::string("Rippe A"));
  // The file is rewritten after it was loaded; clicking the row already selected must pick up the
  // new name and its three points.
  fixture.Folder().Write("work/a-rippe.KOO", "Rippe A neu, 12 %\r\n100 0\r\n0 0\r\n100 0\r\n");
  QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, CentreOf(form.ListBox1, 0));
  // The name is taken from the first line up to the comma: "Rippe A neu, 12 %" gives "Rippe A
  // neu".
  QCOMPARE(Profil.Name, std::string("Rippe A neu"));
  QCOMPARE(Profil.Count, std::uint16_t{3});
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

// Press and release of one click reach the list separately; the file is read
// once, so a broken one is reported once.
void TestProfileList::clickOnAnotherEntryLoadsItOnce() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  fixture.Folder().Write("work/b-rippe.dat", "Rippe B\r\n" + Points(201));
  QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, CentreOf(form.ListBox1, 1));
  // The list of message texts must come to hold exactly one message.
  QTRY_COMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Bereichsüberschreitung.")});
  // A short wait so that a second report, from reading the file again on release, would have time
  // to show before the count.
  QTest::qWait(100);
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  // After the failed load, the selection returns to row 0, whose profile Profil still holds.
  QCOMPARE(form.ListBox1->currentRow(), 0); // back on the entry Profil holds
}

void TestProfileList::selectionCannotBeEmptied_data() {
  // "way" picks one of three gestures that could clear a selection in a plain QListWidget.
  QTest::addColumn<int>("way");
  QTest::newRow("click on the blank area below the entries") << 0;
  QTest::newRow("Ctrl+click on the selected entry") << 1;
  QTest::newRow("Ctrl+Space") << 2;
}

void TestProfileList::selectionCannotBeEmptied() {
  QFETCH(int, way);
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QListWidget* list = form.ListBox1;
  // Down moves to row 1 and loads "Rippe B" before the gesture is tried.
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(SelectedRows(list), QList<int>{1});
  switch (way) {
  case 0:
    // 5 pixels above the viewport's bottom edge: below both entries, where a click hits no item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(20, list->viewport()->height() - 5));
    break;
  case 1:
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(list, 1));
    break;
  default: QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
  }
  QCOMPARE(SelectedRows(list), QList<int>{1});
  QCOMPARE(list->currentRow(), 1);
  // The profile is still "Rippe B": no gesture reloaded or cleared it.
  QCOMPARE(Profil.Name, std::string("Rippe B"));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestProfileList::failedFirstLoadKeepsTheFirstEntrySelected() {
  // The broken a-viel.dat becomes row 0, so the load on opening the form fails.
  TFormFixture fixture({{"a-viel.dat", "Viel\r\n" + Points(201)}, TwoProfiles().front()});
  TDruckForm1& form = fixture.Open();
  QCOMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Bereichsüberschreitung.")});
  QCOMPARE(form.ListBox1->currentRow(), 0);
  QCOMPARE(SelectedRows(form.ListBox1), QList<int>{0});
  // The export proposes the selected entry's file rather than naming a missing one.
  QString proposed;
  fixture.Watcher.OnFileDialog = [&proposed](QFileDialog* dialog) {
    // selectedFiles gives the proposal as a full path, so the check below matches only its end.
    proposed = dialog->selectedFiles().value(0);
    dialog->reject();
  };
  form.Button3->click();
  QTRY_VERIFY(proposed.endsWith(QStringLiteral("/a-viel.dxf")));
  // Still the single box from opening: the export raised no message of its own.
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
}

VELKORI_FORM_TEST_MAIN(TestProfileList)

#include "tst_ProfileList.moc"
