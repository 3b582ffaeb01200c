#pragma once
// Names compared without regard to the case of ASCII letters. Other bytes
// compare as they are, whatever the locale: names on disk and in settings
// files are bytes in no known code page.
#include <string_view>

namespace velkori {

// Negative, zero or positive as A sorts before, with or after B.
int CompareIgnoringCase(std::string_view A, std::string_view B);

inline bool SameIgnoringCase(std::string_view A, std::string_view B) {
  return CompareIgnoringCase(A, B) == 0;
}

} // namespace velkori
