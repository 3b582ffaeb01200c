/*
 * Builds a throwaway folder for one window test and runs the main window inside it. The
 * constructor writes the profiles into work and the optional settings file into settings, then
 * makes work the process's current directory; the destructor puts the previous directory back.
 * Open creates the window and sets the DruckForm1 and AboutBox pointers. Close and the destructor
 * clear them again, so a later Open starts fresh.
 */
#include "FormFixture.h"

#include <QTest>
#include <filesystem>

TFormFixture::TFormFixture(const std::vector<std::pair<std::string, std::string>>& Profiles,
                           const std::string& SettingsContents)
    : settingsPath_(folder_.File("settings/velkori.Ini")),
      previousFolder_(std::filesystem::current_path().string()) {
  std::filesystem::create_directory(folder_.File("settings"));
  std::filesystem::create_directory(folder_.File("work"));
  for (const auto& [name, contents] : Profiles) {
    folder_.Write("work/" + name, contents);
  }
  if (!SettingsContents.empty()) {
    folder_.Write("settings/velkori.Ini", SettingsContents);
  }
  // Done after every file is written, so the folder the window later scans already holds them.
  std::filesystem::current_path(folder_.File("work"));
}

TFormFixture::~TFormFixture() {
  if (form_) {
    form_->hide();
    Destroy();
  }
  DruckForm1 = nullptr;
  std::filesystem::current_path(previousFolder_);
}

void TFormFixture::Close() {
  form_->close();
  Destroy();
}

void TFormFixture::Destroy() {
  AboutBox = nullptr;
  form_.reset();
  DruckForm1 = nullptr;
}

TDruckForm1& TFormFixture::Open(TStartPath Start) {
  form_ = std::make_unique<TDruckForm1>(printer_, settingsPath_, std::move(Start));
  DruckForm1 = form_.get();
  AboutBox = new TAboutBox(form_.get());
  form_->show(); // the window takes the keyboard itself
  if (!QTest::qWaitForWindowActive(form_.get())) {
    qWarning("the main window did not become active");
  }
  return *form_;
}

std::vector<std::pair<std::string, std::string>> TwoProfiles() {
  return {
      {"b-rippe.dat", "Rippe B\r\n1 0\r\n0.5 0.1\r\n0 0\r\n0.5 -0.1\r\n1 0\r\n"},
      {"a-rippe.KOO", "Rippe A, 10 %\r\n100 0\r\n50 5\r\n0 0\r\n50 -5\r\n100 0\r\n"},
  };
}
