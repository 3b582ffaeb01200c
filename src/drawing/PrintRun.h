#pragma once
// One print of the rib template: converts the measurements, sets up the
// printer, draws the sheet (over several pages when it does not fit one) and
// ends the job.
#include "platform/Printer.h"
#include "profile/Profil.h"

#include <cstdint>
#include <optional>
#include <string>

struct TMeasurements {
  velkori::Real48 Chord;
  velkori::Real48 SkinTop;
  velkori::Real48 SkinBottom;
};

// The three entries in millimetres, converted with the user's decimal separator.
TMeasurements ConvertMeasurements(const std::string& ChordText, const std::string& SkinTopText,
                                  const std::string& SkinBottomText, char DecimalSeparator);

// -Trunc(VertSize * 10 * 0.5)
std::int32_t BaseYFromVertSize(std::int32_t VertSize);

// What the main window hands to the print run, read from its controls.
struct TPrintRequest {
  std::string ChordText, SkinTopText, SkinBottomText; // the three edits
  char DecimalSeparator = ',';
  int PrinterIndex = -1;           // selected entry of the printer list, -1 for none
  std::string EntryText;           // the selected profile list entry: title and job name
  std::optional<int> MissingEntry; // the list's index when no entry is selected
  bool PrintTitle = true;          // the title check box
  std::string FontName;            // the title font combo's text
};

// Prints P; errors after the job has begun abort the job and pass on. Bad
// measurements raise first, then a missing entry (ListIndexError), both
// before the printer is touched.
void RunPrint(velkori::TPrinter& Printer, const TProfil& P, const TPrintRequest& Request);
