#pragma once
// A document kept as INI text (a rib set), read whole and strictly: the same
// lines, sections, keys and quotes as the settings file, but every section
// and key in the order written with its line, values not cut, a comment
// after a value dropped, and a name given twice refused.
#include "core/Errors.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkori {

// A section or key given twice; the message names both lines.
class IniDocumentError : public AppError {
public:
  using AppError::AppError;
};

struct TIniEntry {
  std::size_t Line; // from 1
  std::string Key;  // as written
  std::string Value;
};

struct TIniSection {
  std::size_t Line;
  std::string Name; // as written
  std::vector<TIniEntry> Entries;
};

// Keys before the first section belong to none and are dropped, as the
// settings reader drops them.
std::vector<TIniSection> ParseIniDocument(std::string_view bytes);

// A name as documents compare them: ASCII letters in lower case, and the
// German umlauts and ß spelt out (ae, oe, ue, ss) whether they were written
// in UTF-8 or in Windows-1252, so that "Schränkung" is "Schraenkung".
std::string IniName(std::string_view name);

} // namespace velkori
