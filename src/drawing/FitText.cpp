#include "drawing/FitText.h"

#include <cstddef>
#include <vector>

namespace {

const std::string kEllipsis = "\xE2\x80\xA6"; // U+2026, UTF-8

// Byte offsets where the UTF-8 characters of Text begin, and its end.
std::vector<std::size_t> CharacterStarts(const std::string& Text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80) {
      starts.push_back(i);
    }
  }
  starts.push_back(Text.size());
  return starts;
}

} // namespace

std::string CutToWidth(velkori::TCanvas& Canvas, const std::string& Text, int Width) {
  if (Canvas.TextExtent(Text).Width <= Width) {
    return Text;
  }
  const std::vector<std::size_t> starts = CharacterStarts(Text);
  // Longer beginnings are never narrower: search for the longest that fits.
  std::size_t fits = 0;
  std::size_t tooLong = starts.size() - 1;
  if (Canvas.TextExtent(kEllipsis).Width > Width) {
    return {};
  }
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    if (Canvas.TextExtent(Text.substr(0, starts[middle]) + kEllipsis).Width <= Width) {
      fits = middle;
    } else {
      tooLong = middle;
    }
  }
  return Text.substr(0, starts[fits]) + kEllipsis;
}
