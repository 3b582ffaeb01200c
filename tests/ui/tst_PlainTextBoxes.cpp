// Names and entries in message boxes stay text: a name like <img src="...">
// must not make Qt read the file it names (a named pipe would freeze the
// window for good).
#include "FormFixture.h"
#include "FormTest.h"
#include "ui/Application.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A named pipe that nobody writes, and a watchdog that plays its writer once
// a reader has waited for a while: a box that reads the pipe then goes on,
// and the test sees that it was read instead of hanging.
class TWatchedPipe {
public:
  explicit TWatchedPipe(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) {
      qFatal("mkfifo failed");
    }
    watchdog_ = std::thread([this] {
      while (!done_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK); // fails without a reader
        if (writer >= 0) {
          read_ = true;
          ::close(writer);
        }
      }
    });
  }
  ~TWatchedPipe() {
    done_ = true;
    watchdog_.join();
  }
  const std::string& Path() const { return path_; }
  bool WasRead() const { return read_; }

private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::atomic<bool> read_{false};
  std::thread watchdog_;
};

} // namespace

class TestPlainTextBoxes : public TGermanFormTest {
  Q_OBJECT

private slots:
  void errorBoxShowsNamesAndEntriesAsText_data();
  void errorBoxShowsNamesAndEntriesAsText();
};

void TestPlainTextBoxes::errorBoxShowsNamesAndEntriesAsText_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("message"); // "%1": the tag naming the pipe; "%2": the path given
  QTest::newRow("an entry left with Tab") << "entry"
                                          << "'%1' ist kein gültiger Fließkommawert.";
  QTest::newRow("a settings value, printed") << "settings"
                                             << "'%1' ist kein gültiger Fließkommawert.";
  QTest::newRow("a missing folder on the command line") << "command line"
                                                        << "Ordner „%2“ nicht gefunden.";
}

void TestPlainTextBoxes::errorBoxShowsNamesAndEntriesAsText() {
  QFETCH(QString, source);
  QFETCH(QString, message);
  TFormFixture fixture(TwoProfiles());
  TWatchedPipe pipe(fixture.Folder().File("pipe"));
  const std::string tag = "<img src=\"" + pipe.Path() + "\">";
  const std::string missing = fixture.Folder().File(tag);
  if (source == "settings") {
    fixture.Folder().Write("settings/velkori.Ini", "[Velkori]\r\nt=" + tag + "\r\n");
  }
  TDruckForm1& form = fixture.Open(
      source == "command line" ? velkori::StartPathOrCurrentFolder(missing) : TStartPath());
  if (source == "entry") {
    form.Edit1->setFocus();
    form.Edit1->setText(QString::fromStdString(tag));
    QTest::keyClick(form.Edit1, Qt::Key_Tab);
  } else if (source == "settings") {
    form.Button1->click();
  }
  QTRY_COMPARE(fixture.Watcher.Boxes.size(), 1);
  const TSeenBox& box = fixture.Watcher.Boxes.constFirst();
  message.replace(QStringLiteral("%1"), QString::fromStdString(tag));
  message.replace(QStringLiteral("%2"), QString::fromStdString(missing));
  QCOMPARE(box.Text, message);
  QVERIFY2(!pipe.WasRead(), "the box read the file its text names");
  QCOMPARE(box.Format, Qt::PlainText);
}

VELKORI_FORM_TEST_MAIN(TestPlainTextBoxes)

#include "tst_PlainTextBoxes.moc"
