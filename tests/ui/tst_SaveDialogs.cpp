// The save dialogs (DXF export and "PDF-Datei") beside a folder the user may
// not write to: the folder they propose, a failed save that names its file
// and brings the dialog back, and the replace question in plain text.
#include "FormFixture.h"
#include "FormTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace {

// A folder in which no file can be made, by root neither: immutable for
// root, without write bits for anyone else. Undone when it goes.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(std::string Path) : path_(std::move(Path)) {
    if (::geteuid() != 0) {
      done_ = ::chmod(path_.c_str(), 0555) == 0;
      return;
    }
    done_ = SetImmutable(true);
  }
  ~ReadOnlyFolder() {
    if (done_) {
      ::geteuid() != 0 ? void(::chmod(path_.c_str(), 0755)) : void(SetImmutable(false));
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool Done() const { return done_; }

private:
  bool SetImmutable(bool On) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
      return false;
    }
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = On ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
  }
  std::string path_;
  bool done_ = false;
};

// Answers each save dialog with the next of Names, noting the folder it was
// opened in; a dialog beyond the names is cancelled.
struct SaveScript {
  std::vector<std::string> Names;
  QStringList Folders;
  std::function<void(QFileDialog*)> operator()() {
    return [this](QFileDialog* dialog) {
      Folders << dialog->directory().absolutePath();
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (edit == nullptr || std::size_t(Folders.size()) > Names.size()) {
        dialog->reject();
        return;
      }
      edit->setText(QString::fromStdString(Names[std::size_t(Folders.size()) - 1]));
      QTest::keyClick(edit, Qt::Key_Return);
    };
  }
};

} // namespace

class TestSaveDialogs : public TGermanFormTest {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanup();
  void readOnlyFolder_data();
  void readOnlyFolder();
  void replaceQuestionShowsTheNameAsPlainText_data();
  void replaceQuestionShowsTheNameAsPlainText();

private:
  QByteArray home_;
};

void TestSaveDialogs::initTestCase() {
  home_ = qgetenv("HOME");
}

void TestSaveDialogs::cleanup() {
  qputenv("HOME", home_);
}

void TestSaveDialogs::readOnlyFolder_data() {
  QTest::addColumn<bool>("pdf");
  QTest::addColumn<QString>("extension");
  QTest::newRow("DXF export") << false << QStringLiteral(".dxf");
  QTest::newRow("PDF-Datei") << true << QStringLiteral(".pdf");
}

void TestSaveDialogs::readOnlyFolder() {
  QFETCH(bool, pdf);
  QFETCH(QString, extension);
  TFormFixture fixture(TwoProfiles());
  auto& folder = fixture.Folder();
  std::filesystem::create_directories(folder.File("home"));
  std::filesystem::create_directories(folder.File("ablage"));
  qputenv("HOME", QByteArray::fromStdString(folder.File("home")));
  TDruckForm1& form = fixture.Open();
  const ReadOnlyFolder locked(form.Folder());
  if (!locked.Done()) {
    QSKIP("this file system cannot refuse root a folder: the case is left to a user's run");
  }
  if (pdf) {
    form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  }
  QPushButton* command = pdf ? form.Button1 : form.Button3;
  const std::string name = "b-rippe" + extension.toStdString(); // "Rippe B" is selected
  form.ListBox1->setCurrentRow(1);

  // First save: home is proposed. "Speichern" into the listed folder fails,
  // naming the file; the dialog comes back, and the save to another folder works.
  SaveScript script{{form.Folder() + "/" + name, folder.File("ablage/" + name)}, {}};
  fixture.Watcher.OnFileDialog = script();
  command->click();
  QCOMPARE(script.Folders.size(), 2);
  QCOMPARE(script.Folders[0], QString::fromStdString(folder.File("home")));
  QCOMPARE(script.Folders[1], QString::fromStdString(form.Folder()));
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  QCOMPARE(fixture.Watcher.Boxes[0].Text,
           QStringLiteral("Die Datei %1/%2 kann nicht gespeichert werden: Dateizugriff verweigert.")
               .arg(QString::fromStdString(form.Folder()), QString::fromStdString(name)));
  QVERIFY(std::filesystem::exists(folder.File("ablage/" + name)));
  QVERIFY(!std::filesystem::exists(form.Folder() + "/" + name));

  // Next time the folder saved to last is proposed.
  SaveScript again{{}, {}};
  fixture.Watcher.OnFileDialog = again();
  command->click();
  QCOMPARE(again.Folders, QStringList{QString::fromStdString(folder.File("ablage"))});
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
}

void TestSaveDialogs::replaceQuestionShowsTheNameAsPlainText_data() {
  readOnlyFolder_data();
}

void TestSaveDialogs::replaceQuestionShowsTheNameAsPlainText() {
  QFETCH(bool, pdf);
  QFETCH(QString, extension);
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  if (pdf) {
    form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);
  }
  const std::string name = "<img src=nichts.png><b>fett" + extension.toStdString();
  fixture.Folder().Write("work/" + name, "old");
  SaveScript script{{fixture.Folder().File("work/" + name)}, {}};
  fixture.Watcher.OnFileDialog = script();
  fixture.Watcher.Answer = QMessageBox::No;
  (pdf ? form.Button1 : form.Button3)->click();
  QCOMPARE(fixture.Watcher.Boxes.size(), 1);
  const TSeenBox& box = fixture.Watcher.Boxes[0];
  QCOMPARE(box.Format, Qt::PlainText);
  QVERIFY2(box.Text.contains(QString::fromStdString(name) + QStringLiteral(" existiert bereits")),
           qPrintable(box.Text));
  QCOMPARE(fixture.Folder().Read("work/" + name), std::string("old"));
}

VELKORI_FORM_TEST_MAIN(TestSaveDialogs)
#include "tst_SaveDialogs.moc"
