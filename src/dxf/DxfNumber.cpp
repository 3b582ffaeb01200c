#include "dxf/DxfExport.h"

#include "core/Errors.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::size_t kDecimals = 5;
constexpr std::size_t kWidth = 8;

// printf rounds its last digit itself (an exact binary half goes to even), so
// it is asked for far more digits than are kept. A magnitude that can reach
// half a unit of the fifth decimal is at least 2^-18, so its 64-bit
// significand ends at 2^-81 or above: its decimal expansion ends within 81
// fraction digits and is printed exactly. Smaller magnitudes show as zero
// however the hundredth digit is rounded.
constexpr int kExactDigits = 100;

// The exact decimal digits of a magnitude, integer and fraction part. The
// decimal point printf puts between them is the locale's, so it is skipped
// by position rather than searched for.
void ExactDigits(long double magnitude, std::string& integer, std::string& fraction) {
  std::array<char, 256> buffer{};
  std::string text;
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*Lf", kExactDigits, magnitude);
  if (static_cast<std::size_t>(length) < buffer.size()) {
    text.assign(buffer.data(), static_cast<std::size_t>(length));
  } else { // integer parts of more than about 150 digits
    text.resize(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), "%.*Lf", kExactDigits, magnitude);
    text.resize(static_cast<std::size_t>(length));
  }
  fraction = text.substr(text.size() - kExactDigits);
  integer = text.substr(0, text.find_first_not_of("0123456789"));
}

// Adds one unit of the last digit to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

} // namespace

std::string FormatDxfNumber(long double Value) {
  if (!std::isfinite(Value)) {
    throw velkori::InvalidOpError(); // no stored real scales to this
  }
  std::string integer;
  std::string fraction;
  ExactDigits(std::fabs(Value), integer, fraction);
  std::string digits = integer + fraction.substr(0, kDecimals);
  if (fraction[kDecimals] >= '5') { // half a unit or more: away from zero
    Increment(digits);
  }
  const std::size_t point = digits.size() - kDecimals;
  // The sign follows the value, not the rounded digits: -0.00000001 stays "-0.00000".
  std::string text = Value < 0 ? "-" : "";
  text.append(std::string_view(digits).substr(0, point));
  text += '.';
  text.append(std::string_view(digits).substr(point));
  if (text.size() < kWidth) {
    text.insert(0, kWidth - text.size(), ' ');
  }
  return text;
}
