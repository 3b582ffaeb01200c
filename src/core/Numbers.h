#pragma once
// Text-to-number conversions. Coordinate files always use "." as the decimal
// point; the measurement entries use the separator of the user's settings.
#include <string>

namespace velkori {

// Coordinate-file conversion of one token. Returns true when the whole token
// fits the number syntax (sign, digits with an optional ".", optional exponent).
// A token that does not fit yields the value of what was read before its first
// misfitting character, which is 0 when no digit came before it.
bool ValReal(const std::string& token, long double& value);

// The conversion of the measurement entries: optional blanks, an optional sign,
// digits with at most one decimal separator, an optional exponent, optional
// blanks, nothing else. Raises ConvertError "'%s' ist kein gültiger Fließkommawert".
long double StrToFloat(const std::string& text, char decimalSeparator);

// Whole-number conversion of settings values: blanks, then a signed decimal
// within 32 bits or "$" and hexadecimal digits as a 32-bit pattern.
bool StrToIntChecked(const std::string& text, int& value);

} // namespace velkori
