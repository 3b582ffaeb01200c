// Which folder the window lists: the command-line path and the folder dialog,
// through real widgets.
#include "FormFixture.h"
#include "FormTest.h"
#include "profile/Profil.h"
#include "ui/Application.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace {

// Returns the item texts in row order, so comparisons check the order of the list as well as its
// contents.
QStringList Listed(const TDruckForm1& form) {
  QStringList names;
  for (int row = 0; row < form.ListBox1->count(); ++row) {
    names << form.ListBox1->item(row)->text();
  }
  return names;
}

// Two profiles in "other", beside the fixture's working folder "work".
void AddOtherFolder(TFormFixture& fixture) {
  // The subfolder must exist before files are written into it.
  std::filesystem::create_directory(fixture.Folder().File("other"));
  // The two profiles differ in the case of their extensions and of their first letters; the window
  // still lists them as "Rippe X" and then "Rippe Y".
  fixture.Folder().Write("other/Y-rippe.KOO", "Rippe Y, 8 %\r\n100 0\r\n0 0\r\n100 0\r\n");
  fixture.Folder().Write("other/x-rippe.dat", "Rippe X\r\n1 0\r\n0 0\r\n1 0\r\n");
}

// Types the folder into Qt's folder dialog and confirms it, as a user does.
std::function<void(QFileDialog*)> ChooseFolder(const std::string& folder, QString* cancelText) {
  // The folder is copied into the lambda, so the script stays valid after the caller's string is
  // gone; the label is written through the caller's pointer.
  return [folder, cancelText](QFileDialog* dialog) {
    // A null pointer skips recording the Cancel button's label.
    if (cancelText != nullptr) {
      const auto* buttons = dialog->findChild<QDialogButtonBox*>();
      *cancelText = buttons != nullptr && buttons->button(QDialogButtonBox::Cancel) != nullptr
                        ? buttons->button(QDialogButtonBox::Cancel)->text()
                        : QString();
    }
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A dialog not in directory mode, or one with no name field, is rejected, so the test
    // continues and fails on its later comparisons.
    if (dialog->fileMode() != QFileDialog::Directory || edit == nullptr) {
      dialog->reject();
      return;
    }
    edit->setText(QString::fromStdString(folder));
    // Pressing Return in the name field confirms the dialog, as a user would.
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

} // namespace

class TestStartFolder : public QObject {
  Q_OBJECT

private slots:
  void commandLinePath_data();
  void commandLinePath();
  void exportProposesTheListedFolder();
  void menuItemComesFirstAndTheOthersStay();
  void folderDialogListsTheChosenFolder();
  void chosenFolderErrorsAsAtStart();
};

void TestStartFolder::commandLinePath_data() {
  QTest::addColumn<QString>("path");   // inside the fixture's folder; empty: no argument
  QTest::addColumn<QString>("folder"); // the folder the window keeps
  QTest::addColumn<QStringList>("listed");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("loaded");
  QTest::addColumn<QStringList>("errors");
  const QStringList work{QStringLiteral("Rippe A"), QStringLiteral("Rippe B")};
  const QStringList other{QStringLiteral("Rippe X"), QStringLiteral("Rippe Y")};
  QTest::newRow("no argument lists the current folder")
      << QString() << "work" << work << 0 << "Rippe A" << QStringList();
  QTest::newRow("a folder is listed instead")
      << "other"
      << "other" << other << 0 << "Rippe X" << QStringList();
  // "Rippe Y" is in the second row, so a selection of 1 shows the given profile was chosen rather
  // than the first one in the list.
  QTest::newRow("a profile file lists its folder, selects and loads it")
      << "other/Y-rippe.KOO"
      << "other" << other << 1 << "Rippe Y" << QStringList();
  // The error box comes first, and then the window falls back to the working folder as if no
  // argument had been given.
  QTest::newRow("a missing path is shown, then the current folder is listed")
      << "other/fehlt.KOO"
      << "work" << work << 0 << "Rippe A" << QStringList{QStringLiteral("Datei nicht gefunden.")};
}

void TestStartFolder::commandLinePath() {
  QFETCH(QString, path);
  QFETCH(QString, folder);
  QFETCH(QStringList, listed);
  QFETCH(int, selected);
  QFETCH(QString, loaded);
  QFETCH(QStringList, errors);
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  // Profil is a global; resetting it keeps a profile loaded by an earlier test from satisfying the
  // "loaded" check.
  Profil = TProfil();
  // An empty string stands for a run with no command-line argument.
  const std::string argument =
      path.isEmpty() ? std::string() : fixture.Folder().File(path.toStdString());
  TDruckForm1& form = fixture.Open(velkori::StartPathOrCurrentFolder(argument));
  QCOMPARE(fixture.Watcher.Texts(), errors);
  QCOMPARE(QString::fromStdString(form.Folder()),
           QString::fromStdString(fixture.Folder().File(folder.toStdString())));
  QCOMPARE(Listed(form), listed);
  QCOMPARE(form.ListBox1->currentRow(), selected);
  QCOMPARE(QString::fromStdString(Profil.Name), loaded);
}

void TestStartFolder::exportProposesTheListedFolder() {
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  TDruckForm1& form = fixture.Open(ResolveStartPath(fixture.Folder().File("other")));
  QString proposedFolder;
  // If the QCOMPARE fails, it returns from the lambda before Return is pressed, so no file is
  // written and the later checks fail too.
  fixture.Watcher.OnFileDialog = [&proposedFolder](QFileDialog* dialog) {
    proposedFolder = dialog->directory().absolutePath();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The proposed name is the listed file "x-rippe.dat" with its extension replaced by ".dxf".
    QCOMPARE(edit->text(), QStringLiteral("x-rippe.dxf"));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  form.Button3->click();
  QCOMPARE(proposedFolder, QString::fromStdString(fixture.Folder().File("other")));
  // Checks that the file starts with "0\r\nSECTION", the way a DXF file opens.
  QVERIFY(fixture.Folder().Read("other/x-rippe.dxf").rfind("0\r\nSECTION", 0) == 0);
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/x-rippe.dxf")));
}

void TestStartFolder::menuItemComesFirstAndTheOthersStay() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QStringList items;
  for (const QAction* action : form.Datei1->actions()) {
    // Separators are recorded as "-" so the whole menu layout compares as one list.
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  QCOMPARE(items, (QStringList{QStringLiteral("&Ordner öffnen..."),
                               QStringLiteral("&Rippensatz..."), QStringLiteral("E&xportieren..."),
                               QStringLiteral("&Drucken"), QStringLiteral("Seiten&ansicht..."),
                               QStringLiteral("-"), QStringLiteral("&Beenden")}));
  // The first entry must be the form's own action object, not just an action with the same text.
  QCOMPARE(form.Datei1->actions().constFirst(), form.OrdnerOeffnen1);
  QVERIFY(form.OrdnerOeffnen1->shortcut().isEmpty());
}

void TestStartFolder::folderDialogListsTheChosenFolder() {
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  TDruckForm1& form = fixture.Open();
  QTest::keyClick(form.ListBox1, Qt::Key_Down); // "Rippe B" selected and loaded
  form.OrdnerOeffnen1->trigger(); // no script: the dialog is cancelled, nothing changes
  QCOMPARE(Listed(form), (QStringList{QStringLiteral("Rippe A"), QStringLiteral("Rippe B")}));
  QCOMPARE(form.ListBox1->currentRow(), 1);

  QString cancelText;
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("other"), &cancelText);
  form.OrdnerOeffnen1->trigger();
  // The Cancel label is read from the dialog's own button box before it is confirmed.
  QCOMPARE(cancelText, QStringLiteral("Abbrechen")); // Qt's dialog, in German
  QCOMPARE(Listed(form), (QStringList{QStringLiteral("Rippe X"), QStringLiteral("Rippe Y")}));
  QCOMPARE(form.ListBox1->currentRow(), 0);
  QCOMPARE(Profil.Name, std::string("Rippe X"));
  // The form keeps the new folder, and the loads after it use that folder.
  QCOMPARE(form.Folder(), fixture.Folder().File("other"));
  // The loads refer to the new folder too.
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  QCOMPARE(Profil.Name, std::string("Rippe Y"));
  // No message box appeared at any point during the folder change or the loads.
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestStartFolder::chosenFolderErrorsAsAtStart() {
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  // A directory whose name ends in a profile extension gets picked up by the scan; opening it
  // causes the access error.
  std::filesystem::create_directory(fixture.Folder().File("other/y-alt.dat"));
  std::filesystem::create_directory(fixture.Folder().File("leer"));
  TDruckForm1& form = fixture.Open();
  // A folder entry with a profile extension stops the scan: the entries before it stay.
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("other"), nullptr);
  form.OrdnerOeffnen1->trigger();
  QCOMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Dateizugriff verweigert.")});
  QCOMPARE(Listed(form), QStringList{QStringLiteral("Rippe X")});
  QCOMPARE(form.ListBox1->currentRow(), -1);
  // The failed scan also cleared the profile that was loaded from the previous folder.
  QCOMPARE(Profil.Count, std::uint16_t{0}); // nothing of the previous folder's profile is left
  // An empty folder: nothing listed, nothing loaded, and the commands do nothing.
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("leer"), nullptr);
  form.OrdnerOeffnen1->trigger();
  QCOMPARE(form.ListBox1->count(), 0);
  QCOMPARE(Profil.Count, std::uint16_t{0});
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
}

// Expands to the test program's main function for this class.
VELKORI_FORM_TEST_MAIN(TestStartFolder)

#include "tst_StartFolder.moc"
