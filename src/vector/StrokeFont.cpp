#include "vector/StrokeFont.h"

#include "vector/StrokeFontTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkori::vec {
namespace {

// Font units (y downward): capitals and digits stand from -12 to the baseline.
constexpr double kBaseline = 9;
constexpr double kCapHeight = 21;
constexpr double kCapTop = kBaseline - kCapHeight;
constexpr double kXHeightTop = -5;
// The middle of the digits: where "·" and "×" sit between numbers.
constexpr double kMiddle = (kCapTop + kBaseline) / 2;

struct Glyph {
  double left = 0, right = 0;
  geo::Paths strokes; // font units
};

Glyph FromTable(char c) {
  const font::TableGlyph& entry =
      font::kGlyphs[static_cast<unsigned char>(c) - font::kFirstCharacter];
  Glyph glyph{double(entry.left), double(entry.right), {}};
  geo::Path stroke;
  for (unsigned i = 0; i < entry.pairs; ++i) {
    const signed char x = font::kCoordinates[entry.offset + 2 * i];
    const signed char y = font::kCoordinates[entry.offset + 2 * i + 1];
    if (x == font::kPenUp && y == font::kPenUp) {
      if (!stroke.empty())
        glyph.strokes.push_back(std::move(stroke));
      stroke.clear();
    } else {
      stroke.push_back({double(x), double(y)});
    }
  }
  if (!stroke.empty())
    glyph.strokes.push_back(std::move(stroke));
  return glyph;
}

Glyph Moved(Glyph glyph, double dy) {
  for (geo::Path& stroke : glyph.strokes)
    for (geo::Point& p : stroke)
      p.y += dy;
  return glyph;
}

// A dot as the font draws its full stop: a small diamond round the centre.
geo::Path Dot(double x, double y) {
  return {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
}

// The font's full stop and comma float 3 units above the baseline; set on
// it, as its "!" and ";" are, a decimal comma reads as one.
Glyph OnBaseline(char c) {
  return Moved(FromTable(c), 3);
}

// The font has no umlauts: its letter with two dots over it.
Glyph WithDots(char base) {
  Glyph glyph = FromTable(base);
  double minX = 1e9, maxX = -1e9;
  for (const geo::Path& stroke : glyph.strokes)
    for (geo::Point p : stroke)
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  const bool capital = base >= 'A' && base <= 'Z';
  const double centre = (minX + maxX) / 2, apart = capital ? 4 : 3;
  const double y = capital ? kCapTop - 3.5 : kXHeightTop - 4;
  glyph.strokes.push_back(Dot(centre - apart, y));
  glyph.strokes.push_back(Dot(centre + apart, y));
  return glyph;
}

// Nor a sharp s: a stem rising into a small upper bow and a fuller lower one.
Glyph SharpS() {
  return {-9,
          9,
          {{{-5, 9},
            {-5, -7},
            {-4, -10},
            {-2, -12},
            {1, -12},
            {3, -11},
            {4, -9},
            {4, -7},
            {3, -5},
            {0, -3},
            {3, -2},
            {5, 0},
            {6, 3},
            {5, 6},
            {3, 8},
            {1, 9},
            {-1, 9}}}};
}

// Nor a multiplication sign: two crossing strokes as wide as its "x".
Glyph Times() {
  return {-9, 9, {{{-5, kMiddle - 5}, {5, kMiddle + 5}}, {{5, kMiddle - 5}, {-5, kMiddle + 5}}}};
}

// Nor a degree sign: a small ring hanging from the capitals' top, for the
// angles of break ribs and dihedral.
Glyph Degree() {
  constexpr double kRadius = 3;
  constexpr int kPoints = 16;
  geo::Path ring;
  for (int i = 0; i <= kPoints; ++i) {
    const double a = 2 * std::numbers::pi * i / kPoints;
    ring.push_back({kRadius * std::sin(a), kCapTop + kRadius - kRadius * std::cos(a)});
  }
  return {-5, 5, {ring}};
}

Glyph GlyphOf(char32_t c) {
  switch (c) {
  case U'.': return OnBaseline('.');
  case U',': return OnBaseline(',');
  case U'\u00B7': return Moved(FromTable('.'), kMiddle - 5); // the stop's centre is at 5
  case U'\u2013': return FromTable('-'); // the font's hyphen is already en-dash wide
  case U'\u00D7': return Times();
  case U'\u00B0': return Degree();
  case U'\u00E4': return WithDots('a');
  case U'\u00F6': return WithDots('o');
  case U'\u00FC': return WithDots('u');
  case U'\u00C4': return WithDots('A');
  case U'\u00D6': return WithDots('O');
  case U'\u00DC': return WithDots('U');
  case U'\u00DF': return SharpS();
  default: break;
  }
  if (c >= U' ' && c <= U'~')
    return FromTable(static_cast<char>(c));
  return FromTable('?');
}

// UTF-8 to code points; a broken sequence gives one U+FFFD per byte.
std::u32string CodePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    bool good = length > 0 && i + std::size_t(length) <= utf8.size();
    for (int k = 1; good && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
      good = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(good ? c : U'\uFFFD');
    i += good ? std::size_t(length) : 1;
  }
  return out;
}

} // namespace

geo::Paths TextStrokes(const Text& text) {
  const double scale = text.height / kCapHeight;
  geo::Paths strokes;
  double pen = 0; // font units from the baseline's left end
  for (char32_t c : CodePoints(text.text)) {
    const Glyph glyph = GlyphOf(c);
    for (const geo::Path& stroke : glyph.strokes) {
      geo::Path placed;
      for (geo::Point p : stroke)
        placed.push_back(
            {text.at.x + (pen + p.x - glyph.left) * scale, text.at.y + (kBaseline - p.y) * scale});
      strokes.push_back(std::move(placed));
    }
    pen += glyph.right - glyph.left;
  }
  // Upright texts keep their points as computed, to the last bit.
  if (text.angle != 0) {
    const geo::Transform turn =
        geo::Transform::Rotation(text.angle * std::numbers::pi / 180, text.at);
    for (geo::Path& stroke : strokes)
      stroke = turn.Apply(stroke);
  }
  return strokes;
}

Drawing TextsAsLines(const Drawing& drawing) {
  Drawing lines{drawing.lines, {}, drawing.layers};
  for (const Text& text : drawing.texts)
    for (geo::Path& stroke : TextStrokes(text))
      lines.lines.push_back({text.layer, std::move(stroke), false});
  return lines;
}

} // namespace velkori::vec
