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
  const std::string path =
      dir.Write("satz.vrs", "[Rippensatz]\r\nWurzelprofil=ROOT.KOO\r\nRandprofil=TIP.DAT\r\n"
                            "Wurzeltiefe=200\r\nRandtiefe=100\r\nSpannweite=400\r\nRippen=3\r\n");
  const RibSet set = LoadRibSet(path);
  ASSERT_EQ(set.ribs.size(), 3u);
  // Thickness of a symmetric NACA section: 12 %, 9 % and 6 % of the chord.
  const double thickness[] = {0.12, 0.09, 0.06};
  const double chord[] = {200, 150, 100};
  for (int i = 0; i < 3; ++i) {
    const geo::Box box = geo::BoundsOf(set.ribs[i].outline);
    EXPECT_NEAR(box.Width(), chord[i], 1e-9);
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
  dir.Write("BAD.DAT", "Name\r\n0.5 0\r\n");
  const std::string bad =
      dir.Write("bad.vrs", "[Rippensatz]\nWurzelprofil=BAD.DAT\nWurzeltiefe=200\nRandtiefe=100\n"
                           "Spannweite=400\nRippen=3\n");
  EXPECT_THROW_MSG(LoadRibSet(bad), RibSetError,
                   bad + ": [Rippensatz] Wurzelprofil „BAD.DAT“: zu wenige Punkte (1), erwartet "
                         "werden mindestens 10");
}
