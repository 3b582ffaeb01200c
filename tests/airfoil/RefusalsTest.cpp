// Files that cannot be read right are refused with a reason that names the
// file and the line; files read all the same are warned about.
#include "AirfoilFiles.h"
#include "airfoil/AirfoilError.h"
#include "airfoil/Reader.h"

#include <gtest/gtest.h>

using namespace velkori;
using namespace velkori::airfoil;

namespace {

// Writes points from index from up to but not including to, one row each, x and y to six decimals
// separated by a blank. This lets cases splice foreign lines between ranges of the 21 points.
std::string Rows(const test::Points& points, std::size_t from, std::size_t to) {
  std::string text;
  char buffer[64];
  for (std::size_t i = from; i < to; ++i) {
    std::snprintf(buffer, sizeof buffer, "%.6f %.6f\n", points[i].first, points[i].second);
    text += buffer;
  }
  return text;
}

// Returns the reader's message, or "(read)" when the text is accepted. A case that should fail
// then shows as a mismatching string rather than a missing exception. Other exception types leave
// the test.
std::string Refusal(const std::string& text, const std::string& fileName = "f.dat") {
  try {
    ReadAirfoilText(text, fileName);
  } catch (const AirfoilError& error) {
    return error.what();
  }
  return "(read)";
}

// NACA 2412 in 21 points: line 1 is the name, the points lines 2 to 22.
const test::Points kPoints = test::SeligPoints("2412", 21);
// All 21 rows without a name line. Cases prepend "N\n" themselves, or append a second copy.
const std::string kAll = Rows(kPoints, 0, kPoints.size());

} // namespace

TEST(AirfoilRefusals, NameTheFileTheLineAndTheReason) {
  test::Points crossed = kPoints;
  // The upper surface's points from 25 % to 65 % pulled below the lower one:
  // shapely finds the surfaces crossing at 26.25 % and 60.5 % of the chord.
  for (std::size_t i = 0; i < crossed.size() / 2; ++i)
    if (crossed[i].first > 0.25 && crossed[i].first < 0.65)
      crossed[i].second = -0.2;
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"a third column", "N\n" + Rows(kPoints, 0, 15) + "0.5 0.1 0.3\n" + Rows(kPoints, 15, 21),
       "f.dat: 3 Zahlen in Zeile 17, erwartet werden 2"},
      {"a lone number among the points", "N\n" + Rows(kPoints, 0, 4) + "7\n" + Rows(kPoints, 4, 21),
       "f.dat: 1 Zahl in Zeile 6, erwartet werden 2"},
      {"three columns throughout", "N\n0 0 1\n1 0 1\n",
       "f.dat: 3 Zahlen in Zeile 2, erwartet werden 2"},
      {"text among the points",
       "N\n" + Rows(kPoints, 0, 10) + "Unterseite\n" + Rows(kPoints, 10, 21),
       "f.dat: Zeile 12 „Unterseite“ steht zwischen den Punkten und ist kein Zahlenpaar"},
      {"no points at all", "Nur Text\nund noch mehr\n",
       "f.dat: keine Zeile mit zwei Zahlen (x y) gefunden"},
      {"too few points", "N\n1 0\n0.5 0.05\n0 0\n0.5 -0.05\n1 0\n",
       "f.dat: zu wenige Punkte (5), erwartet werden mindestens 10"},
      {"too few once repeats are dropped",
       "N\n1 0\n0.7 0.04\n0.5 0.05\n0.5 0.05\n0.5 0.05\n0 0\n0.5 -0.05\n0.5 -0.05\n0.7 -0.03\n1 "
       "0\n",
       "f.dat: zu wenige verschiedene Punkte (7), erwartet werden mindestens 10"},
      {"an extent in millimetres",
       "N\n" +
           [] {
             // Scaling by 254 makes x run from 0 to 254, which fits neither the chord nor the
             // percent range the message names.
             test::Points mm;
             for (auto [x, y] : kPoints)
               mm.emplace_back(x * 254, y * 254);
             return Rows(mm, 0, mm.size());
           }(),
       "f.dat: x reicht von 0 bis 254; erwartet wird etwa 0 bis 1 (Sehnenlängen) oder 0 bis 100 "
       "(Prozent)"},
      {"an extent of half a chord",
       "N\n" +
           [] {
             // Halving x and shifting it by 0.25 keeps the shape but spans only 0.25 to 0.75, so
             // the extent is read as neither unit.
             test::Points half;
             for (auto [x, y] : kPoints)
               half.emplace_back(x / 2 + 0.25, y / 2);
             return Rows(half, 0, half.size());
           }(),
       "f.dat: x reicht von 0,25 bis 0,75; erwartet wird etwa 0 bis 1 (Sehnenlängen) oder 0 bis "
       "100 (Prozent)"},
      {"a point typed a million chords high",
       "N\n1 0\n0.9 0.01\n0.8 0.02\n0.6 0.04\n0.3 1e6\n0.1 0.03\n0 0\n0.1 -0.02\n0.3 -0.03\n"
       "0.6 -0.02\n0.9 -0.01\n1 0\n",
       "f.dat: y reicht von -0,03 bis 1000000; ein Profil reicht höchstens eine halbe Sehne über "
       "oder unter die Sehne"},
      {"two tables one after the other", "N\n" + kAll + kAll,
       "f.dat: zwei Tabellen in einer Datei (x läuft mehr als zweimal von einem Ende zum "
       "anderen)"},
      {"two tables, each with a name", "N\n" + kAll + "Zweites Profil\n" + kAll,
       "f.dat: zwei Tabellen in einer Datei (die zweite ab Zeile 23)"},
      {"mixed separators", "N\n" + Rows(kPoints, 0, 5) + "0,5 0,05\n" + Rows(kPoints, 5, 21),
       "f.dat: Dezimalpunkt und Dezimalkomma gemischt in Zeile 7; erwartet wird eines von beiden"},
      {"mixed separators in one line", "N\n0,5 0.05\n" + kAll,
       "f.dat: Dezimalpunkt und Dezimalkomma gemischt in Zeile 2; erwartet wird eines von beiden"},
      {"Lednicer counts that do not match", "N\n11. 11.\n" + Rows(kPoints, 0, 21),
       "f.dat: Zeile 2 nennt 11 und 11 Punkte, es folgen aber 21"},
      {"the nose at the end of the list (the lower surface runs back to it)",
       "N\n1 0\n0.8 0.03\n0.5 0.06\n0.2 0.05\n0 0\n0.2 -0.03\n0.5 -0.04\n0.8 -0.02\n0.5 -0.01\n"
       "0.2 -0.005\n-0.1 0\n",
       "f.dat: die Nase (der Punkt am weitesten von der Endleiste) ist der erste oder der letzte "
       "Punkt; Ober- und Unterseite fehlen"},
      {"crossing surfaces", "N\n" + Rows(crossed, 0, crossed.size()),
       "f.dat: der Umriss kreuzt sich selbst bei x = 26,3 % der Sehne"},
  };
  // Each message must match in full, file name and line number included. A case the reader accepts
  // compares "(read)" and fails under its case name. The Lednicer counts name 11 + 11 = 22 rows,
  // but 21 follow.
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(c.text), c.message) << c.name;
}

TEST(AirfoilRefusals, SurfacesMayTouchAtTheTrailingEdgeAndCrossInItsLastTwoPercent) {
  // The upper surface's last point before the edge lies a hair below the
  // lower one's at 99 %: a thin edge written with few digits.
  const std::string text = "N\n1 0\n0.99 -0.0002\n0.8 0.03\n0.5 0.06\n0.2 0.06\n0.05 0.03\n0 0\n"
                           "0.05 -0.02\n0.2 -0.03\n0.5 -0.02\n0.8 -0.005\n0.99 0.0001\n1 0\n";
  // The upper surface at 99 % lies below the lower one (-0.0002 against 0.0001). This is a
  // crossing within the last two percent, which must be read without a refusal.
  EXPECT_NO_THROW(ReadAirfoilText(text, "f.dat"));
}

TEST(AirfoilWarnings, AreGivenInGermanAndTheSectionReadAllTheSame) {
  // Returns only the warnings; a refusal would throw out of the test.
  const auto warnings = [](const std::string& text) {
    return ReadAirfoilText(text, "f.dat").warnings;
  };
  test::Points open = kPoints;
  open.front().second += 0.004; // 0.8 % between the edge's two points
  open.back().second -= 0.004;
  EXPECT_EQ(warnings("N\n" + Rows(open, 0, open.size())),
            std::vector<std::string>{"Endleiste offen 0,8 % der Sehne; die Rippe schließt sie mit "
                                     "einer Geraden"});
  test::Points thin = kPoints;
  thin.front().second += 0.002; // 0.4 %: below the warning
  thin.back().second -= 0.002;
  EXPECT_EQ(warnings("N\n" + Rows(thin, 0, thin.size())), std::vector<std::string>{});
  // Point 4 is written three times (rows 0–5, 4–5 and 4–21) and point 20 twice. That is 3 extra of
  // 24 rows, all reported in one warning.
  EXPECT_EQ(warnings("N\n" + Rows(kPoints, 0, 5) + Rows(kPoints, 4, 5) + Rows(kPoints, 4, 21) +
                     Rows(kPoints, 20, 21)),
            std::vector<std::string>{"3 doppelte Punkte weggelassen"});
  // A 0.4° turn gives no warning while 0.6° does, so the threshold lies between them.
  EXPECT_EQ(warnings("N\n" + Rows(test::Tilted(kPoints, 0.4, 0, 0), 0, 21)),
            std::vector<std::string>{});
  EXPECT_EQ(warnings("N\n" + Rows(test::Tilted(kPoints, 0.6, 0, 0), 0, 21)),
            std::vector<std::string>{"Sehne um 0,6° gedreht"});
  test::Points shorter;
  for (auto [x, y] : kPoints)
    shorter.emplace_back(x * 0.97, y * 0.97);
  // Shrunk to 0.97, the section is stretched back by 1/0.97 ≈ 1.0309, reported as 3,1 %. Grown by
  // 1.004, it is rescaled by 0.4 % with no warning.
  EXPECT_EQ(warnings("N\n" + Rows(shorter, 0, 21)),
            std::vector<std::string>{"Sehne um 3,1 % verlängert"});
  test::Points longer;
  for (auto [x, y] : kPoints)
    longer.emplace_back(x * 1.004, y * 1.004);
  EXPECT_EQ(warnings("N\n" + Rows(longer, 0, 21)), std::vector<std::string>{});
}
