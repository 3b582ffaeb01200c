#include "ribset/RibSetKeys.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "core/NumberText.h"
#include "ribset/RibSetError.h"

#include <cmath>

namespace velkori::ribset {
namespace {

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A hand-written file may carry comments after a value, as "200   ; chord".
std::string WithoutComment(const std::string& value) {
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t'))
      return Trim(value.substr(0, i));
  return value;
}

} // namespace

// The first occurrence of a section or key counts, as the settings file reads.
Sections ParseIni(const std::string& bytes) {
  Sections sections;
  Keys* current = nullptr;
  for (const std::string& raw : SplitLines(bytes)) {
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == ';')
      continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      const std::string name = Trim(line.substr(1, close == std::string::npos ? 0 : close - 1));
      current = &sections[name];
      continue;
    }
    const std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string::npos)
      continue;
    current->emplace(Trim(line.substr(0, equals)), WithoutComment(Trim(line.substr(equals + 1))));
  }
  return sections;
}

std::optional<std::string> Reader::Text(const std::string& section, const std::string& key) const {
  const auto s = sections_.find(section);
  if (s == sections_.end())
    return std::nullopt;
  const auto k = s->second.find(key);
  if (k == s->second.end() || k->second.empty())
    return std::nullopt;
  return k->second;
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

double Reader::ToNumber(const std::string& section, const std::string& key,
                        const std::string& text) const {
  for (char separator : {'.', ','}) {
    try {
      const double value = static_cast<double>(StrToFloat(text, separator));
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

[[noreturn]] void Refuse(const std::string& fileName, const std::string& where,
                         const std::string& why) {
  throw RibSetError(fileName + ": " + where + " " + why);
}

void RequirePositive(const std::string& fileName, const std::string& where, double value) {
  if (!(value > 0))
    Refuse(fileName, where, "muss größer als 0 sein (steht: " + GermanNumber(value, 6) + ").");
}

void RequireNotNegative(const std::string& fileName, const std::string& where, double value) {
  if (!(value >= 0))
    Refuse(fileName, where, "darf nicht negativ sein (steht: " + GermanNumber(value, 6) + ").");
}

void RequireWithin(const std::string& fileName, const std::string& where, double value, double low,
                   double high) {
  if (!(value >= low && value <= high))
    Refuse(fileName, where,
           "muss zwischen " + GermanNumber(low, 6) + " und " + GermanNumber(high, 6) +
               " liegen (steht: " + GermanNumber(value, 6) + ").");
}

} // namespace velkori::ribset
