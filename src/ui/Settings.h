#pragma once
// The five entries that survive from one run to the next, in an INI file.
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

struct TSettingsControls {
  QComboBox* Font;       // "Schrift": the title font's index
  QCheckBox* Title;      // "Titel": print the title line
  QLineEdit* Chord;      // "t"
  QLineEdit* SkinTop;    // "bo"
  QLineEdit* SkinBottom; // "bu"
};

// Beside the program file, named like it with ".Ini", where that works; else in
// the user's configuration folder.
std::string SettingsFileName();

// Each read falls back to the control's current value.
void ReadSettings(const std::string& FileName, const TSettingsControls& Controls);
// Raises IniWriteError on the first key that cannot be written. ChosenFolder:
// the folder chosen in this run ("Ordner"); empty leaves the stored one as it is.
void WriteSettings(const std::string& FileName, const TSettingsControls& Controls,
                   const std::string& ChosenFolder = {});

// The folder chosen last ("Ordner"); empty when none was ever chosen.
std::string ReadChosenFolder(const std::string& FileName);
