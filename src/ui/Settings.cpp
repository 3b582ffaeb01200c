#include "ui/Settings.h"

#include "core/Encoding.h"
#include "core/IniFile.h"
#include "core/SettingsLocation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

const std::string kSection = "Velkori";

std::string Bytes(const QString& text) {
  return text.toStdString();
}
QString Text(const std::string& bytes) {
  return QString::fromStdString(velkori::DisplayText(bytes));
}

void ReadText(const velkori::TIniFile& ini, const char* key, QLineEdit* edit) {
  edit->setText(Text(ini.ReadString(kSection, key, Bytes(edit->text()))));
}

} // namespace

std::string SettingsFileName() {
  return velkori::SettingsFilePath(velkori::CurrentSettingsPlaces());
}

void ReadSettings(const std::string& FileName, const TSettingsControls& Controls) {
  const velkori::TIniFile ini(FileName);
  const int font = ini.ReadInteger(kSection, "Schrift", Controls.Font->currentIndex());
  // An index outside the list leaves no font selected.
  Controls.Font->setCurrentIndex(font >= 0 && font < Controls.Font->count() ? font : -1);
  Controls.Title->setChecked(ini.ReadBool(kSection, "Titel", Controls.Title->isChecked()));
  ReadText(ini, "t", Controls.Chord);
  ReadText(ini, "bo", Controls.SkinTop);
  ReadText(ini, "bu", Controls.SkinBottom);
}

void WriteSettings(const std::string& FileName, const TSettingsControls& Controls) {
  velkori::CreateFoldersAbove(FileName); // the configuration folder on the first close
  velkori::TIniFile ini(FileName);
  if (Controls.Font->count() > 0) {
    ini.WriteInteger(kSection, "Schrift", Controls.Font->currentIndex());
  } else {
    // A font list that could not be filled says nothing about the stored
    // font: it is written back as it was, in its place.
    ini.WriteString(kSection, "Schrift", ini.ReadString(kSection, "Schrift", "-1"));
  }
  ini.WriteBool(kSection, "Titel", Controls.Title->isChecked());
  ini.WriteString(kSection, "t", Bytes(Controls.Chord->text()));
  ini.WriteString(kSection, "bo", Bytes(Controls.SkinTop->text()));
  ini.WriteString(kSection, "bu", Bytes(Controls.SkinBottom->text()));
}
