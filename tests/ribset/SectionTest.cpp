#include "ribset/Section.h"

#include "geometry/Resample.h"
#include "ribset/RibSetError.h"
#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velkori;
using namespace velkori::ribset;

namespace {

geo::Path FilePolyline(const TProfil& p) {
  geo::Path path;
  for (int i = 0; i < p.Count; ++i)
    path.push_back({p.X[i].Value(), p.Y[i].Value()});
  return path;
}

// Largest distance (chord units) of the resampled outline, its points and
// the middles of its segments, from the file's own points joined straight.
double LargestDeviation(const Section& section, const geo::Path& file) {
  const geo::Path ring = OutlineRing(section, 1.0);
  double worst = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const geo::Point a = ring[i], b = ring[(i + 1) % ring.size()];
    worst = std::max(worst, geo::DistanceToPath(a, file, false));
    worst = std::max(worst, geo::DistanceToPath((a + b) * 0.5, file, false));
  }
  return worst;
}

} // namespace

TEST(Section, ResampledSurfacesStayWithinATenThousandthOfTheChord) {
  // Two files with different point counts and spacings: the common positions
  // differ from either file's own.
  const auto root =
      std::make_unique<TProfil>(test::MakeProfil(test::NacaOutline(test::NacaDigits("2412"), 200)));
  const auto tip =
      std::make_unique<TProfil>(test::MakeProfil(test::NacaOutline(test::NacaDigits("0009"), 37)));
  const auto [rootSection, tipSection] =
      CommonSections(SplitAtLeadingEdge(test::ProfilPoints(*root), "w"),
                     SplitAtLeadingEdge(test::ProfilPoints(*tip), "r"));
  ASSERT_EQ(rootSection.x, tipSection.x);
  EXPECT_LE(LargestDeviation(rootSection, FilePolyline(*root)), 1e-4);
  EXPECT_LE(LargestDeviation(tipSection, FilePolyline(*tip)), 1e-4);
  // From the nose of either file to the tail of either: nothing rescaled.
  const geo::Box rootBox = geo::BoundsOf(FilePolyline(*root)),
                 tipBox = geo::BoundsOf(FilePolyline(*tip));
  EXPECT_EQ(rootSection.x.front(), std::min(rootBox.minX, tipBox.minX));
  EXPECT_EQ(rootSection.x.back(), std::max(rootBox.maxX, tipBox.maxX));
}

TEST(Section, SplitsAtTheSmallestXAndFindsTheUpperSide) {
  // Lower surface listed first: the split still names the upper one by its height.
  const TProfil p = test::MakeProfil({{1, 0}, {0.5, -0.05}, {0, 0}, {0.5, 0.1}, {1, 0}});
  const Surfaces s = SplitAtLeadingEdge(test::ProfilPoints(p), "f");
  ASSERT_EQ(s.upper.size(), 3u);
  // 6-byte reals hold 0.1 to 40 bits.
  EXPECT_NEAR(s.upper[1].y, 0.1, 1e-12);
  EXPECT_NEAR(s.lower[1].y, -0.05, 1e-12);
  EXPECT_DOUBLE_EQ(s.upper.front().x, 0.0);

  // The file's own units stay: a nose off 0 and a tail beyond 1 are kept,
  // as the printed rib keeps them.
  const TProfil wide = test::MakeProfil({{2, 0}, {1, 0.2}, {-0.5, 0}, {1, -0.2}, {2, 0}});
  const Surfaces n = SplitAtLeadingEdge(test::ProfilPoints(wide), "f");
  EXPECT_DOUBLE_EQ(n.upper.front().x, -0.5);
  EXPECT_DOUBLE_EQ(n.upper.back().x, 2.0);
  EXPECT_NEAR(n.upper[1].y, 0.2, 1e-12);
}

TEST(Section, BlendAtTheEndsAndTheMiddle) {
  const TProfil root = test::MakeProfil({{1, 0}, {0.5, 0.1}, {0, 0}, {0.5, -0.1}, {1, 0}});
  const TProfil tip = test::MakeProfil({{1, 0}, {0.5, 0.2}, {0, 0}, {0.5, -0.05}, {1, 0}});
  const auto [a, b] = CommonSections(SplitAtLeadingEdge(test::ProfilPoints(root), "w"),
                                     SplitAtLeadingEdge(test::ProfilPoints(tip), "r"));
  // The blended surface, joined straight, read off at x.
  const auto at = [](const Section& s, double x, bool upper) {
    geo::Path surface;
    for (std::size_t i = 0; i < s.x.size(); ++i)
      surface.push_back({s.x[i], upper ? s.upper[i] : s.lower[i]});
    return geo::SurfaceAt(surface, x);
  };
  struct Case {
    double t, x, upper, lower;
  };
  const Case cases[] = {{0, 0.5, 0.1, -0.1},      {1, 0.5, 0.2, -0.05},
                        {0.5, 0.5, 0.15, -0.075}, {0.5, 0.25, 0.075, -0.0375},
                        {0.5, 1, 0, 0},           {0.25, 0.5, 0.125, -0.0875}};
  for (const Case& c : cases) {
    const Section blended = Blend(a, b, c.t);
    EXPECT_NEAR(at(blended, c.x, true), c.upper, 1e-11) << c.t << " " << c.x;
    EXPECT_NEAR(at(blended, c.x, false), c.lower, 1e-11) << c.t << " " << c.x;
  }
}

TEST(Section, RefusesPointsThatFormNoOutline) {
  struct Case {
    const char* name;
    TProfil profil;
    const char* message;
  };
  const Case cases[] = {
      {"two points", test::MakeProfil({{0, 0}, {1, 0}}),
       "f.dat: zu wenige Punkte für ein Profil (2)."},
      {"nose first", test::MakeProfil({{0, 0}, {0.5, 0.1}, {1, 0}}),
       "f.dat: die Nase (kleinstes x) liegt am Anfang oder Ende der Punktliste; Ober- und "
       "Unterseite fehlen."},
      {"no chord", test::MakeProfil({{0, 0}, {0, 0.1}, {0, -0.1}}),
       "f.dat: das Profil hat keine Länge in Sehnenrichtung."},
  };
  for (const Case& c : cases) {
    try {
      SplitAtLeadingEdge(test::ProfilPoints(c.profil), "f.dat");
      ADD_FAILURE() << c.name;
    } catch (const RibSetError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
  }
}
