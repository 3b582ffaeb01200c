#pragma once
// Reading the keys of a rib-set file: its INI text split into sections of
// keys (names without regard to case, the first occurrence counting,
// comments after a value dropped), numbers with "." or ",", and the range
// checks whose German messages name the file and the key.
#include "core/AsciiCase.h"

#include <map>
#include <optional>
#include <string>

namespace velkori::ribset {

struct Caseless {
  bool operator()(const std::string& a, const std::string& b) const {
    return CompareIgnoringCase(a, b) < 0;
  }
};
using Keys = std::map<std::string, std::string, Caseless>;
using Sections = std::map<std::string, Keys, Caseless>;

Sections ParseIni(const std::string& bytes);

class Reader {
public:
  Reader(const Sections& sections, std::string fileName)
      : sections_(sections), fileName_(std::move(fileName)) {}

  bool HasSection(const std::string& section) const { return sections_.count(section) > 0; }
  // Empty for a missing or empty key.
  std::optional<std::string> Text(const std::string& section, const std::string& key) const;
  double Number(const std::string& section, const std::string& key, double fallback) const;
  double Required(const std::string& section, const std::string& key) const;
  double ToNumber(const std::string& section, const std::string& key,
                  const std::string& text) const;
  // "FILE: [Section] Key", as messages begin.
  std::string Where(const std::string& section, const std::string& key) const;

private:
  const Sections& sections_;
  std::string fileName_;
};

// Raise RibSetError "FILE: WHERE WHY".
[[noreturn]] void Refuse(const std::string& fileName, const std::string& where,
                         const std::string& why);
void RequirePositive(const std::string& fileName, const std::string& where, double value);
void RequireNotNegative(const std::string& fileName, const std::string& where, double value);
void RequireWithin(const std::string& fileName, const std::string& where, double value, double low,
                   double high);

} // namespace velkori::ribset
