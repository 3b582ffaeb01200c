#pragma once
// The glyphs of the label font, made at build time from a Hershey font
// (fontgen/JhfToCpp): printable ASCII from the space to '~', in the font's
// own units (y downward, capitals from -12 to the baseline at 9).

namespace velkori::vec::font {

constexpr int kFirstCharacter = 32;
constexpr int kGlyphCount = 95;
// A coordinate pair of this value lifts the pen.
constexpr signed char kPenUp = -128;

struct TableGlyph {
  signed char left, right; // the glyph's edges: the advance is right - left
  unsigned offset;         // its first coordinate in kCoordinates
  unsigned pairs;          // its number of x, y pairs, pen-ups included
};

extern const signed char kCoordinates[];
extern const TableGlyph kGlyphs[kGlyphCount];

} // namespace velkori::vec::font
