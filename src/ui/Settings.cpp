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
#include <vector>

namespace {

const std::string kSection = "Velkori";

// The keys of the section, in the order a close writes them.
namespace Key {
const std::string Font = "Schrift";
const std::string Title = "Titel";
const std::string Chord = "t";
const std::string SkinTop = "bo";
const std::string SkinBottom = "bu";
// Written only once a folder has been chosen, so that a first start leaves
// the five classic keys alone.
const std::string Folder = "Ordner";
} // namespace Key
const std::vector<std::string> kKeys = {Key::Font, Key::Title, Key::Chord, Key::SkinTop,
                                        Key::SkinBottom};

std::string Bytes(const QString& text) {
  return text.toStdString();
}

// The bytes a value was read with stay with its edit, so that an unchanged
// value goes back byte for byte even when it is not UTF-8.
void ReadText(const velkori::TIniValues& ini, const std::string& key, QLineEdit* edit) {
  velkori::ShowBytes(edit, ini.ReadString(key, Bytes(edit->text())));
}

void AddText(velkori::TIniEntries& entries, const std::string& key, const QLineEdit* edit) {
  entries.Add(key, velkori::BytesOf(edit));
}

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
  // Read once: a huge or hostile file costs one pass in bounded memory.
  const velkori::TIniValues ini =
      velkori::TIniFile(velkori::SettingsSourceFor(FileName)).ReadSection(kSection, kKeys);
  const int font = ini.ReadInteger(Key::Font, Controls.Font->currentIndex());
  // An index outside the list leaves no font selected.
  Controls.Font->setCurrentIndex(font >= 0 && font < Controls.Font->count() ? font : -1);
  Controls.Title->setChecked(ini.ReadBool(Key::Title, Controls.Title->isChecked()));
  ReadText(ini, Key::Chord, Controls.Chord);
  ReadText(ini, Key::SkinTop, Controls.SkinTop);
  ReadText(ini, Key::SkinBottom, Controls.SkinBottom);
}

void WriteSettings(const std::string& FileName, const TSettingsControls& Controls,
                   const std::string& ChosenFolder) {
  velkori::CreateFoldersAbove(FileName); // the configuration folder on the first close
  velkori::TIniEntries entries;
  if (Controls.Font->count() > 0) {
    entries.AddInteger(Key::Font, Controls.Font->currentIndex());
  } else {
    // A font list that could not be filled says nothing about the stored
    // font: it stays as it was, in its place.
    entries.Keep(Key::Font, "-1");
  }
  entries.AddBool(Key::Title, Controls.Title->isChecked());
  AddText(entries, Key::Chord, Controls.Chord);
  AddText(entries, Key::SkinTop, Controls.SkinTop);
  AddText(entries, Key::SkinBottom, Controls.SkinBottom);
  if (const auto folder = FolderValue(ChosenFolder)) {
    entries.Add(Key::Folder, *folder);
  }
  // All keys in one replacement: two copies closing at once leave one copy's set.
  velkori::TIniFile(FileName).WriteSection(kSection, entries);
}

std::string ReadChosenFolder(const std::string& FileName) {
  return velkori::TIniFile(velkori::SettingsSourceFor(FileName))
      .ReadSection(kSection, {Key::Folder})
      .ReadString(Key::Folder, "");
}
