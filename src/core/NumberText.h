#pragma once
// Numbers as text: one place for numbers written to files and one for numbers
// shown to people. Neither depends on the C library's locale, which Qt sets
// from the environment once the application exists (a comma under German
// settings would break every file).
#include <string>

namespace velkori {

// For files: "." as the decimal point, no exponent, no trailing zeros, "-0"
// written as "0". Without a count of decimals the shortest text that reads
// back to the same double ("0.0000001", "1.5875"); with one, rounded to at
// most that many decimals ("1.2346" for 1.23456 at 4).
std::string FileNumber(double value);
std::string FileNumber(double value, int decimals);

// For people, as a German reader writes them: decimal comma, rounded half away
// from zero to at most `decimals` places, no trailing zeros ("183,3", "100").
std::string GermanNumber(double value, int decimals = 1);

} // namespace velkori
