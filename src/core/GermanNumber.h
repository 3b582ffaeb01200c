#pragma once
// Numbers as a German reader writes them: decimal comma, no trailing zeros.
#include <string>

namespace velkori {

// Rounded to at most `decimals` places, "183,3", "100", "-2,5".
std::string GermanNumber(double value, int decimals = 1);

// Rounded to at most `decimals` places with ".", for files: "183.3", "100".
std::string FileNumber(double value, int decimals = 6);

} // namespace velkori
