#pragma once
// Reading the keys of a rib-set file, read by core's document reader:
// sections and keys without regard to case or umlaut spelling, numbers with
// "." or ",", and the range checks whose German messages name the file and
// the key.
#include "core/IniDocument.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velkori::ribset {

class Reader {
public:
  // Raises RibSetError for a section or key given twice.
  Reader(const std::string& bytes, std::string fileName);
  // Reads no file: only converts numbers (the dialog's station list).
  explicit Reader(std::string fileName) : fileName_(std::move(fileName)) {}

  bool HasSection(const std::string& section) const;
  const std::vector<TIniSection>& All() const { return sections_; }
  const std::string& FileName() const { return fileName_; }
  // Empty for a missing or empty key.
  std::optional<std::string> Text(const std::string& section, const std::string& key) const;
  double Number(const std::string& section, const std::string& key, double fallback) const;
  double Required(const std::string& section, const std::string& key) const;
  double ToNumber(const std::string& section, const std::string& key,
                  const std::string& text) const;
  // "FILE: [Section] Key", as messages begin.
  std::string Where(const std::string& section, const std::string& key) const;

private:
  const TIniEntry* Find(const std::string& section, const std::string& key) const;

  std::vector<TIniSection> sections_;
  std::map<std::string, std::size_t> byName_; // IniName -> index in sections_
  std::string fileName_;
};

// The items of a list value, apart at blanks, tabs and ";", empty ones left out.
std::vector<std::string> ListItems(const std::string& text);

// Raise RibSetError "FILE: WHERE WHY".
[[noreturn]] void Refuse(const std::string& fileName, const std::string& where,
                         const std::string& why);
// Above 0 (or 0 and above) and, where high is given, no more than high.
void RequirePositive(const std::string& fileName, const std::string& where, double value,
                     double high = HUGE_VAL);
void RequireNotNegative(const std::string& fileName, const std::string& where, double value,
                        double high = HUGE_VAL);
void RequireWithin(const std::string& fileName, const std::string& where, double value, double low,
                   double high);

} // namespace velkori::ribset
