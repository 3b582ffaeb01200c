#include "core/Numbers.h"

#include "core/Errors.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace velkori {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// strtold in the C locale, whatever the process locale (Qt sets it from the
// environment at start-up).
long double CLocaleStrtold(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(text.c_str(), nullptr, cLocale);
}

// The parts of a number read so far, always rebuilt into plain C syntax.
struct NumberParts {
  std::string sign;
  std::string intDigits;
  std::string fracDigits;
  std::string expSign;
  std::string expDigits;

  bool HasMantissaDigit() const { return !intDigits.empty() || !fracDigits.empty(); }

  long double Value() const {
    if (!HasMantissaDigit()) {
      return 0.0L;
    }
    std::string text = sign + (intDigits.empty() ? "0" : intDigits);
    if (!fracDigits.empty()) {
      text += "." + fracDigits;
    }
    if (!expDigits.empty()) {
      text += "e" + expSign + expDigits;
    }
    return CLocaleStrtold(text);
  }
};

// Reads sign, mantissa and exponent from text[pos..]; stops at the first
// character that does not fit and returns its position.
std::size_t ParseNumber(const std::string& text, std::size_t pos, char separator,
                        NumberParts& parts, bool& complete) {
  complete = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    parts.sign = text[pos] == '-' ? "-" : "";
    ++pos;
  }
  while (pos < text.size() && IsDigit(text[pos])) {
    parts.intDigits += text[pos++];
  }
  if (pos < text.size() && text[pos] == separator) {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      parts.fracDigits += text[pos++];
    }
  }
  if (!parts.HasMantissaDigit()) {
    return pos;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t expPos = pos + 1;
    std::string expSign;
    if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
      expSign = text[expPos] == '-' ? "-" : "";
      ++expPos;
    }
    if (expPos >= text.size() || !IsDigit(text[expPos])) {
      return expPos; // an exponent without digits does not fit
    }
    parts.expSign = expSign;
    while (expPos < text.size() && IsDigit(text[expPos])) {
      parts.expDigits += text[expPos++];
    }
    pos = expPos;
  }
  complete = true;
  return pos;
}

// The rest of text from pos as digits in Base (no sign, no blanks), when it
// is one and does not exceed Limit.
std::optional<std::uint64_t> WholeDigits(const std::string& text, std::size_t pos, int base,
                                         std::uint64_t limit) {
  const char* const end = text.data() + text.size();
  std::uint64_t number = 0;
  const auto [stop, error] = std::from_chars(text.data() + pos, end, number, base);
  if (error != std::errc() || stop != end || number > limit) {
    return std::nullopt;
  }
  return number;
}

} // namespace

bool ValReal(const std::string& token, long double& value) {
  NumberParts parts;
  bool complete = false;
  const std::size_t end = ParseNumber(token, 0, '.', parts, complete);
  value = parts.Value();
  return complete && end == token.size();
}

long double StrToFloat(const std::string& text, char decimalSeparator) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  NumberParts parts;
  bool complete = false;
  pos = ParseNumber(text, pos, decimalSeparator, parts, complete);
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  if (!complete || pos != text.size()) {
    throw NotAFloat(text);
  }
  // A value beyond the extended range is no number either; kept as infinity
  // it would only fail later, in the middle of a print.
  const long double value = parts.Value();
  if (std::isinf(value)) {
    throw NotAFloat(text);
  }
  return value;
}

bool StrToIntChecked(const std::string& text, int& value) {
  std::size_t pos = text.find_first_not_of(' ');
  pos = pos == std::string::npos ? text.size() : pos;
  if (pos < text.size() && text[pos] == '$') {
    const std::optional<std::uint64_t> bits = WholeDigits(text, pos + 1, 16, 0xFFFFFFFFu);
    if (!bits) {
      return false;
    }
    value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits)));
    return true;
  }
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  const std::optional<std::uint64_t> magnitude = WholeDigits(text, pos, 10, limit);
  if (!magnitude) {
    return false;
  }
  value = static_cast<int>(negative ? -static_cast<std::int64_t>(*magnitude)
                                    : static_cast<std::int64_t>(*magnitude));
  return true;
}

} // namespace velkori
