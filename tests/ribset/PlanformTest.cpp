/*
 * Checks the planform shapes that ParseRibSet reads from a [Rippensatz] section: an elliptical
 * chord curve with a straight chosen chord line, a station table with an optional leading-edge
 * table, and the default trapezoid. Each test parses a small panel, then samples ChordAt and
 * LeadingEdgeAt at spanwise stations, passing the design's planform together with EndsOf(design).
 * Further tests check that RibSetText writes a planform back unchanged, that faulty keys are
 * refused word for word, and that TopViewOf draws the curved edges.
 */
#include "ribset/Planform.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/TopView.h"
#include "support/ExpectThrowMsg.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velkori::ribset;

namespace {

// Sets a 600 mm span and five ribs but gives no chords, so each case supplies Wurzeltiefe and
// Randtiefe itself or gets them from a Tiefen table.
std::string Panel(const std::string& extra) {
  return "[Rippensatz]\nWurzelprofil=a.dat\nSpannweite=600\nRippen=5\n" + extra + "\n";
}

// Root 200, tip 120 over 600 mm: the ellipse reaches zero chord at
// S = 600 / √(1 − 0,6²) = 750 mm, so c(s) = 200·√(1 − (s/750)²).
const std::string kEllipse = "Wurzeltiefe=200\nRandtiefe=120\nGrundriss=elliptisch\n";

} // namespace

TEST(Planform, EllipticalChordsFollowTheEllipseThroughTheTipChord) {
  const RibSetDesign design = ParseRibSet(Panel(kEllipse), "e.vrs");
  // At 375 mm s/S is 0,5, giving 200·√0,75; at 450 mm the chord is 200·√(1 − 0,36) = 160, and at
  // the tip 200·√0,64 = 120, so the ellipse passes exactly through the given Randtiefe.
  const struct {
    double station, chord;
  } cases[] = {{0, 200}, {375, 200 * std::sqrt(0.75)}, {450, 160}, {600, 120}};
  for (const auto& c : cases)
    EXPECT_NEAR(ChordAt(design.planform, EndsOf(design), c.station), c.chord, 1e-9) << c.station;
}

TEST(Planform, TheChosenLineOfTheChordStaysStraight) {
  // The quarter line runs from 50 (root) to 30 (tip, no sweep): at 450 mm
  // it lies at 35, the chord is 160, so the leading edge at 35 − 40 = −5.
  const struct {
    std::string keys;
    double station, leadingEdge;
  } cases[] = {
      {"GeradeLinie=25", 450, -5},
      {"GeradeLinie=25", 600, 0},
      {"GeradeLinie=0\nPfeilung=30", 450, 22.5},  // a straight leading edge
      {"GeradeLinie=100\nPfeilung=30", 450, 2.5}, // TE from 200 to 150: 162,5 − 160
  };
  // The expected values take Pfeilung as the leading edge's shift at the tip: with GeradeLinie=0
  // the leading edge runs from 0 to 30, reaching 30·450/600 = 22,5 at 450 mm, and with
  // GeradeLinie=100 the trailing edge ends at 30 + 120 = 150.
  for (const auto& c : cases) {
    const RibSetDesign design = ParseRibSet(Panel(kEllipse + c.keys), "e.vrs");
    EXPECT_NEAR(LeadingEdgeAt(design.planform, EndsOf(design), c.station), c.leadingEdge, 1e-9)
        << c.keys;
  }
}

TEST(Planform, TableRunsStraightBetweenItsStationsAndGivesTheEndChords) {
  const RibSetDesign design =
      ParseRibSet(Panel("Grundriss=tabelle\nTiefen=0:200 150:195 300:180 450:150 600:120\n"
                        "Nasenlinie=0:0 600:20"),
                  "t.vrs");
  // Neither chord key is given; the design takes them from the table's first and last pairs.
  EXPECT_EQ(design.rootChord, 200);
  EXPECT_EQ(design.tipChord, 120);
  const PanelEnds ends = EndsOf(design);
  // Chords run linearly between neighbouring stations: 225 lies halfway from 150:195 to 300:180,
  // giving 187,5; 500 lies a third of the way from 450:150 to 600:120, giving 140; at 150 the
  // table value comes back unchanged.
  EXPECT_NEAR(ChordAt(design.planform, ends, 225), 187.5, 1e-12);
  EXPECT_NEAR(ChordAt(design.planform, ends, 500), 140, 1e-12);
  EXPECT_NEAR(ChordAt(design.planform, ends, 150), 195, 1e-12);
  EXPECT_NEAR(LeadingEdgeAt(design.planform, ends, 300), 10, 1e-12);

  // Without Nasenlinie the leading edge runs straight to the sweep.
  const RibSetDesign swept =
      ParseRibSet(Panel("Grundriss=tabelle\nTiefen=0:200 600:120\nPfeilung=30"), "t.vrs");
  // The 30 mm tip shift spreads evenly over the span: 30·200/600 = 10.
  EXPECT_NEAR(LeadingEdgeAt(swept.planform, EndsOf(swept), 200), 10, 1e-12);
}

TEST(Planform, SavedAndReadBackUnchanged) {
  // One ellipse with a non-default chord line and one table written with a decimal comma; each is
  // written, read back and written again.
  for (const std::string& keys :
       {kEllipse + "GeradeLinie=40", std::string("Grundriss=tabelle\nTiefen=0:200 "
                                                 "300:180,5 600:120\nNasenlinie=0:0 600:20")}) {
    const RibSetDesign design = ParseRibSet(Panel(keys), "a.vrs");
    const RibSetDesign again = ParseRibSet(RibSetText(design), "b.vrs");
    EXPECT_EQ(RibSetText(again), RibSetText(design));
    // EXPECT_EQ rather than a tolerance: reading the written text back must reproduce the very
    // same chord and leading edge at root, tip and two stations between.
    for (double s : {0.0, 123.0, 333.0, 600.0}) {
      EXPECT_EQ(ChordAt(again.planform, EndsOf(again), s),
                ChordAt(design.planform, EndsOf(design), s));
      EXPECT_EQ(LeadingEdgeAt(again.planform, EndsOf(again), s),
                LeadingEdgeAt(design.planform, EndsOf(design), s));
    }
  }
  // The default trapezoid writes no planform key, as files before it.
  const std::string plain = RibSetText(ParseRibSet(Panel("Wurzeltiefe=200\nRandtiefe=120"), "p"));
  EXPECT_EQ(plain.find("Grundriss"), std::string::npos);
}

TEST(Planform, RefusesWhatNamesNoShape) {
  // The elliptical case fails because its reach S = span/√(1 − (tip/root)²) needs tip below root;
  // equal chords leave a root of zero. GeradeLinie and Tiefen are refused under any other shape,
  // and a Wurzeltiefe given beside a table is checked against the table's chord at station 0.
  const struct {
    std::string keys, message;
  } cases[] = {
      {"Wurzeltiefe=200\nRandtiefe=120\nGrundriss=rund",
       "s.vrs: [Rippensatz] Grundriss: „rund“ ist weder „trapez“ noch „elliptisch“ noch "
       "„tabelle“."},
      {"Wurzeltiefe=200\nRandtiefe=200\nGrundriss=elliptisch",
       "s.vrs: [Rippensatz] Randtiefe: ein elliptischer Grundriss braucht eine Randtiefe unter "
       "der Wurzeltiefe (200 ≥ 200)."},
      {kEllipse + "GeradeLinie=120",
       "s.vrs: [Rippensatz] GeradeLinie: muss zwischen 0 und 100 liegen (steht: 120)."},
      {"Wurzeltiefe=200\nRandtiefe=120\nGeradeLinie=25",
       "s.vrs: [Rippensatz] GeradeLinie gilt nur für den Grundriss „elliptisch“."},
      {"Wurzeltiefe=200\nRandtiefe=120\nTiefen=0:200 600:120",
       "s.vrs: [Rippensatz] Tiefen gilt nur für den Grundriss „tabelle“."},
      {"Grundriss=tabelle", "s.vrs: [Rippensatz] Tiefen fehlt zum Grundriss „tabelle“."},
      {"Grundriss=tabelle\nTiefen=0:200 150 600:120",
       "s.vrs: [Rippensatz] Tiefen: „150“ ist kein Paar Station:Wert (etwa 150:195)."},
      {"Grundriss=tabelle\nTiefen=0:200",
       "s.vrs: [Rippensatz] Tiefen braucht mindestens zwei Paare, an der Wurzel und am Rand."},
      {"Grundriss=tabelle\nTiefen=10:200 600:120",
       "s.vrs: [Rippensatz] Tiefen: die erste Station muss 0 sein (steht: 10)."},
      {"Grundriss=tabelle\nTiefen=0:200 300:150 300:140 600:120",
       "s.vrs: [Rippensatz] Tiefen: die Stationen müssen aufsteigen: 300 folgt auf 300."},
      {"Grundriss=tabelle\nTiefen=0:200 500:120",
       "s.vrs: [Rippensatz] Tiefen: die letzte Station muss die Spannweite 600 sein (steht: "
       "500)."},
      {"Grundriss=tabelle\nTiefen=0:200 300:0 600:120",
       "s.vrs: [Rippensatz] Tiefen: 0 bei Station 300 liegt nicht zwischen 0,001 und 10000."},
      {"Grundriss=tabelle\nTiefen=0:200 600:120\nWurzeltiefe=210",
       "s.vrs: [Rippensatz] Wurzeltiefe widerspricht Tiefen: 210 mm, die Tabelle hat 200 mm bei "
       "Station 0."},
  };
  for (const auto& c : cases)
    EXPECT_THROW_MSG(ParseRibSet(Panel(c.keys), "s.vrs"), RibSetError, c.message);
}

TEST(Planform, TopViewDrawsTheCurvedEdgesAndStraightSpars) {
  const RibSetDesign design = ParseRibSet(
      Panel(kEllipse + "[Holm1]\nBreite=5\nTiefe=5\nAbstandWurzel=50\nAbstandRand=30"), "e.vrs");
  const TopView view = TopViewOf(design);
  ASSERT_GT(view.leadingEdge.size(), 50u);
  // Points carry the station in x and the chordwise position in y, so each trailing-edge point
  // must lie one elliptical chord, with S = 750 as in kEllipse, behind the leading edge at its x.
  for (const velkori::geo::Point& p : view.trailingEdge) {
    const double lead = LeadingEdgeAt(design.planform, EndsOf(design), p.x);
    EXPECT_NEAR(p.y - lead, 200 * std::sqrt(1 - (p.x / 750) * (p.x / 750)), 1e-9);
  }
  // The spar is straight, so its polyline needs only its two ends.
  ASSERT_EQ(view.spars.size(), 1u);
  EXPECT_EQ(view.spars[0].size(), 2u);
}
