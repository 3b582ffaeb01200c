#pragma once
// Names in coordinate files and on disk are bytes. They are shown decoded as
// UTF-8 when they are valid UTF-8, else as Windows-1252, the code page such
// files usually come from.
#include <string>

namespace velkori {

bool IsValidUtf8(const std::string& bytes);
// The text to show for 8-bit bytes, as UTF-8.
std::string DisplayText(const std::string& bytes);
// The bytes to write back for a text shown as `shown` (UTF-8) that was read
// as `read`: the very bytes read while the text is unchanged, so that a value
// in an 8-bit code page stays in it; a changed text as shown.
std::string BytesToStore(const std::string& shown, const std::string& read);

// UTF-8 text as Windows-1252 bytes, for files in that code page (a DXF's
// texts): each character that has a byte there gets it ("–" 0x96, "ä"
// 0xE4), any other, and any byte that is not UTF-8, becomes "?".
std::string Windows1252Text(const std::string& utf8);

// A file dialog shows names as text and returns the path the user confirmed as
// UTF-8. Where the confirmed path ends in the text shown for the proposed name
// (the name was kept), the path ends in the proposed name's own bytes instead.
std::string KeepProposedName(const std::string& confirmedPath, const std::string& proposedName);

} // namespace velkori
