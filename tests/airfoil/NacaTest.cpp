// The generated NACA sections against the figures published for them.
#include "airfoil/Naca.h"
#include "airfoil/AirfoilError.h"
#include "airfoil/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velkori;
using namespace velkori::airfoil;

namespace {

struct Peak {
  double value = 0, at = 0;
};

// The highest sample: with 20000 points a surface, samples near the peaks
// lie less than 1e-4 of the chord apart.
Peak PeakOf(const std::vector<geo::Point>& curve) {
  Peak peak{curve.front().y, curve.front().x};
  for (geo::Point p : curve)
    if (p.y > peak.value)
      peak = {p.y, p.x};
  return peak;
}

// The upper and lower point of one station lie square to the mean line on
// either side of it: their midpoint is the mean line's point and half their
// distance the half thickness.
struct Distributions {
  std::vector<geo::Point> camber, thickness;
};

Distributions DistributionsOf(const Airfoil& a) {
  Distributions d;
  const std::size_t n = a.leadingEdge;
  for (std::size_t i = 0; i <= n; ++i) {
    const geo::Point upper = a.outline[n - i], lower = a.outline[n + i];
    const geo::Point mid = (upper + lower) * 0.5;
    d.camber.push_back(mid);
    d.thickness.push_back({mid.x, geo::Distance(upper, lower)});
  }
  return d;
}

double ValueAt(const std::vector<geo::Point>& curve, double x) {
  for (std::size_t i = 1; i < curve.size(); ++i)
    if (curve[i].x >= x) {
      const geo::Point a = curve[i - 1], b = curve[i];
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  return curve.back().y;
}

} // namespace

TEST(Naca, SectionsMatchTheirPublishedFigures) {
  // Thickness: 0012 is 12 % thick at 30 % chord (the series' design point).
  // The closed-edge polynomial peaks a little ahead of it, at 29.95 % (its
  // derivative's root), with 12.001 % of the 12 %; both within 1e-4.
  // Camber: four digits put it at the second digit's tenth exactly; the
  // 5-digit mean lines 230 and 231 (r = 0.2025, k1 = 15.957 and r = 0.2170,
  // k1 = 15.793, k2/k1 = 0.00677) peak at 1.8386 % at 14.989 % and at
  // 2.0787 % at 15.000 % of the chord.
  const struct {
    const char* digits;
    double thickness, camber, camberAt;
  } cases[] = {
      {"0012", 0.12, 0, 0},
      {"2412", 0.12, 0.02, 0.40},
      {"4415", 0.15, 0.04, 0.40},
      {"23012", 0.12, 0.018386, 0.14989},
      {"23112", 0.12, 0.020787, 0.15000},
  };
  constexpr double kChord = 1e-4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    const Distributions d = DistributionsOf(NacaAirfoil(c.digits, "x", 20000));
    const Peak thick = PeakOf(d.thickness);
    EXPECT_NEAR(thick.value, c.thickness, kChord);
    EXPECT_NEAR(thick.at, 0.29953, kChord);
    EXPECT_NEAR(ValueAt(d.thickness, 0.30), c.thickness, kChord);
    if (c.camber == 0) {
      for (geo::Point p : d.camber)
        EXPECT_EQ(p.y, 0);
      continue;
    }
    const Peak camber = PeakOf(d.camber);
    EXPECT_NEAR(camber.value, c.camber, kChord);
    EXPECT_NEAR(camber.at, c.camberAt, kChord);
  }
}

TEST(Naca, OutlineIsCosineSpacedAndClosedAtTheTrailingEdge) {
  for (const char* digits : {"2412", "23012", "25112"}) {
    SCOPED_TRACE(digits);
    const Airfoil a = NacaAirfoil(digits, "x");
    EXPECT_EQ(a.name, std::string("NACA ") + digits);
    EXPECT_EQ(a.order, Order::Generated);
    ASSERT_EQ(a.outline.size(), 2u * kNacaPointsPerSurface + 1);
    EXPECT_GE(kNacaPointsPerSurface, 100);
    EXPECT_EQ(a.leadingEdge, static_cast<std::size_t>(kNacaPointsPerSurface));
    EXPECT_EQ(a.outline.front().x, 1);
    EXPECT_EQ(a.outline.front().y, 0);
    EXPECT_EQ(a.outline.back().x, 1);
    EXPECT_EQ(a.outline.back().y, 0);
    EXPECT_EQ(a.outline[a.leadingEdge].x, 0);
    EXPECT_EQ(a.outline[a.leadingEdge].y, 0);
    EXPECT_TRUE(a.warnings.empty());
    // The mean line's x at station i: (1 - cos(πi/n)) / 2.
    const Distributions d = DistributionsOf(a);
    for (int i : {1, 7, 60, 119})
      EXPECT_NEAR(d.camber[static_cast<std::size_t>(i)].x,
                  (1 - std::cos(std::numbers::pi * i / kNacaPointsPerSurface)) / 2, 1e-15)
          << i;
  }
}

TEST(Naca, NamesAreFoundWithOrWithoutABlankAndOthersRefused) {
  const struct {
    const char* name;
    std::optional<std::string> digits;
  } names[] = {
      {"NACA 2412", "2412"},         {"NACA23012", "23012"},     {"naca 0012", "0012"},
      {" NACA  4415 ", "4415"},      {"NACA 241", std::nullopt}, {"NACA 2412.dat", std::nullopt},
      {"NACA 241234", std::nullopt}, {"MH 32", std::nullopt},    {"NACA", std::nullopt}};
  for (const auto& n : names)
    EXPECT_EQ(NacaDigitsOf(n.name), n.digits) << n.name;
  for (const char* digits : {"26012", "21112", "33012", "0400", "2012", "0000"})
    EXPECT_THROW(NacaAirfoil(digits, "x"), AirfoilError) << digits;
}

TEST(Naca, SummaryLine) {
  EXPECT_EQ(SummaryLine(NacaAirfoil("0012", "x")),
            "NACA-Gleichungen · 241 Punkte · Dicke 12 % bei 30 % · ohne Wölbung · Endleiste "
            "geschlossen");
}
