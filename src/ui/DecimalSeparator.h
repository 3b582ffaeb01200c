#pragma once
// The decimal separator of the user's regional settings, for the measurement
// entries: what they are converted with, and what their defaults show.

namespace velkori {

// QLocale()'s separator (the system's locale unless a test sets another), or
// "." where that is not one ASCII character.
char DecimalSeparator();

} // namespace velkori
