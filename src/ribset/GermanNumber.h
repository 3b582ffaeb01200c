#pragma once
// Numbers as a German reader writes them: decimal comma, no trailing zeros.
#include <string>

namespace velkori::ribset {

// Rounded to at most `decimals` places, "183,3", "100", "-2,5".
std::string GermanNumber(double value, int decimals = 1);

// For files: the shortest text that reads back to the same value, whatever
// the C library's locale: "183.3", "100", "1e-07".
std::string FileNumber(double value);

} // namespace velkori::ribset
