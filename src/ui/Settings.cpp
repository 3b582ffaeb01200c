#include "ui/Settings.h"

#include "core/Encoding.h"
#include "core/IniFile.h"
#include "core/SettingsLocation.h"
#include "ui/ShownText.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <optional>

namespace {

const std::string kSection = "Velkori";

std::string Bytes(const QString& text) {
  return text.toStdString();
}

// The bytes a value was read with stay with its edit, so that an unchanged
// value goes back byte for byte even when it is not UTF-8.
constexpr char kReadBytes[] = "velkoriReadBytes";

void ReadText(const velkori::TIniFile& ini, const char* key, QLineEdit* edit) {
  const std::string bytes = ini.ReadString(kSection, key, Bytes(edit->text()));
  edit->setText(velkori::ShownText(bytes));
  edit->setProperty(kReadBytes, QByteArray::fromStdString(bytes));
}

void WriteText(velkori::TIniFile& ini, const char* key, const QLineEdit* edit) {
  const std::string read = edit->property(kReadBytes).toByteArray().toStdString();
  ini.WriteString(kSection, key, velkori::BytesToStore(Bytes(edit->text()), read));
}

// Written only once a folder has been chosen, so that a first start leaves
// the five classic keys alone.
const char* const kFolderKey = "Ordner";

// A value reads back cut to this many bytes.
constexpr std::size_t kLongestValue = 1023;

// The value that reads back as Folder: quoted where the reader would trim
// blanks or quotes off it. None for a folder that no value can hold: a line
// break or an end-of-text byte in its name, or a name longer than a value.
std::optional<std::string> FolderValue(const std::string& Folder) {
  if (Folder.empty() || Folder.size() > kLongestValue ||
      Folder.find_first_of("\r\n\x1A") != std::string::npos) {
    return std::nullopt;
  }
  const std::string trimmedOff = " \t\"'";
  const bool quote = trimmedOff.find(Folder.front()) != std::string::npos ||
                     trimmedOff.find(Folder.back()) != std::string::npos;
  return quote ? "\"" + Folder + "\"" : Folder;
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

void WriteSettings(const std::string& FileName, const TSettingsControls& Controls,
                   const std::string& ChosenFolder) {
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
  WriteText(ini, "t", Controls.Chord);
  WriteText(ini, "bo", Controls.SkinTop);
  WriteText(ini, "bu", Controls.SkinBottom);
  if (const auto folder = FolderValue(ChosenFolder)) {
    ini.WriteString(kSection, kFolderKey, *folder);
  }
}

std::string ReadChosenFolder(const std::string& FileName) {
  return velkori::TIniFile(FileName).ReadString(kSection, kFolderKey, "");
}
