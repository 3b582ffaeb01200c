// The same outline written in every variant real files come in reads back
// as the same section, point for point.
#include "AirfoilFiles.h"
#include "airfoil/Reader.h"

#include <gtest/gtest.h>

using namespace velkori;
using namespace velkori::airfoil;
using test::FileStyle;

namespace {

// One row of the table: the file name handed to the reader, the style the outline is written in,
// and what the reader must report back, namely the order it recognized and whether it saw percent
// and decimal commas.
struct Variant {
  const char* name;
  std::string fileName;
  FileStyle style;
  Order order;
  bool percent, comma;
};

// Each row changes only the fields its name lists. The rows with an empty style are written the
// same way as the reference section in the first test; only their file name differs.
std::vector<Variant> Variants() {
  // Starts from a default FileStyle and lets the given lambda change just the fields that variant
  // needs, so each row reads as its differences from the default.
  const auto style = [](auto change) {
    FileStyle s;
    change(s);
    return s;
  };
  return {
      {"Selig with a name line", "p.dat", {}, Order::Selig, false, false},
      {"lower surface first", "p.dat", style([](FileStyle& s) { s.reversed = true; }),
       Order::SeligReversed, false, false},
      {"Lednicer with blank lines", "p.dat", style([](FileStyle& s) { s.lednicer = true; }),
       Order::Lednicer, false, false},
      {"no name line", "p.dat", style([](FileStyle& s) { s.nameLine = false; }), Order::Selig,
       false, false},
      {"description, comments, remark, tabs, CR LF, BOM, Ctrl-Z", "p.dat", style([](FileStyle& s) {
         s.before = "\xEF\xBB\xBF";
         s.lineEnd = "\r\n";
         s.separator = " \t  ";
         s.afterHeader = "Re 100000, aus einer Sammlung\r\n# x y\r\n\r\n";
         // The remark lines and the line of three numbers after them must neither become points
         // nor cause a refusal: the row expects the reference's outline and the reference's
         // warnings.
         s.after = "\r\nQuelle: eigene Messung, 1998\r\n2001\r\nEntworfen fuer Segler\r\n\x1A"
                   "0.5 0.5 0.5\r\n";
       }),
       Order::Selig, false, false},
      {"CR line ends and a comment among the points", "p.dat", style([](FileStyle& s) {
         s.lineEnd = "\r";
         // With "\r" alone as the line end, the reader must split rows on a bare CR. The comment
         // line then sits between the name and the first point.
         s.afterHeader = "# Oberseite\r";
       }),
       Order::Selig, false, false},
      {"percent in a .dat file", "p.dat", style([](FileStyle& s) { s.percent = true; }),
       Order::Selig, true, false},
      {"chord units in a .koo file", "p.koo", {}, Order::Selig, false, false},
      {"decimal commas", "p.dat", style([](FileStyle& s) { s.comma = true; }), Order::Selig, false,
       true},
      {"Lednicer in percent with decimal commas", "p.koo", style([](FileStyle& s) {
         s.lednicer = true;
         s.percent = true;
         s.comma = true;
       }),
       Order::Lednicer, true, true},
  };
}

// Checks the point count, the leading-edge index and each coordinate. A tolerance of 0 makes
// EXPECT_NEAR demand equal values, which every variant except percent gets.
void ExpectSameOutline(const Airfoil& read, const Airfoil& original, double tolerance) {
  ASSERT_EQ(read.outline.size(), original.outline.size());
  EXPECT_EQ(read.leadingEdge, original.leadingEdge);
  for (std::size_t i = 0; i < read.outline.size(); ++i) {
    EXPECT_NEAR(read.outline[i].x, original.outline[i].x, tolerance) << "point " << i;
    EXPECT_NEAR(read.outline[i].y, original.outline[i].y, tolerance) << "point " << i;
  }
}

// Sections on their chord line already and sections that are not.
struct Source {
  const char* name;
  test::Points points;
};

std::vector<Source> Sources() {
  return {{"NACA 2412, 61 points", test::SeligPoints("2412", 61)},
          {"NACA 0009 tilted 1.56° and shifted",
           test::Tilted(test::SeligPoints("0009", 41), 1.56, 0.01, -0.02)},
          {"NACA 4415, 301 points", test::SeligPoints("4415", 301)}};
}

} // namespace

TEST(AirfoilFormats, EveryVariantGivesTheSameSection) {
  for (const Source& source : Sources()) {
    // The reference is the same points in the default style, read as a .dat file. Each variant is
    // compared with this read result rather than with the generated points, so whatever the reader
    // does to every file is applied on both sides.
    const Airfoil original =
        ReadAirfoilText(test::FileText("Profil X", source.points, {}), "orig.dat");
    for (const Variant& v : Variants()) {
      SCOPED_TRACE(std::string(source.name) + ": " + v.name);
      const Airfoil read =
          ReadAirfoilText(test::FileText("Profil X", source.points, v.style), v.fileName);
      // Percent has two more digits before the point: the same digits, divided.
      ExpectSameOutline(read, original, v.style.percent ? 1e-12 : 0);
      EXPECT_EQ(read.order, v.order);
      EXPECT_EQ(read.percent, v.percent);
      EXPECT_EQ(read.decimalComma, v.comma);
      // Without a name line, both the p.dat and the p.koo rows expect "p": the file name without
      // its extension.
      EXPECT_EQ(read.name, v.style.nameLine ? "Profil X" : "p");
      // The warnings must equal the reference's, so a variant may neither add a warning nor lose
      // one, such as the tilted source's turn warning.
      EXPECT_EQ(read.warnings, original.warnings);
    }
  }
}

TEST(AirfoilFormats, SectionsLieOnTheirChordLine) {
  for (const Source& source : Sources()) {
    SCOPED_TRACE(source.name);
    const Airfoil read = ReadAirfoilText(test::FileText("X", source.points, {}), "x.dat");
    // Exact equality with 0 requires the reader to place the nose at the origin itself, not merely
    // near it.
    const geo::Point nose = read.outline[read.leadingEdge];
    EXPECT_EQ(nose.x, 0);
    EXPECT_EQ(nose.y, 0);
    // The trailing edge is the midpoint of the first and last points, so an open edge still has
    // one point. That point must land at (1, 0) within 1e-15, even for the tilted and shifted
    // source.
    const geo::Point tail = (read.outline.front() + read.outline.back()) * 0.5;
    EXPECT_NEAR(tail.x, 1, 1e-15);
    EXPECT_NEAR(tail.y, 0, 1e-15);
  }
}

TEST(AirfoilFormats, ATiltedFileIsTurnedBackToItsChordLine) {
  // NACA 0009 turned by 1.56° nose up (the tail goes down): read back it is
  // the untilted section again, to the digits the file was written with.
  const test::Points plain = test::SeligPoints("0009", 41);
  const Airfoil straight = ReadAirfoilText(test::FileText("X", plain, {}), "x.dat");
  const Airfoil tilted =
      ReadAirfoilText(test::FileText("X", test::Tilted(plain, -1.56, 0.02, 0.03), {}), "t.dat");
  // The reader reports the turn that undoes the tilt: +1.56 for a file written at -1.56.
  EXPECT_NEAR(tilted.turnedDegrees, 1.56, 1e-4);
  // Turning and shifting do not change the chord's length, so the reader's scale factor must stay
  // at 1. The 1e-5 allows for the six decimals the file is written with.
  EXPECT_NEAR(tilted.scaled, 1, 1e-5);
  ExpectSameOutline(tilted, straight, 2e-6);
  // The angle appears rounded to two decimals and written with a decimal comma.
  EXPECT_EQ(tilted.warnings, std::vector<std::string>{"Sehne um 1,56° gedreht"});
}

TEST(AirfoilFormats, ADensifiedFileRunsAlongTheSameOutline) {
  // 61 points with four more on every piece: 301 points, more than the
  // single-rib window's reader holds, all on the original's straight pieces.
  const test::Points points = test::SeligPoints("2412", 61);
  const Airfoil original = ReadAirfoilText(test::FileText("X", points, {}), "x.dat");
  const Airfoil dense =
      ReadAirfoilText(test::FileText("X", test::Densified(points, 4), {}), "d.dat");
  // 61 points make 60 pieces; 4 more on each adds 240, giving 301.
  ASSERT_EQ(dense.outline.size(), 301u);
  double worst = 0;
  // The worst distance of any dense point from the original outline, taken as a path.
  for (geo::Point p : dense.outline)
    worst = std::max(worst, geo::DistanceToPath(p, original.outline, false));
  EXPECT_LT(worst, 2e-6); // the six decimals written
  // With 4 points inserted per piece, every fifth dense point is an original one: index 5·i for i
  // from 0 to 60, ending at 300, the last point.
  for (std::size_t i = 0; i < original.outline.size(); ++i)
    EXPECT_NEAR(geo::Distance(dense.outline[5 * i], original.outline[i]), 0, 2e-6) << i;
}
