// Build-time tool: turns a Hershey font file (.jhf, as Debian's
// hershey-fonts-data ships it) into a C++ glyph table, so that the program
// carries its label font and needs no font file at run time.
//
// Usage: JhfToCpp FONT.jhf OUTPUT.cpp
//
// A .jhf glyph is a 5-column number, a 3-column count of coordinate pairs,
// then that many pairs of characters (a long glyph may go on over several
// lines): the first pair is the glyph's left and right edge, " R" lifts the
// pen, every other pair is a point, each coordinate counted from 'R'.
// Glyphs come in order from the space (32) to '~' (126).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirst = 32, kLast = 126;

struct Glyph {
  int left = 0, right = 0;
  std::vector<int> coordinates; // x, y pairs; the pen-up marker as -128, -128
};

// Reads one glyph's text, joining continuation lines until all its pairs are there.
bool ReadGlyphText(std::istream& in, std::string& pairs) {
  std::string line;
  if (!std::getline(in, line))
    return false;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  if (line.size() < 8)
    return false;
  const int count = std::stoi(line.substr(5, 3));
  pairs = line.substr(8);
  while (static_cast<int>(pairs.size()) < 2 * count && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    pairs += line;
  }
  return static_cast<int>(pairs.size()) >= 2 * count;
}

Glyph Decode(const std::string& pairs) {
  Glyph glyph;
  glyph.left = pairs[0] - 'R';
  glyph.right = pairs[1] - 'R';
  for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
      glyph.coordinates.insert(glyph.coordinates.end(), {-128, -128});
      continue;
    }
    glyph.coordinates.push_back(pairs[i] - 'R');
    glyph.coordinates.push_back(pairs[i + 1] - 'R');
  }
  return glyph;
}

std::string Table(const std::vector<Glyph>& glyphs, const std::string& source) {
  std::ostringstream out;
  out.imbue(std::locale::classic()); // C++ source: no grouping of digits by any locale
  out << "// Made at build time by JhfToCpp from " << source << "; do not edit.\n"
      << "#include \"vector/StrokeFontTable.h\"\n\n"
      << "namespace velkori::vec::font {\n\n"
      << "const signed char kCoordinates[] = {\n";
  std::size_t written = 0;
  for (const Glyph& glyph : glyphs)
    for (int c : glyph.coordinates)
      out << (written++ % 16 == 0 ? (written == 1 ? "  " : "\n  ") : " ") << c << ",";
  out << "\n  0};\n\nconst TableGlyph kGlyphs[kGlyphCount] = {\n";
  std::size_t offset = 0;
  for (const Glyph& glyph : glyphs) {
    out << "  {" << glyph.left << ", " << glyph.right << ", " << offset << ", "
        << glyph.coordinates.size() / 2 << "},\n";
    offset += glyph.coordinates.size();
  }
  out << "};\n\n} // namespace velkori::vec::font\n";
  return out.str();
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: JhfToCpp FONT.jhf OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::vector<Glyph> glyphs;
  std::string pairs;
  while (static_cast<int>(glyphs.size()) <= kLast - kFirst && ReadGlyphText(in, pairs))
    glyphs.push_back(Decode(pairs));
  if (static_cast<int>(glyphs.size()) != kLast - kFirst + 1) {
    std::cerr << argv[1] << ": " << glyphs.size() << " glyphs read, " << (kLast - kFirst + 1)
              << " wanted\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << Table(glyphs, argv[1]);
  return out.good() ? 0 : 1;
}
