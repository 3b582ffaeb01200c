/*
 * Reader parses the bytes with the INI document reader once, indexes the sections by their
 * IniName, and then answers every lookup by folding section and key the same way. Values come back
 * as text or as numbers, where a number may use "." or "," and must be finite, else RibSetError
 * names file, section and key. The free functions split list values and raise RibSetError with
 * German messages for values out of range, each message starting with the file's name.
 */
#include "ribset/RibSetKeys.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Numbers.h"
#include "ribset/RibSetError.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velkori::ribset {

Reader::Reader(const std::string& bytes, std::string fileName) : fileName_(std::move(fileName)) {
  try {
    sections_ = ParseIniDocument(bytes);
  } catch (const IniDocumentError& error) {
    // The document reader's message is kept and prefixed with the file's name, so only RibSetError
    // leaves the read.
    throw RibSetError(fileName_ + ": " + error.what());
  }
  // For section names that fold alike, emplace keeps the first section's index.
  for (std::size_t i = 0; i < sections_.size(); ++i)
    byName_.emplace(IniName(sections_[i].Name), i);
}

bool Reader::HasSection(const std::string& section) const {
  return byName_.count(IniName(section)) > 0;
}

const TIniEntry* Reader::Find(const std::string& section, const std::string& key) const {
  const auto s = byName_.find(IniName(section));
  if (s == byName_.end())
    return nullptr;
  const std::string name = IniName(key);
  // A linear scan; the first entry whose key folds to the same name wins.
  for (const TIniEntry& entry : sections_[s->second].Entries)
    if (IniName(entry.Key) == name)
      return &entry;
  return nullptr;
}

std::optional<std::string> Reader::Text(const std::string& section, const std::string& key) const {
  const TIniEntry* entry = Find(section, key);
  // An empty value counts as missing: Number then returns its fallback and Required raises
  // "fehlt".
  if (entry == nullptr || entry->Value.empty())
    return std::nullopt;
  return entry->Value;
}

double Reader::Number(const std::string& section, const std::string& key, double fallback) const {
  const auto text = Text(section, key);
  return text ? ToNumber(section, key, *text) : fallback;
}

double Reader::Required(const std::string& section, const std::string& key) const {
  const auto text = Text(section, key);
  if (!text)
    throw RibSetError(Where(section, key) + " fehlt.");
  return ToNumber(section, key, *text);
}

namespace {

// The double nearest the text, rounded once: through long double first, a
// number written as the shortest text of a double could come back one step
// off.
double NearestDouble(const std::string& text, char separator) {
  // from_chars skips no blanks and takes no leading "+", so both are stripped here; text of blanks
  // alone gives HUGE_VAL, which the caller rejects as not finite.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return HUGE_VAL;
  std::string plain = text.substr(first);
  plain.erase(plain.find_last_not_of(' ') + 1);
  if (!plain.empty() && plain.front() == '+')
    plain.erase(0, 1);
  std::replace(plain.begin(), plain.end(), separator, '.');
  // from_chars leaves value untouched when it fails or is out of range, so "1e400" stays HUGE_VAL
  // and that separator is passed over.
  double value = HUGE_VAL;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return value;
}

} // namespace

double Reader::ToNumber(const std::string& section, const std::string& key,
                        const std::string& text) const {
  // Each separator is tried in turn; the first whose syntax StrToFloat accepts and whose value is
  // finite wins, else the key is refused as no number.
  for (char separator : {'.', ','}) {
    try {
      StrToFloat(text, separator); // the syntax the settings' numbers have
      const double value = NearestDouble(text, separator);
      if (std::isfinite(value))
        return value;
    } catch (const ConvertError&) {
    }
  }
  throw RibSetError(Where(section, key) + ": „" + text + "“ ist keine Zahl.");
}

std::string Reader::Where(const std::string& section, const std::string& key) const {
  return fileName_ + ": [" + section + "] " + key;
}

std::vector<std::string> ListItems(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  for (char c : text) {
    // Only blanks, tabs and ";" split items, so a decimal comma stays inside its item: "0 40 95,5
    // 600" gives four items.
    if (c != ' ' && c != '\t' && c != ';') {
      item += c;
    } else if (!item.empty()) {
      items.push_back(std::move(item));
      item.clear();
    }
  }
  if (!item.empty())
    items.push_back(std::move(item));
  return items;
}

[[noreturn]] void Refuse(const std::string& fileName, const std::string& where,
                         const std::string& why) {
  throw RibSetError(fileName + ": " + where + " " + why);
}

namespace {

void RequireAtMost(const std::string& fileName, const std::string& where, double value,
                   double high) {
  // Written negated so that NaN, which compares false, is refused too; the checks below use the
  // same form.
  if (!(value <= high))
    Refuse(fileName, where,
           "darf höchstens " + GermanNumber(high, 6) + " sein (steht: " + GermanNumber(value, 6) +
               ").");
}

} // namespace

void RequirePositive(const std::string& fileName, const std::string& where, double value,
                     double high) {
  if (!(value > 0))
    Refuse(fileName, where, "muss größer als 0 sein (steht: " + GermanNumber(value, 6) + ").");
  RequireAtMost(fileName, where, value, high);
}

void RequireNotNegative(const std::string& fileName, const std::string& where, double value,
                        double high) {
  if (!(value >= 0))
    Refuse(fileName, where, "darf nicht negativ sein (steht: " + GermanNumber(value, 6) + ").");
  RequireAtMost(fileName, where, value, high);
}

void RequireWithin(const std::string& fileName, const std::string& where, double value, double low,
                   double high) {
  if (!(value >= low && value <= high))
    Refuse(fileName, where,
           "muss zwischen " + GermanNumber(low, 6) + " und " + GermanNumber(high, 6) +
               " liegen (steht: " + GermanNumber(value, 6) + ").");
}

} // namespace velkori::ribset
