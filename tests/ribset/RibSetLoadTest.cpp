/*
 * These tests check that LoadRibSet reads a rib-set file from a temporary directory and finds the
 * root and tip profiles named in its [Rippensatz] section beside that file. It then blends the two
 * profiles over the requested number of ribs. Profiles are written as coordinate files built from
 * NACA outlines, or named as NACA sections with no file, in which case they are generated.
 * Failures surface as RibSetError, with a message naming the set path, section, key and profile.
 */
#include "ribset/RibSet.h"

#include "ribset/RibSetError.h"
#include "support/ExpectThrowMsg.h"
#include "support/Naca.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace velkori;
using namespace velkori::ribset;

TEST(RibSetLoad, ReadsProfilesBesideTheFileAndBlendsRootToTip) {
  test::TempDir dir;
  dir.Write("ROOT.KOO", test::CoordinateFileText(
                            "Wurzel, 12 %", test::NacaOutline(test::NacaDigits("0012"), 61), true));
  dir.Write("TIP.DAT", test::CoordinateFileText(
                           "Rand", test::NacaOutline(test::NacaDigits("0006"), 41), false));
  // CRLF line endings here and LF in the next test: both forms are parsed.
  const std::string path =
      dir.Write("satz.vrs", "[Rippensatz]\r\nWurzelprofil=ROOT.KOO\r\nRandprofil=TIP.DAT\r\n"
                            "Wurzeltiefe=200\r\nRandtiefe=100\r\nSpannweite=400\r\nRippen=3\r\n");
  const RibSet set = LoadRibSet(path);
  ASSERT_EQ(set.ribs.size(), 3u);
  // Thickness of a symmetric NACA section: 12 %, 9 % and 6 % of the chord.
  const double thickness[] = {0.12, 0.09, 0.06};
  // With three ribs, t is 0, ½ and 1. The chord runs linearly 200 → 150 → 100, so the middle rib's
  // thickness is the blend of 12 % and 6 %, which is 9 %.
  const double chord[] = {200, 150, 100};
  for (int i = 0; i < 3; ++i) {
    const geo::Box box = geo::BoundsOf(set.ribs[i].outline);
    EXPECT_NEAR(box.Width(), chord[i], 1e-9);
    // The 0.2 % of chord tolerance allows for sampling the outline with 61 or 41 points.
    EXPECT_NEAR(box.Height(), thickness[i] * chord[i], 0.002 * chord[i]) << i;
  }
}

TEST(RibSetLoad, AProfileThatCannotBeReadIsNamedWithItsOwnError) {
  test::TempDir dir;
  const std::string path =
      dir.Write("satz.vrs", "[Rippensatz]\nWurzelprofil=FEHLT.DAT\nWurzeltiefe=200\nRandtiefe=100\n"
                            "Spannweite=400\nRippen=3\n");
  EXPECT_THROW_MSG(LoadRibSet(path), RibSetError,
                   path + ": [Rippensatz] Wurzelprofil „FEHLT.DAT“: Datei nicht gefunden");
  // After its name line, this file holds a single point, short of the 10 the loader demands.
  dir.Write("BAD.DAT", "Name\r\n0.5 0\r\n");
  const std::string bad =
      dir.Write("bad.vrs", "[Rippensatz]\nWurzelprofil=BAD.DAT\nWurzeltiefe=200\nRandtiefe=100\n"
                           "Spannweite=400\nRippen=3\n");
  EXPECT_THROW_MSG(LoadRibSet(bad), RibSetError,
                   bad + ": [Rippensatz] Wurzelprofil „BAD.DAT“: zu wenige Punkte (1), erwartet "
                         "werden mindestens 10");
}

TEST(RibSetLoad, ANacaNameWithoutAFileIsGeneratedAndAFileOfThatNameWins) {
  test::TempDir dir;
  const std::string path =
      dir.Write("satz.vrs", "[Rippensatz]\r\nWurzelprofil=NACA 0012\r\nRandprofil=NACA0006\r\n"
                            "Wurzeltiefe=200\r\nRandtiefe=100\r\nSpannweite=400\r\nRippen=2\r\n");
  const RibSet generated = LoadRibSet(path);
  ASSERT_EQ(generated.ribs.size(), 2u);
  // Symmetric sections 12 % and 6 % thick; the closed-edge thickness
  // polynomial peaks at 1.00012 times the nominal thickness, which 120
  // points a surface sample to within a micrometre.
  EXPECT_NEAR(geo::BoundsOf(generated.ribs[0].outline).Height(), 0.12 * 200 * 1.00012, 1e-3);
  EXPECT_NEAR(geo::BoundsOf(generated.ribs[1].outline).Height(), 0.06 * 100 * 1.00012, 1e-3);
  EXPECT_TRUE(generated.profileWarnings.empty());

  // A file named like the section lies beside the set: it is read instead.
  dir.Write("NACA0006", test::CoordinateFileText(
                            "Rand", test::NacaOutline(test::NacaDigits("0009"), 41), false));
  // The tip is named NACA0006, so the file of exactly that name supplies a 9 % section instead of
  // the generated 6 % one.
  EXPECT_NEAR(geo::BoundsOf(LoadRibSet(path).ribs[1].outline).Height(), 0.09 * 100, 0.002 * 100);
}
