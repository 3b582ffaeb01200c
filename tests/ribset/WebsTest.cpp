#include "ribset/Webs.h"

#include "ribset/Rib.h"
#include "ribset/RibSetError.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"

#include <gtest/gtest.h>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// Flat on both sides from 10 % to 90 % of the chord, 5 % of it above and
// below the chord line: at 200 mm the spars sit in flats at y = ±10.
const TProfil kFlat = test::MakeProfil(
    {{1, 0}, {0.9, 0.05}, {0.1, 0.05}, {0, 0}, {0.1, -0.05}, {0.9, -0.05}, {1, 0}});

// Four ribs 100 mm apart; the top spar 4 mm high at the root, 1 mm at the
// tip, the bottom one 2 mm everywhere.
const std::string kSet = "[Rippensatz]\nWurzelprofil=a.dat\nWurzeltiefe=200\nRandtiefe=200\n"
                         "Spannweite=300\nRippen=4\n"
                         "[Holm1]\nBreite=6\nTiefeWurzel=4\nTiefeRand=1\nAbstandWurzel=60\n"
                         "[Holm2]\nSeite=unten\nBreite=6\nTiefe=2\nAbstandWurzel=60\n"
                         "[Steg1]\nHolme=1 2\nVon=100\n"
                         "[Steg2]\nHolme=1 2\nSeite=hinten\nDicke=2\n";

std::vector<Rib> Build(const RibSetDesign& design) {
  const Surfaces s = SplitAtLeadingEdge(test::ProfilPoints(kFlat), "a.dat");
  const auto [root, tip] = CommonSections(s, s);
  return BuildRibs(design, root, tip, "w.vrs");
}

} // namespace

TEST(Webs, EachBayAsLongAsTheBayLessTheRibAndAsHighAsTheClearHeightAtEachEnd) {
  const RibSetDesign design = ParseRibSet(kSet, "w.vrs");
  ASSERT_EQ(design.webs.size(), 2u);
  const std::vector<WebPart> parts = WebParts(design, Build(design), "w.vrs");
  // Clear height: from the top notch's floor (10 − depth) down to the
  // bottom one's (−10 + 2): 18 − depth, the top spar's depth 4, 3, 2, 1.
  struct Expected {
    int web, inner;
    double innerHeight, outerHeight;
    const char* label;
  };
  const Expected expected[] = {
      {1, 2, 15, 16, "Steg 2–3"}, {1, 3, 16, 17, "Steg 3–4"}, // from station 100 on
      {2, 1, 14, 15, "Steg 1–2"}, {2, 2, 15, 16, "Steg 2–3"}, {2, 3, 16, 17, "Steg 3–4"},
  };
  ASSERT_EQ(parts.size(), std::size(expected));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(expected[i].label);
    EXPECT_EQ(parts[i].web, expected[i].web);
    EXPECT_EQ(parts[i].inner, expected[i].inner);
    EXPECT_NEAR(parts[i].length, 98, 1e-12) << "100 mm less the 2 mm rib";
    EXPECT_NEAR(parts[i].innerHeight, expected[i].innerHeight, 1e-6);
    EXPECT_NEAR(parts[i].outerHeight, expected[i].outerHeight, 1e-6);
    EXPECT_EQ(parts[i].label, expected[i].label);
    // The part itself: a trapezoid of that length and those heights.
    EXPECT_NEAR(geo::Area(parts[i].shape),
                98 * (expected[i].innerHeight + expected[i].outerHeight) / 2, 1e-6);
  }
}

TEST(Webs, ReadWrittenBackAndRefusedNamingTheWeb) {
  const RibSetDesign design = ParseRibSet(kSet, "w.vrs");
  const std::string text = RibSetText(design);
  EXPECT_NE(text.find("[Steg2]\r\nHolme=1 2\r\nSeite=hinten\r\nDicke=2\r\n"), std::string::npos)
      << text;
  const RibSetDesign back = ParseRibSet(text, "w.vrs");
  ASSERT_EQ(back.webs.size(), 2u);
  EXPECT_EQ(back.webs[0].from, 100);
  EXPECT_FALSE(back.webs[0].to.has_value());
  EXPECT_EQ(back.webs[0].thickness, 1.5);
  EXPECT_FALSE(back.webs[1].front);

  const auto replaced = [](std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"bottom spar first", replaced(kSet, "Holme=1 2\nVon", "Holme=2 1\nVon"),
       "w.vrs: [Steg1] Holme nennt zuerst einen oberen, dann einen unteren Holm."},
      {"no such spar", replaced(kSet, "Holme=1 2\nVon", "Holme=1 3\nVon"),
       "w.vrs: [Steg1] Holme: Holm 3 gibt es nicht."},
      {"one spar", replaced(kSet, "Holme=1 2\nVon", "Holme=1\nVon"),
       "w.vrs: [Steg1] Holme nennt nicht zwei Holme (oben, unten)."},
      {"side neither", replaced(kSet, "Seite=hinten", "Seite=mitte"),
       "w.vrs: [Steg2] Seite: „mitte“ ist weder „vorn“ noch „hinten“."},
      {"beyond the tip", replaced(kSet, "Von=100", "Von=400"),
       "w.vrs: [Steg1] Von muss zwischen 0 und 300 liegen (steht: 400)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseRibSet(c.text, "w.vrs"), RibSetError, c.message);
  }
}
