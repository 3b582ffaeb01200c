#pragma once
// How a line of INI text is read: shared by the settings reader and the
// document reader, so that sections, keys, comments and quotes mean the same
// in the settings file and in a rib set.
#include "core/TextFile.h"

#include <optional>
#include <string_view>

namespace velkori::ini {

// A file saved by an editor that marks UTF-8 starts with a byte-order mark;
// it belongs to no line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text);
// The section named by a line "[name]", if it is one.
std::optional<std::string_view> SectionOf(std::string_view line);
bool IsComment(std::string_view line);
// The key of a line "key=value", if it is one.
std::optional<std::string_view> KeyOf(std::string_view line);
// The value of a key line, not cut; matching quotes around it are not part of
// it. Of a line longer than a read keeps, the closing quote is its last byte.
std::string_view Unquoted(const TLineHead& line);

} // namespace velkori::ini
