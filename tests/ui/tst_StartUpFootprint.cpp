// What a run leaves behind and does before the user asks for anything: the
// save dialog (and its folder-reading thread) is built only for the first
// export, and nothing but the settings file is written.
#include "FormFixture.h"
#include "FormTest.h"
#include "ui/Application.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// The user's home for this process: set before the application starts, so
// that every per-user path of Qt and the libraries below it lies inside.
std::unique_ptr<velkori::test::TempDir> Home;

QStringList FilesUnder(const std::string& folder) {
  QStringList files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    files << QString::fromStdString(entry.path().string());
  }
  return files;
}

} // namespace

class TestStartUpFootprint : public TGermanFormTest {
  Q_OBJECT

private slots:

  void saveDialogIsBuiltForTheFirstExport();
  void aRunWritesNothingButTheSettingsFile();
};

void TestStartUpFootprint::saveDialogIsBuiltForTheFirstExport() {
  TFormFixture fixture(TwoProfiles());
  TDruckForm1& form = fixture.Open();
  QVERIFY(form.findChildren<QFileDialog*>().isEmpty());
  int dialogs = 0;
  fixture.Watcher.OnFileDialog = [&dialogs](QFileDialog* dialog) {
    ++dialogs;
    dialog->reject();
  };
  for (int exports = 1; exports <= 2; ++exports) {
    form.Button3->click();
    QCOMPARE(dialogs, exports);
    QCOMPARE(form.findChildren<QFileDialog*>().size(), 1); // the same one each time
  }
}

void TestStartUpFootprint::aRunWritesNothingButTheSettingsFile() {
  std::string settings;
  {
    TFormFixture fixture(TwoProfiles());
    TDruckForm1& form = fixture.Open();
    form.Button3->click(); // the save dialog, cancelled
    form.close();
    QTRY_VERIFY(!form.isVisible());
    settings = fixture.Folder().Read("settings/velkori.Ini");
  } // the window and its dialog are destroyed here
  QVERIFY(settings.rfind("[Velkori]", 0) == 0);
  QCOMPARE(FilesUnder(Home->Path()), QStringList());
}

int main(int argc, char** argv) {
  Home = std::make_unique<velkori::test::TempDir>();
  setenv("HOME", Home->Path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_DATA_HOME");
  int result = 0;
  { result = RunFormTest<TestStartUpFootprint>(argc, argv); }
  Home.reset();
  return result;
}

#include "tst_StartUpFootprint.moc"
