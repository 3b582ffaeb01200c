#pragma once
// Names in coordinate files and on disk are bytes. They are shown decoded as
// UTF-8 when they are valid UTF-8, else as Windows-1252, the code page such
// files usually come from.
#include <string>

namespace velkori {

bool IsValidUtf8(const std::string& bytes);
// The text to show for 8-bit bytes, as UTF-8.
std::string DisplayText(const std::string& bytes);

// A file dialog shows names as text and returns the path the user confirmed as
// UTF-8. Where the confirmed path ends in the text shown for the proposed name
// (the name was kept), the path ends in the proposed name's own bytes instead.
std::string KeepProposedName(const std::string& confirmedPath, const std::string& proposedName);

} // namespace velkori
