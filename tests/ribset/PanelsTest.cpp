/*
 * Tests wings of several panels: [Rippensatz] is the first panel and each [FeldN] adds one more.
 * It checks every built rib's station, chord, leading-edge offset, break angle and height, and
 * where each spar sits and how deep it is at each rib. It also checks washout along the span,
 * round trips of the text and error messages, and top-view webs that follow their spars through
 * the breaks. A diamond profile keeps rib height at 0.2 × chord, so any stretch shows as a plain
 * factor.
 */
#include "ribset/Panels.h"

#include "ribset/Rib.h"
#include "ribset/RibSetError.h"
#include "ribset/TopView.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/ProfilPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// Symmetric diamond, 10 % thick each side at half chord: a rib's height is
// a fifth of its chord, so a stretch shows as a plain factor.
const TProfil kDiamond = test::MakeProfil({{1, 0}, {0.5, 0.1}, {0, 0}, {0.5, -0.1}, {1, 0}});

// Three panels: 400 mm tapering 200 → 180, 300 mm to 150 with 4° at the
// break, 200 mm to 100 with 8° and the break rib kept square.
const std::string kWing = "[Rippensatz]\n"
                          "Wurzelprofil=a.dat\nWurzeltiefe=200\nRandtiefe=180\n"
                          "Spannweite=400\nRippen=3\nPfeilung=10\n"
                          "[Feld2]\nSpannweite=300\nRandtiefe=150\nPfeilung=15\n"
                          "VForm=4\nRippen=4\n"
                          "[Feld3]\nSpannweite=200\nRandtiefe=100\nPfeilung=20\nVForm=8\n"
                          "Stationen=0 50 200\nKnickrippe=senkrecht\n"
                          "[Holm1]\nBreite=5\nTiefeWurzel=6\nTiefeRand=3\n"
                          "Abstaende=50 42 35 20\n"
                          "[Holm2]\nSeite=unten\nBreite=4\nTiefe=2\n"
                          "AbstandWurzel=50\nAbstandRand=30\n";

// Root and tip share one diamond section. design.panels holds only the added panels (2 for this
// three-panel wing), so panels.size() + 1 counts all panels.
std::vector<Rib> Build(const RibSetDesign& design) {
  const Surfaces s = SplitAtLeadingEdge(test::ProfilPoints(kDiamond), "a.dat");
  const auto [root, tip] = CommonSections(s, s);
  return BuildRibs(design, PanelSections(design.panels.size() + 1, {root, tip}), "w.vrs");
}

} // namespace

// Stations: 3 ribs over 400 give 0, 200, 400; 4 ribs over the next 300 share 400 and add 500, 600,
// 700; Stationen adds 750 and 900, so 8 ribs over a 900 mm span.
TEST(Panels, EveryRibsStationChordLeadingEdgeAndBreakThroughTheWing) {
  const RibSetDesign design = ParseRibSet(kWing, "w.vrs");
  ASSERT_EQ(design.panels.size(), 2u);
  EXPECT_EQ(WingSpan(design), 900);
  const std::vector<Rib> ribs = Build(design);
  struct Expected {
    double station, chord, leading, kink, stretch;
  };
  // Worked by hand: each panel straight from the tip inside it; the rib at
  // 400 stands on a 4° break, made 1/cos 2° higher; the one at 700 on 8°,
  // square to the inner panel and as high as it is.
  const double two = 1 / std::cos(2 * std::numbers::pi / 180);
  // Each panel's Pfeilung adds to the leading edge across that panel. At 750 mm: chord 150 − 50 ×
  // 50/200 = 137.5, leading 25 + 20 × 50/200 = 30. Stretch is 1/cos of half the break, and 1 where
  // Knickrippe=senkrecht.
  const Expected expected[] = {
      {0, 200, 0, 0, 1},    {200, 190, 5, 0, 1},  {400, 180, 10, 4, two}, {500, 170, 15, 0, 1},
      {600, 160, 20, 0, 1}, {700, 150, 25, 8, 1}, {750, 137.5, 30, 0, 1}, {900, 100, 45, 0, 1},
  };
  ASSERT_EQ(ribs.size(), std::size(expected));
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.station);
    EXPECT_EQ(ribs[i].number, static_cast<int>(i) + 1);
    EXPECT_NEAR(ribs[i].station, e.station, 1e-9);
    EXPECT_NEAR(ribs[i].chord, e.chord, 1e-9);
    EXPECT_NEAR(ribs[i].leadingEdgeOffset, e.leading, 1e-9);
    EXPECT_EQ(ribs[i].kink, e.kink);
    const geo::Box box = geo::BoundsOf(ribs[i].outline);
    EXPECT_NEAR(box.maxX - box.minX, e.chord, 1e-9) << "the chord stays";
    EXPECT_NEAR(box.maxY - box.minY, 0.2 * e.chord * e.stretch, 1e-9);
  }
  // The break angle enters a label only when it is not zero, as rib 4 shows.
  EXPECT_EQ(ribs[2].label, "Rippe 3 · Knick 4° · 180 mm · Station 400 mm");
  EXPECT_EQ(ribs[5].label, "Rippe 6 · Knick 8° · 150 mm · Station 700 mm");
  EXPECT_EQ(ribs[3].label, "Rippe 4 · 170 mm · Station 500 mm");
  // 1/cos 30° = 2/√3, so BreakStretch halves the angle.
  EXPECT_NEAR(BreakStretch(60), 2 / std::sqrt(3.0), 1e-15);
}

TEST(Panels, SparsAtTheirPlacesAndHeightsAtEveryRib) {
  const RibSetDesign design = ParseRibSet(kWing, "w.vrs");
  const std::vector<Rib> ribs = Build(design);
  ASSERT_EQ(ribs.size(), 8u);
  // Holm1 straight in the top view through (0, 50), (400, 10 + 42),
  // (700, 25 + 35) and (900, 45 + 20), measured from each rib's leading
  // edge; Holm2 straight from (0, 50) to the tip's (900, 25 + 20 + 30).
  struct Expected {
    double station, first, second, firstDepth;
  };
  // Holm1 lies at leading edge plus place: at 200 mm halfway from 50 to 52, giving 51 − 5 = 46.
  // Holm2 runs straight from 50 to 45 + 30 = 75 over the whole span. Depth falls linearly from 6
  // to 3 with rib.t, which here is station / 900.
  const Expected expected[] = {
      {0, 50, 50, 6},
      {200, 51 - 5, 50 + 25 * 200 / 900.0 - 5, 6 - 3 * 200 / 900.0},
      {400, 42, 50 + 25 * 400 / 900.0 - 10, 6 - 3 * 400 / 900.0},
      {500, 52 + 8 / 3.0 - 15, 50 + 25 * 500 / 900.0 - 15, 6 - 3 * 500 / 900.0},
      {700, 35, 50 + 25 * 700 / 900.0 - 25, 6 - 3 * 700 / 900.0},
      {750, 61.25 - 30, 50 + 25 * 750 / 900.0 - 30, 6 - 3 * 750 / 900.0},
      {900, 20, 30, 3},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.station);
    // Ribs are found by station within 1e-9, not by index.
    const Rib& rib = *std::find_if(ribs.begin(), ribs.end(), [&](const Rib& r) {
      return std::abs(r.station - e.station) < 1e-9;
    });
    EXPECT_NEAR(SparFront(rib, design.spars[0]) - rib.leadingEdge.x, e.first, 1e-9);
    EXPECT_NEAR(SparFront(rib, design.spars[1]) - rib.leadingEdge.x, e.second, 1e-9);
    EXPECT_NEAR(SparDepthAt(design.spars[0], rib.t), e.firstDepth, 1e-9);
  }
}

TEST(Panels, WashoutFromTheRootToEachPanelsTip) {
  RibSetDesign design = ParseRibSet(kWing, "w.vrs");
  // design.washout is reached at the first panel's tip (1° at 400). panels[0] is Feld2, and its
  // value counts only with hasWashout set. Between tips it is linear: at 500, 1 + 1/3.
  design.washout = 1;
  design.panels[0].washout = 2;
  design.panels[0].hasWashout = true;
  const std::vector<WingPanel> wing = WingPanels(design);
  // OuterPanel 3 names none: it keeps the 2° of the tip inside it.
  const std::pair<double, double> expected[] = {{0, 0},         {200, 0.5}, {400, 1},
                                                {500, 4 / 3.0}, {700, 2},   {900, 2}};
  for (const auto& [station, washout] : expected)
    EXPECT_NEAR(WingWashoutAt(wing, station), washout, 1e-12) << station;
}

TEST(Panels, ReadWrittenBackAndRefusedNamingTheSection) {
  std::vector<std::string> warnings;
  // Input uses LF but the written text uses CRLF; Abstaende and Stationen lists are kept as given.
  const RibSetDesign design = ParseRibSet(kWing, "w.vrs", &warnings);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  const std::string text = RibSetText(design);
  EXPECT_NE(text.find("[Feld3]\r\nSpannweite=200\r\nRandtiefe=100\r\nPfeilung=20\r\nVForm=8\r\n"
                      "Stationen=0 50 200\r\nKnickrippe=senkrecht\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Abstaende=50 42 35 20\r\n"), std::string::npos);
  const RibSetDesign back = ParseRibSet(text, "w.vrs");
  ASSERT_EQ(back.panels.size(), 2u);
  EXPECT_EQ(back.panels[0].ribCount, 4);
  EXPECT_EQ(back.panels[0].dihedral, 4);
  EXPECT_FALSE(back.panels[0].squareBreak);
  EXPECT_EQ(back.panels[1].stations, (std::vector<double>{0, 50, 200}));
  EXPECT_TRUE(back.panels[1].squareBreak);
  EXPECT_EQ(back.spars[0].places, (std::vector<double>{50, 42, 35, 20}));
  EXPECT_EQ(RibSetText(back), text);

  // Only the first occurrence is replaced, which is enough since each target string occurs once in
  // kWing.
  const auto replaced = [](std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Rules shown: panels numbered without gaps, one Abstaende place per root, break and tip,
  // Abstaende and AbstandWurzel mutually exclusive, at least 2 ribs per panel, Stationen ending at
  // the panel span, and VForm within ±45.
  const Case cases[] = {
      {"panel 3 without panel 2", replaced(kWing, "[Feld2]", "[Feld4]"),
       "w.vrs: [Feld3] folgt ohne [Feld2]; das erste Feld ist [Rippensatz]."},
      {"spar places one short", replaced(kWing, "Abstaende=50 42 35 20", "Abstaende=50 42 35"),
       "w.vrs: [Holm1] Abstaende nennt 3 Abstände, der Flügel braucht 4 (Wurzel, jeder Knick, "
       "Rand)."},
      {"spar places beside AbstandWurzel",
       replaced(kWing, "Abstaende=50 42 35 20", "Abstaende=50 42 35 20\nAbstandWurzel=3"),
       "w.vrs: [Holm1] Abstaende und AbstandWurzel schließen einander aus."},
      {"break rib neither way", replaced(kWing, "Knickrippe=senkrecht", "Knickrippe=schief"),
       "w.vrs: [Feld3] Knickrippe: „schief“ ist weder „geneigt“ noch „senkrecht“."},
      {"one rib in a panel", replaced(kWing, "VForm=4\nRippen=4", "VForm=4\nRippen=1"),
       "w.vrs: [Feld2] Rippen muss zwischen 2 und 500 liegen (steht: 1)."},
      {"panel stations short of its span", replaced(kWing, "Stationen=0 50 200", "Stationen=0 50"),
       "w.vrs: [Feld3] Stationen muss mit der Spannweite 200 enden (steht: 50)."},
      {"dihedral folding the wing", replaced(kWing, "VForm=8", "VForm=60"),
       "w.vrs: [Feld3] VForm muss zwischen -45 und 45 liegen (steht: 60)."},
      {"panel without span", replaced(kWing, "Spannweite=300\n", ""),
       "w.vrs: [Feld2] Spannweite fehlt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseRibSet(c.text, "w.vrs"), RibSetError, c.message);
  }
}

TEST(Panels, TopViewWebsFollowTheirSparsThroughTheBreaks) {
  // Holm 1 runs through (0 50), (400 10+42), (700 25+35), (900 45+20), 5 mm
  // wide; Holm 2 straight from (0 50) to (900 45+30), 4 mm wide. The front
  // web lies 2 mm ahead of Holm 1, the foremost, from 300 to 800 mm. The
  // rear one lies behind whichever rear wall is further back: Holm 1's
  // (55 + x/200) until it meets Holm 2's (54 + x/36) at x = 7200/164, then
  // Holm 2's.
  const RibSetDesign design = ParseRibSet(kWing + "[Steg1]\nHolme=1 2\nDicke=2\nVon=300\nBis=800\n"
                                                  "[Steg2]\nHolme=1 2\nSeite=hinten\nDicke=1.5\n",
                                          "w.vrs");
  const TopView view = TopViewOf(design);
  ASSERT_EQ(view.webs.size(), 2u);
  // The front web runs 2 mm ahead of Holm1's front face (51.5 at 300), forward along one side and
  // back along the other, with corners at the breaks 400 and 700.
  const geo::Path front{{300, 49.5}, {400, 50}, {700, 58}, {800, 60.5},
                        {800, 62.5}, {700, 60}, {400, 52}, {300, 51.5}};
  // Holm1's rear wall is 50 + x/200 + 5; Holm2's is 50 + 25x/900 + 4 = 54 + x/36; they are equal
  // where x × 164/7200 = 1.
  const double meet = 7200.0 / 164;
  const geo::Path rearFace{
      {0, 55}, {meet, 55 + meet / 200}, {400, 54 + 400.0 / 36}, {700, 54 + 700.0 / 36}, {900, 79}};
  // The rear web covers the whole span: the face outward, then the same points in reverse, shifted
  // back by its thickness of 1.5.
  geo::Path rear = rearFace;
  for (auto p = rearFace.rbegin(); p != rearFace.rend(); ++p)
    rear.push_back({p->x, p->y + 1.5});
  for (const auto& [got, want] : {std::pair{view.webs[0], front}, std::pair{view.webs[1], rear}}) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
  }
}
