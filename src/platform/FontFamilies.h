#pragma once
#include <string>
#include <vector>

namespace velkori {

// The installed font families that a user may pick, in the font database's
// order. Qt embeds the glyphs of every font it prints with, so each of them
// prints on any printer and in any PDF file.
std::vector<std::string> InstalledFontFamilies();

} // namespace velkori
