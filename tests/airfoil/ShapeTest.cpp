// The figures of the summary line, worked out by hand on a small outline.
#include "airfoil/Shape.h"
#include "airfoil/Reader.h"

#include <gtest/gtest.h>

using namespace velkori;
using namespace velkori::airfoil;

namespace {

// Upper and lower surface at 10, 30, 60 and 80 % of the chord:
//   upper  0.04  0.07  0.05  0.03      thickness 0.07  0.11  0.06   0.035
//   lower -0.03 -0.04 -0.01 -0.005     mean      0.005 0.015 0.02   0.0125
// the trailing edge open from y = 0.002 to -0.002; straight lines between.
const char* const kWorked = "Worked\n"
                            "1 0.002\n0.8 0.03\n0.6 0.05\n0.3 0.07\n0.1 0.04\n0 0\n"
                            "0.1 -0.03\n0.3 -0.04\n0.6 -0.01\n0.8 -0.005\n1 -0.002\n";

} // namespace

TEST(AirfoilShape, FiguresOfAWorkedOutline) {
  const Shape shape = ShapeOf(ReadAirfoilText(kWorked, "w.dat"));
  EXPECT_NEAR(shape.thickness, 0.11, 1e-15);
  EXPECT_EQ(shape.thicknessAt, 0.3);
  EXPECT_NEAR(shape.camber, 0.02, 1e-15);
  EXPECT_EQ(shape.camberAt, 0.6);
  EXPECT_NEAR(shape.trailingGap, 0.004, 1e-15);
}

TEST(AirfoilShape, SummaryLineTellsFormatPointsThicknessCamberAndEdge) {
  EXPECT_EQ(SummaryLine(ReadAirfoilText(kWorked, "w.dat")),
            "Selig · 11 Punkte · Dicke 11 % bei 30 % · Wölbung 2 % bei 60 % · Endleiste offen "
            "0,4 %");
  std::string percentComma = kWorked;
  // The same outline in Lednicer order, percent, decimal commas.
  percentComma = "Worked\n6. 6.\n\n0 0\n10 4\n30 7\n60 5\n80 3\n100 0,2\n\n"
                 "0 0\n10 -3\n30 -4\n60 -1\n80 -0,5\n100 -0,2\n";
  EXPECT_EQ(SummaryLine(ReadAirfoilText(percentComma, "w.dat")),
            "Lednicer, Prozent, Dezimalkomma · 11 Punkte · Dicke 11 % bei 30 % · Wölbung 2 % bei "
            "60 % · Endleiste offen 0,4 %");
}
