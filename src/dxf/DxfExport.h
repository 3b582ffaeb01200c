#pragma once
// The outline as a DXF drawing: one LINE entity per segment, 100 units to the chord.
#include "profile/Profil.h"

#include <string>

// A coordinate as DXF text: five decimals, halves away from zero, "-" for
// every negative value, padded with spaces to 8 characters.
std::string FormatDxfNumber(long double Value);

// The whole file, every line ended with CR LF.
std::string DxfText(const TProfil& P);

// Writes the file atomically; failures raise InOutError and leave an existing file as it was.
void WriteDxf(const std::string& FileName, const TProfil& P);
