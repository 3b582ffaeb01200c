#pragma once
// Profiles and print requests made in code, and names that no other test uses.
#include "drawing/PrintRun.h"
#include "profile/Profil.h"
#include "support/MakeProfil.h"
#include "ui/PageTexts.h"

#include <string>
#include <unistd.h>

namespace velkori::test {

// A rhombus 12 % thick: sharp leading and trailing edges on the chord line.
inline TProfil Rhombus() {
  return MakeProfil({{1, 0}, {0.5, 0.06}, {0, 0}, {0.5, -0.06}, {1, 0}});
}

// The entries as a German user leaves them: 200 mm chord, skins 2 and 1,5 mm.
inline TPrintRequest DefaultRequest(const std::string& EntryText, int PrinterIndex = -1) {
  TPrintRequest request;
  request.ChordText = "200";
  request.SkinTopText = "2";
  request.SkinBottomText = "1,5";
  request.DecimalSeparator = ',';
  request.PrinterIndex = PrinterIndex;
  request.EntryText = EntryText;
  request.PrintTitle = true;
  request.FontName = "DejaVu Sans";
  request.Job.Texts = GermanPageTexts();
  return request;
}

// Job titles tell the tests' jobs apart on the shared scheduler.
inline std::string UniqueName(const std::string& What, const std::string& Separator = " ") {
  return What + Separator + std::to_string(::getpid());
}

} // namespace velkori::test
