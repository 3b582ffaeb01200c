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

// Each read falls back to the control's current value. Where the file does
// not exist yet, the one an earlier run left beside the program is read.
void ReadSettings(const std::string& FileName, const TSettingsControls& Controls);
// Writes all keys in one replacement of the file; raises IniWriteError when
// it cannot be written, and then the file keeps all its old values.
// ChosenFolder: the folder chosen in this run ("Ordner"); empty leaves the
// stored one as it is.
void WriteSettings(const std::string& FileName, const TSettingsControls& Controls,
                   const std::string& ChosenFolder = {});

// The folder chosen last ("Ordner"); empty when none was ever chosen.
std::string ReadChosenFolder(const std::string& FileName);
