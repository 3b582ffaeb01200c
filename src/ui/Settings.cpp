#include "ui/Settings.h"

#include "core/Encoding.h"
#include "core/IniFile.h"
#include "core/SettingsLocation.h"
#include "ui/ShownText.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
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
} // namespace Key
const std::vector<std::string> kKeys = {Key::Font, Key::Title, Key::Chord, Key::SkinTop,
                                        Key::SkinBottom};

std::string Bytes(const QString& text) {
  return text.toStdString();
}

// The bytes a value was read with stay with its edit, so that an unchanged
// value goes back byte for byte even when it is not UTF-8.
constexpr char kReadBytes[] = "velkoriReadBytes";

void ReadText(const velkori::TIniValues& ini, const std::string& key, QLineEdit* edit) {
  const std::string bytes = ini.ReadString(key, Bytes(edit->text()));
  edit->setText(velkori::ShownText(bytes));
  edit->setProperty(kReadBytes, QByteArray::fromStdString(bytes));
}

void AddText(velkori::TIniEntries& entries, const std::string& key, const QLineEdit* edit) {
  const std::string read = edit->property(kReadBytes).toByteArray().toStdString();
  entries.Add(key, velkori::BytesToStore(Bytes(edit->text()), read));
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

void WriteSettings(const std::string& FileName, const TSettingsControls& Controls) {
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
  // All keys in one replacement: two copies closing at once leave one copy's set.
  velkori::TIniFile(FileName).WriteSection(kSection, entries);
}
