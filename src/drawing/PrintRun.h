#pragma once
// One print of the rib template: the sheet of one rib (title, outline, skin
// lines, reference marks) as a print job of one sheet, over several pages
// when it does not fit one.
#include "pages/PrintJob.h"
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

// The print of one rib in typed values.
struct TRibPrint {
  TMeasurements Measurements;
  int PrinterIndex = -1; // entry of the printer list, -1 for the default
  std::string Title;     // the profile list's entry: title line and job name
  bool PrintTitle = true;
  std::string FontName; // empty: the canvas keeps its font
  TPrintJobOptions Job;
};

// The rib's sheet, placed on the printable area it is given: the title (cut
// at the sheet's width), outline, skin lines and marks.
TPrintSheet RibSheet(const TProfil& P, const TRibPrint& Rib);

// Selects the printer, names the job, sets landscape and prints the rib's
// sheet. Errors after the job has begun abort the job and pass on.
void PrintRib(velkori::TPrinter& Printer, const TProfil& P, const TRibPrint& Rib);

// What the main window reads from its controls, as texts.
struct TPrintRequest {
  std::string ChordText, SkinTopText, SkinBottomText; // the three edits
  char DecimalSeparator = ',';
  int PrinterIndex = -1;           // selected entry of the printer list, -1 for none
  std::string EntryText;           // the selected profile list entry: title and job name
  std::optional<int> MissingEntry; // the list's index when no entry is selected
  bool PrintTitle = true;          // the title check box
  std::string FontName;            // the title font combo's text
  TPrintJobOptions Job;
};

// Checks the request in the order the user meets its errors: bad
// measurements first, then a missing entry (ListIndexError).
TRibPrint CheckedRibPrint(const TPrintRequest& Request);

// CheckedRibPrint, then PrintRib: nothing reaches the printer before the
// checks have passed.
void RunPrint(velkori::TPrinter& Printer, const TProfil& P, const TPrintRequest& Request);
