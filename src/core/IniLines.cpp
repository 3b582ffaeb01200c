/*
 * Sorts single INI lines into section headers, comments and key lines, and extracts their names
 * and values. Blanks and tabs are trimmed, nothing else. KeyOf depends on IsComment and SectionOf,
 * so a line is a key only when it is neither of those.
 */
#include "core/IniLines.h"

namespace velkori::ini {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<std::string_view> SectionOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') {
    return std::nullopt;
  }
  // The first "]" ends the name: "[a]b" names "a". "[]" names the empty string.
  const std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) {
    return std::nullopt;
  }
  return Trim(trimmed.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  return !trimmed.empty() && trimmed.front() == ';';
}

std::optional<std::string_view> KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  // "; a=b" is a comment and "[a=b]" is a section, so neither of them is a key.
  if (equals == std::string_view::npos || IsComment(line) || SectionOf(line)) {
    return std::nullopt;
  }
  return Trim(line.substr(0, equals));
}

std::string_view Unquoted(const TLineHead& line) {
  const std::string_view value = Trim(line.Head.substr(line.Head.find('=') + 1));
  if (value.empty() || (value.front() != '"' && value.front() != '\'')) {
    return value;
  }
  // When the line was cut, the closing quote is not in Head, so only the opening quote is dropped.
  // "\"abc…" with "\"" as LastNonBlank gives "abc…".
  if (line.Cut && line.LastNonBlank == value.front()) {
    return value.substr(1);
  }
  if (!line.Cut && value.size() >= 2 && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

} // namespace velkori::ini
