// Which folder the window lists: the command-line path and the folder dialog,
// through real widgets.
#include "FormFixture.h"
#include "FormTest.h"
#include "profile/Profil.h"
#include "ui/Application.h"
#include "ui/ListBox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace {

QStringList Listed(const TDruckForm1& form) {
  QStringList names;
  for (int row = 0; row < form.ListBox1->count(); ++row) {
    names << form.ListBox1->item(row)->text();
  }
  return names;
}

// Two profiles in "other", beside the fixture's working folder "work".
void AddOtherFolder(TFormFixture& fixture) {
  std::filesystem::create_directory(fixture.Folder().File("other"));
  fixture.Folder().Write("other/Y-rippe.KOO", "Rippe Y, 8 %\r\n100 0\r\n0 0\r\n100 0\r\n");
  fixture.Folder().Write("other/x-rippe.dat", "Rippe X\r\n1 0\r\n0 0\r\n1 0\r\n");
}

// Types the folder into Qt's folder dialog and confirms it, as a user does.
std::function<void(QFileDialog*)> ChooseFolder(const std::string& folder, QString* cancelText) {
  return [folder, cancelText](QFileDialog* dialog) {
    if (cancelText != nullptr) {
      const auto* buttons = dialog->findChild<QDialogButtonBox*>();
      *cancelText = buttons != nullptr && buttons->button(QDialogButtonBox::Cancel) != nullptr
                        ? buttons->button(QDialogButtonBox::Cancel)->text()
                        : QString();
    }
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (dialog->fileMode() != QFileDialog::Directory || edit == nullptr) {
      dialog->reject();
      return;
    }
    edit->setText(QString::fromStdString(folder));
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

} // namespace

class TestStartFolder : public TGermanFormTest {
  Q_OBJECT

private slots:
  void commandLinePath_data();
  void commandLinePath();
  void exportProposesTheListedFolder();
  void menuItemComesFirstAndTheOthersStay();
  void folderDialogListsTheChosenFolder();
  void chosenFolderErrorsAsAtStart();
  void menuStartListsTheFolderChosenLast_data();
  void menuStartListsTheFolderChosenLast();
  void chosenFolderIsRememberedOnlyOnceChosen();
  void emptyListShowsAHintThatIsNoEntry();
};

void TestStartFolder::commandLinePath_data() {
  QTest::addColumn<QString>("path");   // inside the fixture's folder; empty: no argument
  QTest::addColumn<QString>("folder"); // the folder the window keeps
  QTest::addColumn<QStringList>("listed");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("loaded");
  QTest::addColumn<QStringList>("errors"); // "%1": the path as given
  const QStringList work{QStringLiteral("Rippe A"), QStringLiteral("Rippe B")};
  const QStringList other{QStringLiteral("Rippe X"), QStringLiteral("Rippe Y")};
  QTest::newRow("no argument lists the current folder")
      << QString() << "work" << work << 0 << "Rippe A" << QStringList();
  QTest::newRow("a folder is listed instead")
      << "other"
      << "other" << other << 0 << "Rippe X" << QStringList();
  QTest::newRow("a profile file lists its folder, selects and loads it")
      << "other/Y-rippe.KOO"
      << "other" << other << 1 << "Rippe Y" << QStringList();
  QTest::newRow("a missing path is shown, then the current folder is listed")
      << "other/fehlt.KOO"
      << "work" << work << 0 << "Rippe A"
      << QStringList{QStringLiteral("Datei „%1“ nicht gefunden.")};
  QTest::newRow("a missing folder is named as a folder")
      << "Profile"
      << "work" << work << 0 << "Rippe A"
      << QStringList{QStringLiteral("Ordner „%1“ nicht gefunden.")};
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
  Profil = TProfil();
  const std::string argument =
      path.isEmpty() ? std::string() : fixture.Folder().File(path.toStdString());
  TDruckForm1& form = fixture.Open(velkori::StartPathOrCurrentFolder(argument));
  errors.replaceInStrings(QStringLiteral("%1"), QString::fromStdString(argument));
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
  fixture.Watcher.OnFileDialog = [&proposedFolder](QFileDialog* dialog) {
    proposedFolder = dialog->directory().absolutePath();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QCOMPARE(edit->text(), QStringLiteral("x-rippe.dxf"));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  form.Button3->click();
  QCOMPARE(proposedFolder, QString::fromStdString(fixture.Folder().File("other")));
  QVERIFY(fixture.Folder().Read("other/x-rippe.dxf").rfind("0\r\nSECTION", 0) == 0);
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/x-rippe.dxf")));
}

void TestStartFolder::menuItemComesFirstAndTheOthersStay() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QStringList items;
  for (const QAction* action : form.Datei1->actions()) {
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  QCOMPARE(items, (QStringList{QStringLiteral("&Ordner öffnen..."),
                               QStringLiteral("&Rippensatz..."), QStringLiteral("E&xportieren..."),
                               QStringLiteral("&Drucken"), QStringLiteral("Seiten&ansicht..."),
                               QStringLiteral("-"), QStringLiteral("&Beenden")}));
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
  QCOMPARE(cancelText, QStringLiteral("Abbrechen")); // Qt's dialog, in German
  QCOMPARE(Listed(form), (QStringList{QStringLiteral("Rippe X"), QStringLiteral("Rippe Y")}));
  QCOMPARE(form.ListBox1->currentRow(), 0);
  QCOMPARE(Profil.Name, std::string("Rippe X"));
  QCOMPARE(form.Folder(), fixture.Folder().File("other"));
  // The loads refer to the new folder too.
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  QCOMPARE(Profil.Name, std::string("Rippe Y"));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

void TestStartFolder::chosenFolderErrorsAsAtStart() {
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  std::filesystem::create_directory(fixture.Folder().File("other/y-alt.dat"));
  std::filesystem::create_directory(fixture.Folder().File("leer"));
  TDruckForm1& form = fixture.Open();
  // A folder entry with a profile extension stops the scan: the entries before it stay.
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("other"), nullptr);
  form.OrdnerOeffnen1->trigger();
  QCOMPARE(fixture.Watcher.Texts(), QStringList{QStringLiteral("Dateizugriff verweigert.")});
  QCOMPARE(Listed(form), QStringList{QStringLiteral("Rippe X")});
  QCOMPARE(form.ListBox1->currentRow(), -1);
  QCOMPARE(Profil.Count, std::uint16_t{0}); // nothing of the previous folder's profile is left
  // An empty folder: nothing listed, nothing loaded, and the commands do nothing.
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("leer"), nullptr);
  form.OrdnerOeffnen1->trigger();
  QCOMPARE(form.ListBox1->count(), 0);
  QCOMPARE(Profil.Count, std::uint16_t{0});
  form.Button1->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
}

void TestStartFolder::menuStartListsTheFolderChosenLast_data() {
  QTest::addColumn<QString>("remembered"); // the "Ordner" value, in the fixture; empty: no key
  QTest::addColumn<bool>("fromMenu");
  QTest::addColumn<QString>("path"); // on the command line, in the fixture; empty: none
  QTest::addColumn<QString>("folder");
  QTest::addRow("from the menu, the folder chosen last") << "other" << true << ""
                                                         << "other";
  QTest::addRow("from a terminal, the current folder as ever") << "other" << false << ""
                                                               << "work";
  QTest::addRow("from the menu before any choice, the current folder") << "" << true << ""
                                                                       << "work";
  QTest::addRow("from the menu, a chosen folder since removed gives the current one")
      << "entfernt" << true << ""
      << "work";
  QTest::addRow("from the menu, a chosen folder now a file gives the current one")
      << "other/x-rippe.dat" << true << ""
      << "work";
  QTest::addRow("from the menu with a file (the file manager), the file's folder")
      << "work" << true << "other/Y-rippe.KOO"
      << "other";
}

void TestStartFolder::menuStartListsTheFolderChosenLast() {
  QFETCH(QString, remembered);
  QFETCH(bool, fromMenu);
  QFETCH(QString, path);
  QFETCH(QString, folder);
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  std::string settings = "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\nbo=2\r\nbu=1,5\r\n";
  if (!remembered.isEmpty()) {
    settings += "Ordner=" + fixture.Folder().File(remembered.toStdString()) + "\r\n";
  }
  fixture.Folder().Write("settings/velkori.Ini", settings);
  velkori::TCommandLine line;
  line.FromMenu = fromMenu;
  line.Path = path.isEmpty() ? std::string() : fixture.Folder().File(path.toStdString());
  TDruckForm1& form = fixture.Open(velkori::StartPathFor(line));
  QCOMPARE(form.Folder(), fixture.Folder().File(folder.toStdString()));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
  // The folder dialog starts in the folder listed.
  QString startedIn;
  fixture.Watcher.OnFileDialog = [&startedIn](QFileDialog* dialog) {
    startedIn = dialog->directory().absolutePath();
    dialog->reject();
  };
  form.OrdnerOeffnen1->trigger();
  QCOMPARE(startedIn, QString::fromStdString(form.Folder()));
}

void TestStartFolder::chosenFolderIsRememberedOnlyOnceChosen() {
  TFormFixture fixture(TwoProfiles());
  AddOtherFolder(fixture);
  // A run without a choice leaves the first-start bytes as they always were.
  fixture.Open();
  fixture.Close();
  const std::string firstStart =
      "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\nbo=2\r\nbu=1,5\r\n";
  QCOMPARE(fixture.Folder().Read("settings/velkori.Ini"), firstStart);
  // A folder chosen in the dialog is written at close, after the five keys.
  TDruckForm1& chooser = fixture.Open();
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("other"), nullptr);
  chooser.OrdnerOeffnen1->trigger();
  fixture.Close();
  QCOMPARE(fixture.Folder().Read("settings/velkori.Ini"),
           firstStart + "Ordner=" + fixture.Folder().File("other") + "\r\n");
  // The next start from the menu lists it; a start with a path does not touch it.
  velkori::TCommandLine menu;
  menu.FromMenu = true;
  TDruckForm1& reopened = fixture.Open(velkori::StartPathFor(menu));
  QCOMPARE(reopened.Folder(), fixture.Folder().File("other"));
  QCOMPARE(Listed(reopened), (QStringList{QStringLiteral("Rippe X"), QStringLiteral("Rippe Y")}));
  fixture.Close();
  fixture.Open(ResolveStartPath(fixture.Folder().File("work")));
  fixture.Close();
  QCOMPARE(fixture.Folder().Read("settings/velkori.Ini"),
           firstStart + "Ordner=" + fixture.Folder().File("other") + "\r\n");
}

// Whether any pixel of the list's blank area between the rows of the first
// entries and its bottom differs from the list's background.
bool InkBelowTheFirstRows(QListWidget* list) {
  const QImage image = list->viewport()->grab().toImage();
  const QRgb background = list->palette().color(QPalette::Base).rgb();
  for (int y = 3 * 13; y < image.height() - 4; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) {
        return true;
      }
    }
  }
  return false;
}

void TestStartFolder::emptyListShowsAHintThatIsNoEntry() {
  TFormFixture fixture({});
  AddOtherFolder(fixture);
  TDruckForm1& form = fixture.Open();
  auto* list = static_cast<TListBox*>(form.ListBox1);
  QCOMPARE(list->count(), 0);
  QCOMPARE(list->currentRow(), -1);
  QVERIFY(list->EmptyHint().contains(QStringLiteral("Datei > Ordner öffnen...")));
  QVERIFY(InkBelowTheFirstRows(list));
  // Once there are entries, only they are drawn, at their usual indexes.
  fixture.Watcher.OnFileDialog = ChooseFolder(fixture.Folder().File("other"), nullptr);
  form.OrdnerOeffnen1->trigger();
  QCOMPARE(Listed(form), (QStringList{QStringLiteral("Rippe X"), QStringLiteral("Rippe Y")}));
  QCOMPARE(list->currentRow(), 0);
  QVERIFY(!InkBelowTheFirstRows(list));
  QVERIFY(fixture.Watcher.Boxes.isEmpty());
}

VELKORI_FORM_TEST_MAIN(TestStartFolder)

#include "tst_StartFolder.moc"
