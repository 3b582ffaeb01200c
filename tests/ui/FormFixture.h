#pragma once
// A main window on a folder of test profiles, with its own settings file and
// the test run's print service behind it.
#include "ModalWatcher.h"
#include "platform/QtPrinter.h"
#include "support/TempDir.h"
#include "ui/About.h"
#include "ui/Drckfrm1.h"

#include <memory>
#include <string>

class TFormFixture {
public:
  // Profiles: file name -> contents, written into a fresh working folder.
  explicit TFormFixture(const std::vector<std::pair<std::string, std::string>>& Profiles,
                        const std::string& SettingsContents = {});
  ~TFormFixture();

  // Creates the window (running FormCreate) on Start and shows it, focused.
  TDruckForm1& Open(TStartPath Start = {});
  TDruckForm1& Form() { return *form_; }
  // Closes the window as the user does (the settings are written) and
  // destroys it, so that Open can start another.
  void Close();
  const std::string& SettingsPath() const { return settingsPath_; }
  velkori::test::TempDir& Folder() { return folder_; }
  TModalWatcher Watcher;

private:
  void Destroy();
  velkori::test::TempDir folder_;
  std::string settingsPath_;
  std::string previousFolder_;
  velkori::QtPrinter printer_;
  std::unique_ptr<TDruckForm1> form_;
};

// Two small profiles in the usual point order.
std::vector<std::pair<std::string, std::string>> TwoProfiles();
