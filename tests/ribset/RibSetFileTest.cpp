/*
 * Tests reading and writing rib set files: ParseRibSet turns a file's text, with the file name for
 * messages and an optional vector for warnings, into a RibSetDesign, and RibSetText writes a
 * design back as text that parses to the same design. Keys and section names match without case,
 * numbers take a decimal comma or dot, and many optional keys get defaults and stay out of the
 * written text while missing. Faulty values throw RibSetError with a message naming file, section
 * and key, checked word for word through EXPECT_THROW_MSG; unknown names only add warnings and the
 * file is still read. ReadRibSetFile, SaveRibSetFile, StationsOf and ResolveBeside are checked on
 * real files, rib stations and profile paths.
 */
#include "ribset/RibSetFile.h"

#include "ribset/RibSetError.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// Uses every main key with CRLF line ends, a comment after a value, decimal commas and dots, and a
// second spar section in lower case; [holm2] gives no abstandrand, so its tip distance falls back
// to the root one.
const std::string kFull = "[Rippensatz]\r\n"
                          "Wurzelprofil=NACA2412.KOO   ; a comment after a value\r\n"
                          "Randprofil=NACA0009.DAT\r\n"
                          "Wurzeltiefe=200\r\n"
                          "Randtiefe=120,5\r\n"
                          "Spannweite=600\r\n"
                          "Rippen=13\r\n"
                          "Pfeilung=30\r\n"
                          "Schraenkung=2.5\r\n"
                          "Drehpunkt=25\r\n"
                          "BeplankungOben=1,5\r\n"
                          "BeplankungUnten=1\r\n"
                          "\r\n"
                          "[Holm1]\r\n"
                          "Seite=oben\r\n"
                          "Breite=5\r\n"
                          "Tiefe=4\r\n"
                          "AbstandWurzel=50\r\n"
                          "AbstandRand=35\r\n"
                          "[holm2]\r\n"
                          "seite=UNTEN\r\n"
                          "breite=3\r\n"
                          "tiefe=3\r\n"
                          "abstandwurzel=120\r\n"
                          "[Nasenleiste]\r\n"
                          "Breite=4\r\n"
                          "[Endleiste]\r\n"
                          "Breite=8\r\n";

// The minimal file with one line replaced or added.
std::string With(const std::string& extra) {
  return "[Rippensatz]\nWurzelprofil=a.dat\nWurzeltiefe=200\nRandtiefe=120\nSpannweite=600\n" +
         extra + "\n";
}

std::string Swapped(std::string text, const std::string& from, const std::string& to) {
  // from must occur in text: otherwise find returns npos and replace throws std::out_of_range.
  return text.replace(text.find(from), from.size(), to);
}

} // namespace

TEST(RibSetFile, ReadsEveryKeyWithEitherDecimalSeparatorAndWithoutCase) {
  const RibSetDesign design = ParseRibSet(kFull, "satz.vrs");
  EXPECT_EQ(design.rootProfile, "NACA2412.KOO");
  EXPECT_EQ(design.tipProfile, "NACA0009.DAT");
  EXPECT_EQ(design.rootChord, 200);
  // Randtiefe=120,5 in the file shows the decimal comma read as a point.
  EXPECT_EQ(design.tipChord, 120.5);
  EXPECT_EQ(design.span, 600);
  EXPECT_EQ(design.ribCount, 13);
  EXPECT_EQ(design.sweep, 30);
  EXPECT_EQ(design.washout, 2.5);
  EXPECT_EQ(design.pivot, 25);
  EXPECT_EQ(design.plankTop, 1.5);
  EXPECT_EQ(design.plankBottom, 1);
  ASSERT_EQ(design.spars.size(), 2u);
  // seite=UNTEN inside the lower-case section shows that values, too, are matched without case.
  EXPECT_TRUE(design.spars[0].top);
  EXPECT_EQ(design.spars[0].atTip, 35);
  EXPECT_FALSE(design.spars[1].top);
  EXPECT_EQ(design.spars[1].width, 3);
  EXPECT_EQ(design.spars[1].atTip, 120) << "AbstandRand defaults to AbstandWurzel";
  EXPECT_EQ(design.noseStock, 4);
  EXPECT_EQ(design.tailStock, 8);
}

TEST(RibSetFile, WrittenTextReadsBackTheSameWithDotsAndCrLf) {
  RibSetDesign design = ParseRibSet(kFull, "satz.vrs");
  // kFull's Rippen=13 stays in the design, yet the text below reads back without the refusal of
  // Rippen beside Stationen, so the written text cannot carry both keys.
  design.stations = {0, 40, 95.25, 160, 600};
  const std::string text = RibSetText(design);
  EXPECT_NE(text.find("Stationen=0 40 95.25 160 600\r\n"), std::string::npos);
  EXPECT_NE(text.find("Randtiefe=120.5\r\n"), std::string::npos);
  // Every number is written with a dot, whatever separator the file used.
  EXPECT_EQ(text.find(','), std::string::npos);
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << "every line ends with CR LF";
  const RibSetDesign back = ParseRibSet(text, "satz.vrs");
  EXPECT_EQ(back.stations, design.stations);
  EXPECT_EQ(back.spars.size(), 2u);
  EXPECT_EQ(back.spars[1].top, false);
  EXPECT_EQ(back.plankTop, 1.5);
  // Writing the read-back design gives the same text, so one round trip reaches a fixed form.
  EXPECT_EQ(RibSetText(back), text);

  test::TempDir dir;
  // SaveRibSetFile writes exactly the text RibSetText gives.
  SaveRibSetFile(dir.File("a.vrs"), design);
  EXPECT_EQ(dir.Read("a.vrs"), text);
}

TEST(RibSetFile, CopiesAndLeastTailThicknessAreWrittenOnlyWhenGiven) {
  // A file saved without them reads as before and saves as before.
  const RibSetDesign plain = ParseRibSet(With("Rippen=2"), "s.vrs");
  EXPECT_EQ(plain.copies, 1);
  EXPECT_EQ(plain.minTailThickness, 0);
  const std::string plainText = RibSetText(plain);
  // 17 is the offset of the LF before Anzahl in the searched string: one LF, the 15 characters of
  // [Erleichterung], one CR. So the first Anzahl line in the text is that section's, and no copies
  // key comes before it.
  EXPECT_EQ(plainText.find("\nAnzahl="), plainText.find("\n[Erleichterung]\r\nAnzahl=") + 17)
      << "only the lightening holes' count";
  EXPECT_EQ(plainText.find("Mindestdicke"), std::string::npos);

  std::vector<std::string> warnings;
  const RibSetDesign both = ParseRibSet(
      With("Rippen=2\nAnzahl=2\n[Endleiste]\nBreite=3\nMindestdicke=0,8"), "s.vrs", &warnings);
  // The streamed warnings.front() is evaluated only when the check fails, that is when the vector
  // holds a warning.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(both.copies, 2);
  EXPECT_EQ(both.minTailThickness, 0.8);
  const std::string text = RibSetText(both);
  EXPECT_NE(text.find("Anzahl=2\r\n"), std::string::npos);
  // Mindestdicke is written inside [Endleiste] right after Breite, with a dot in place of the
  // comma that was read.
  EXPECT_NE(text.find("[Endleiste]\r\nBreite=3\r\nMindestdicke=0.8\r\n"), std::string::npos);
  const RibSetDesign back = ParseRibSet(text, "s.vrs");
  EXPECT_EQ(back.copies, 2);
  EXPECT_EQ(back.minTailThickness, 0.8);
}

// The plan's keys: missing they give 2 mm ribs and the right half and are
// not written, so that a file saved without them stays as it was.
TEST(RibSetFile, RibThicknessAndPlanHalfAreWrittenOnlyWhenGiven) {
  const RibSetDesign plain = ParseRibSet(With("Rippen=2"), "s.vrs");
  EXPECT_EQ(plain.ribThickness, 2);
  EXPECT_EQ(plain.planHalf, PlanHalf::Right);
  const std::string plainText = RibSetText(plain);
  EXPECT_EQ(plainText.find("Rippendicke"), std::string::npos);
  EXPECT_EQ(plainText.find("[Bauplan]"), std::string::npos);

  struct Case {
    const char* written;
    PlanHalf half;
    const char* saved; // nothing for the default
  };
  // Values match without case and are written back in lower case; the default rechts leaves the
  // [Bauplan] section out altogether.
  const Case cases[] = {{"rechts", PlanHalf::Right, nullptr},
                        {"Links", PlanHalf::Left, "[Bauplan]\r\nHaelfte=links\r\n"},
                        {"BEIDE", PlanHalf::Both, "[Bauplan]\r\nHaelfte=beide\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    std::vector<std::string> warnings;
    const RibSetDesign design =
        ParseRibSet(With(std::string("Rippen=2\nRippendicke=1,5\n[Bauplan]\nHälfte=") + c.written),
                    "s.vrs", &warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(design.ribThickness, 1.5);
    EXPECT_EQ(design.planHalf, c.half);
    const std::string text = RibSetText(design);
    EXPECT_NE(text.find("\r\nRippendicke=1.5\r\n"), std::string::npos);
    // The section appears exactly when a half other than the default was given.
    EXPECT_EQ(text.find("[Bauplan]") == std::string::npos, c.saved == nullptr);
    if (c.saved != nullptr) {
      EXPECT_NE(text.find(c.saved), std::string::npos) << text;
    }
    const RibSetDesign back = ParseRibSet(text, "s.vrs");
    EXPECT_EQ(back.ribThickness, 1.5);
    EXPECT_EQ(back.planHalf, c.half);
  }
}

TEST(RibSetFile, PlankedStretchesAndCapStripsReadAndWrittenBack) {
  // Each stretch is a from-to pair in percent of chord, or ends at a spar named like holm1; two
  // spaces between stretches and a decimal comma are accepted.
  const RibSetDesign design = ParseRibSet(
      With("Rippen=2\nBeplanktOben=0-holm1  85,5-100\nBeplanktUnten=0-30\nAufleimerOben=2\n"
           "AufleimerUnten=1,5\n[Holm1]\nBreite=5\nTiefe=4\nAbstandWurzel=40"),
      "s.vrs");
  ASSERT_TRUE(design.plankedTop);
  ASSERT_EQ(design.plankedTop->size(), 2u);
  EXPECT_EQ((*design.plankedTop)[0].from.percent, 0);
  // An end naming a spar keeps its number in spar instead of a percent.
  EXPECT_EQ((*design.plankedTop)[0].to.spar, 1);
  EXPECT_EQ((*design.plankedTop)[1].from.percent, 85.5);
  EXPECT_EQ((*design.plankedTop)[1].to.percent, 100);
  ASSERT_TRUE(design.plankedBottom);
  EXPECT_EQ(design.plankedBottom->size(), 1u);
  EXPECT_EQ(design.capTop, 2);
  EXPECT_EQ(design.capBottom, 1.5);
  const std::string text = RibSetText(design);
  // The written list is normalised: one space between stretches, Holm capitalised, dots for
  // decimals.
  EXPECT_NE(text.find("BeplanktOben=0-Holm1 85.5-100\r\nBeplanktUnten=0-30\r\n"
                      "AufleimerOben=2\r\nAufleimerUnten=1.5\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(RibSetText(ParseRibSet(text, "s.vrs")), text);
  // Missing: planked over the whole chord, and nothing written.
  const RibSetDesign plain = ParseRibSet(With("Rippen=2"), "s.vrs");
  // Missing keys leave both optionals empty.
  EXPECT_FALSE(plain.plankedTop);
  EXPECT_FALSE(plain.plankedBottom);
  EXPECT_EQ(RibSetText(plain).find("Beplankt"), std::string::npos);
  EXPECT_EQ(RibSetText(plain).find("Aufleimer"), std::string::npos);
}

TEST(RibSetFile, StationsEquallySpacedOrAsListed) {
  // Thirteen ribs over 600 mm leave twelve gaps of 600/12 = 50 mm, from 0 up to 600.
  const RibSetDesign design = ParseRibSet(With("Rippen=13"), "s.vrs");
  const std::vector<double> stations = StationsOf(design);
  ASSERT_EQ(stations.size(), 13u);
  for (int i = 0; i < 13; ++i)
    EXPECT_DOUBLE_EQ(stations[i], 50.0 * i);
  // A single rib stands only at the root.
  EXPECT_EQ(StationsOf(ParseRibSet(With("Rippen=1"), "s.vrs")), std::vector<double>{0});
  // A listed Stationen is returned as given.
  EXPECT_EQ(StationsOf(ParseRibSet(With("Stationen=0 40 95 160 600"), "s.vrs")),
            (std::vector<double>{0, 40, 95, 160, 600}));
}

TEST(RibSetFile, RefusesBadKeysNamingFileAndKey) {
  // Among the cases: 2x0 is refused whole rather than read as 2; in -5-30 the first minus is a
  // sign, giving -5 %; [Holm1] without Seite lies on top, so BeplanktUnten may not end at it; and
  // [Holm3] is checked under its own number though [Holm1] and [Holm2] are absent.
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Limits the cases show: Rippen 1 to 500, Anzahl 1 to 20, Schraenkung −45 to 45, Drehpunkt and
  // planked stretches 0 to 100, chords and spar distances at most 10000, Spannweite and laser
  // sheet sizes at most 100000, planking and laser gap at most 1000.
  const Case cases[] = {
      {"no main section", "[Holm1]\nBreite=3\n", "s.vrs: der Abschnitt [Rippensatz] fehlt."},
      {"no root profile", "[Rippensatz]\nWurzeltiefe=1\nRandtiefe=1\nSpannweite=1\nRippen=2\n",
       "s.vrs: [Rippensatz] Wurzelprofil fehlt."},
      {"chord missing", "[Rippensatz]\nWurzelprofil=a\nRandtiefe=1\nSpannweite=1\nRippen=2\n",
       "s.vrs: [Rippensatz] Wurzeltiefe fehlt."},
      {"chord not a number", Swapped(With("Rippen=2"), "Wurzeltiefe=200", "Wurzeltiefe=2x0"),
       "s.vrs: [Rippensatz] Wurzeltiefe: „2x0“ ist keine Zahl."},
      {"span zero", Swapped(With("Rippen=2"), "Spannweite=600", "Spannweite=0"),
       "s.vrs: [Rippensatz] Spannweite muss größer als 0 sein (steht: 0)."},
      {"no ribs", With(""), "s.vrs: [Rippensatz] Rippen fehlt."},
      {"ribs zero", With("Rippen=0"),
       "s.vrs: [Rippensatz] Rippen muss zwischen 1 und 500 liegen (steht: 0)."},
      {"ribs 501", With("Rippen=501"),
       "s.vrs: [Rippensatz] Rippen muss zwischen 1 und 500 liegen (steht: 501)."},
      {"ribs not whole", With("Rippen=2,5"),
       "s.vrs: [Rippensatz] Rippen: „2,5“ ist keine ganze Zahl."},
      {"both ribs and stations", With("Rippen=3\nStationen=0 600"),
       "s.vrs: [Rippensatz] Rippen und Stationen schließen einander aus."},
      {"stations not ascending", With("Stationen=0 40 40 600"),
       "s.vrs: [Rippensatz] Stationen müssen aufsteigen: 40 folgt auf 40."},
      {"stations not from 0", With("Stationen=10 600"),
       "s.vrs: [Rippensatz] Stationen muss mit 0 beginnen (steht: 10)."},
      {"stations short of span", With("Stationen=0 500"),
       "s.vrs: [Rippensatz] Stationen muss mit der Spannweite 600 enden (steht: 500)."},
      {"station not a number", With("Stationen=0 a 600"),
       "s.vrs: [Rippensatz] Stationen: „a“ ist keine Zahl."},
      {"washout too large", With("Rippen=2\nSchraenkung=50"),
       "s.vrs: [Rippensatz] Schraenkung muss zwischen -45 und 45 liegen (steht: 50)."},
      {"pivot beyond the chord", With("Rippen=2\nDrehpunkt=101"),
       "s.vrs: [Rippensatz] Drehpunkt muss zwischen 0 und 100 liegen (steht: 101)."},
      {"negative planking", With("Rippen=2\nBeplankungUnten=-1,5"),
       "s.vrs: [Rippensatz] BeplankungUnten darf nicht negativ sein (steht: -1,5)."},
      {"spar side", With("Rippen=2\n[Holm1]\nSeite=links\nBreite=1\nTiefe=1\nAbstandWurzel=9"),
       "s.vrs: [Holm1] Seite: „links“ ist weder „oben“ noch „unten“."},
      {"spar depth missing", With("Rippen=2\n[Holm1]\nBreite=1\nAbstandWurzel=9"),
       "s.vrs: [Holm1] Tiefe fehlt."},
      {"second spar width",
       With("Rippen=2\n[Holm1]\nBreite=1\nTiefe=1\nAbstandWurzel=9\n"
            "[Holm2]\nBreite=0\nTiefe=1\nAbstandWurzel=9"),
       "s.vrs: [Holm2] Breite muss größer als 0 sein (steht: 0)."},
      {"spar after a gap named by its own number",
       With("Rippen=2\n[Holm3]\nBreite=1\nTiefe=0\nAbstandWurzel=9"),
       "s.vrs: [Holm3] Tiefe muss größer als 0 sein (steht: 0)."},
      {"negative edge stock", With("Rippen=2\n[Endleiste]\nBreite=-2"),
       "s.vrs: [Endleiste] Breite darf nicht negativ sein (steht: -2)."},
      {"planked stretch beyond the chord", With("Rippen=2\nBeplanktOben=0-120"),
       "s.vrs: [Rippensatz] BeplanktOben: 120 % liegt nicht zwischen 0 und 100 %."},
      {"planked stretch backwards", With("Rippen=2\nBeplanktUnten=60-30"),
       "s.vrs: [Rippensatz] BeplanktUnten: der Bereich 60-30 endet nicht hinter seinem Anfang."},
      {"planked stretch negative", With("Rippen=2\nBeplanktUnten=-5-30"),
       "s.vrs: [Rippensatz] BeplanktUnten: -5 % liegt nicht zwischen 0 und 100 %."},
      {"planked stretch not a range", With("Rippen=2\nBeplanktOben=0-Holm1 85"),
       "s.vrs: [Rippensatz] BeplanktOben: „85“ ist kein Bereich wie „0-Holm1“."},
      {"planked stretch end not a number", With("Rippen=2\nBeplanktOben=0-vorn"),
       "s.vrs: [Rippensatz] BeplanktOben: „vorn“ ist keine Zahl."},
      {"planked to a spar that is not there", With("Rippen=2\nBeplanktOben=0-Holm2"),
       "s.vrs: [Rippensatz] BeplanktOben: Holm 2 gibt es nicht."},
      {"planked to a spar on the other side",
       With("Rippen=2\nBeplanktUnten=0-Holm1\n[Holm1]\nBreite=1\nTiefe=1\nAbstandWurzel=9"),
       "s.vrs: [Rippensatz] BeplanktUnten: Holm 1 liegt oben, nicht auf dieser Seite."},
      {"negative cap strip", With("Rippen=2\nAufleimerOben=-1"),
       "s.vrs: [Rippensatz] AufleimerOben darf nicht negativ sein (steht: -1)."},
      {"negative least tail thickness", With("Rippen=2\n[Endleiste]\nMindestdicke=-0,5"),
       "s.vrs: [Endleiste] Mindestdicke darf nicht negativ sein (steht: -0,5)."},
      {"no copies", With("Rippen=2\nAnzahl=0"),
       "s.vrs: [Rippensatz] Anzahl muss zwischen 1 und 20 liegen (steht: 0)."},
      {"copies no builder cuts", With("Rippen=2\nAnzahl=21"),
       "s.vrs: [Rippensatz] Anzahl muss zwischen 1 und 20 liegen (steht: 21)."},
      {"copies not whole", With("Rippen=2\nAnzahl=1,5"),
       "s.vrs: [Rippensatz] Anzahl: „1,5“ ist keine ganze Zahl."},
      {"chord no wing has", Swapped(With("Rippen=2"), "Randtiefe=120", "Randtiefe=5e11"),
       "s.vrs: [Rippensatz] Randtiefe darf höchstens 10000 sein (steht: 500000000000)."},
      {"chord just over", Swapped(With("Rippen=2"), "Wurzeltiefe=200", "Wurzeltiefe=12000"),
       "s.vrs: [Rippensatz] Wurzeltiefe darf höchstens 10000 sein (steht: 12000)."},
      {"span no wing has", Swapped(With("Rippen=2"), "Spannweite=600", "Spannweite=1e7"),
       "s.vrs: [Rippensatz] Spannweite darf höchstens 100000 sein (steht: 10000000)."},
      {"planking no wing has", With("Rippen=2\nBeplankungOben=1001"),
       "s.vrs: [Rippensatz] BeplankungOben darf höchstens 1000 sein (steht: 1001)."},
      {"spar no wing has", With("Rippen=2\n[Holm1]\nBreite=1\nTiefe=1\nAbstandWurzel=1e10"),
       "s.vrs: [Holm1] AbstandWurzel darf höchstens 10000 sein (steht: 10000000000)."},
      {"sheet no cutter has", With("Rippen=2\n[Laser]\nTafelbreite=200000\nTafelhoehe=300"),
       "s.vrs: [Laser] Tafelbreite darf höchstens 100000 sein (steht: 200000)."},
      {"gap no sheet has", With("Rippen=2\n[Laser]\nAbstand=2000"),
       "s.vrs: [Laser] Abstand darf höchstens 1000 sein (steht: 2000)."},
      {"ribs of no thickness", With("Rippen=2\nRippendicke=0"),
       "s.vrs: [Rippensatz] Rippendicke muss größer als 0 sein (steht: 0)."},
      {"plan half unknown", With("Rippen=2\n[Bauplan]\nHaelfte=oben"),
       "s.vrs: [Bauplan] Haelfte: „oben“ ist weder „rechts“ noch „links“ noch „beide“."},
  };
  for (const Case& c : cases) {
    // Text that fails to parse is quoted as written; values refused by range are printed with a
    // decimal comma and without exponent, so 5e11 shows as 500000000000 and −1.5 as -1,5.
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseRibSet(c.text, "s.vrs"), RibSetError, c.message);
  }
}

TEST(RibSetFile, UnreadableFileAndRelativeProfilePaths) {
  EXPECT_THROW_MSG(ReadRibSetFile("/nonexistent/x.vrs"), RibSetError,
                   "/nonexistent/x.vrs: Datei nicht gefunden");
  // A relative profile name is taken beside the rib set file, an absolute one stays as it is, and
  // a rib set path without a directory leaves the name unchanged.
  EXPECT_EQ(ResolveBeside("/a/b/satz.vrs", "NACA.DAT"), "/a/b/NACA.DAT");
  EXPECT_EQ(ResolveBeside("/a/b/satz.vrs", "/c/NACA.DAT"), "/c/NACA.DAT");
  EXPECT_EQ(ResolveBeside("satz.vrs", "sub/NACA.DAT"), "sub/NACA.DAT");
}

TEST(RibSetFile, FileFromAWindowsEditorWithByteOrderMarkAndUmlautKeys) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Four spellings of the Schraenkung key, as the case names say: spelt out, UTF-8 umlaut,
  // Windows-1252 umlaut, and a byte-order mark before a file with CRLF; each must give 2 and no
  // warning.
  const Case cases[] = {
      {"spelt out", With("Rippen=2\nSchraenkung=2,0")},
      {"UTF-8 umlaut", With("Rippen=2\nSchr\xC3\xA4nkung=2,0")},
      {"Windows-1252 umlaut", With("Rippen=2\nSchr\xE4nkung=2,0")},
      {"byte-order mark", "\xEF\xBB\xBF" + With("Rippen=2\r\nSchraenkung=2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> warnings;
    EXPECT_EQ(ParseRibSet(c.text, "s.vrs", &warnings).washout, 2.0);
    EXPECT_EQ(warnings, std::vector<std::string>{});
  }
}

TEST(RibSetFile, UnknownNamesAreNamedWithACloseKnownOneAndTheFileIsStillRead) {
  std::vector<std::string> warnings;
  const RibSetDesign design = ParseRibSet(
      With("Rippen=2\nSchraenkng=2\nFarbe=rot\n[Lasr]\nAbstand=1\n"
           "[Holm 1]\nBreite=1\nTiefe=1\nAbstandWurzel=9\n[Holm0]\n[Laser]\nTafelhöh=5"),
      "s.vrs", &warnings);
  // The misspelt key is skipped, so washout keeps its default 0; [Holm 1] and [Holm0] are skipped
  // too, leaving no spar.
  EXPECT_EQ(design.washout, 0);
  EXPECT_EQ(design.spars.size(), 0u);
  // Warnings come in file order. A close known name is suggested, while an unrelated one such as
  // Farbe gets none; Tafelhöh is matched to Tafelhoehe, so the umlaut compares as oe.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "s.vrs: [Rippensatz] Unbekannter Schlüssel „Schraenkng“ – gemeint: „Schraenkung“?",
                "s.vrs: [Rippensatz] Unbekannter Schlüssel „Farbe“.",
                "s.vrs: Unbekannter Abschnitt „Lasr“ – gemeint: „Laser“?",
                "s.vrs: [Holm 1] ist kein Holm: Holme heißen [Holm1], [Holm2] … (ohne "
                "Leerzeichen, ab 1); der Abschnitt wird übergangen.",
                "s.vrs: [Holm0] ist kein Holm: Holme heißen [Holm1], [Holm2] … (ohne "
                "Leerzeichen, ab 1); der Abschnitt wird übergangen.",
                "s.vrs: [Laser] Unbekannter Schlüssel „Tafelhöh“ – gemeint: „Tafelhoehe“?",
            }));
}

TEST(RibSetFile, ManyUnknownNamesAreNamedInAFewLines) {
  std::string many;
  for (int i = 0; i < 5000; ++i)
    many += "Farbe" + std::to_string(i) + "=rot\n";
  std::vector<std::string> warnings;
  ParseRibSet(With("Rippen=2\n" + many), "s.vrs", &warnings);
  // Twenty unknown names are listed one by one, then a single line counts the rest: 5000 − 20 =
  // 4980.
  ASSERT_EQ(warnings.size(), 21u);
  EXPECT_EQ(warnings[19], "s.vrs: [Rippensatz] Unbekannter Schlüssel „Farbe19“.");
  EXPECT_EQ(warnings[20], "s.vrs: … und 4980 weitere unbekannte Namen.");
}

TEST(RibSetFile, EverySparSectionIsTakenInTheOrderOfItsNumber) {
  const auto spar = [](int number, int width) {
    return "[Holm" + std::to_string(number) + "]\nBreite=" + std::to_string(width) +
           "\nTiefe=1\nAbstandWurzel=9\n";
  };
  std::vector<std::string> warnings;
  const RibSetDesign design =
      ParseRibSet(With("Rippen=2\n" + spar(10, 4) + spar(3, 2) + spar(1, 1)), "s.vrs", &warnings);
  ASSERT_EQ(design.spars.size(), 3u) << "[Holm3] without [Holm2] is still a spar";
  EXPECT_EQ(design.spars[0].width, 1);
  EXPECT_EQ(design.spars[1].width, 2);
  EXPECT_EQ(design.spars[2].width, 4);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST(RibSetFile, EmptyStationListAndNamesGivenTwiceAreRefused) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"empty station list", With("Stationen=;"),
       "s.vrs: [Rippensatz] Stationen nennt keine Station."},
      {"blank station list", With("Stationen= ; ;"),
       "s.vrs: [Rippensatz] Stationen nennt keine Station."},
      {"key twice", With("Rippen=2\nSpannweite=700"),
       "s.vrs: Zeile 7: [Rippensatz] Spannweite steht schon in Zeile 5."},
      {"key twice, once with umlaut", With("Rippen=2\nSchraenkung=1\nSchr\xE4nkung=2"),
       "s.vrs: Zeile 8: [Rippensatz] Schr\xC3\xA4nkung steht schon in Zeile 7."},
      {"section twice", With("Rippen=2\n[Laser]\nAbstand=1\n[laser]\nDrehen=ja"),
       "s.vrs: Zeile 9: der Abschnitt [laser] steht schon in Zeile 7."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseRibSet(c.text, "s.vrs"), RibSetError, c.message);
  }
}

TEST(RibSetFile, FileOverOneMebibyteIsRefusedUnread) {
  test::TempDir dir;
  // The padding alone is 2 MiB of comment characters, so the file comes to just over 2 MiB.
  const std::string padding(2 * 1024 * 1024, ';');
  const std::string big = dir.Write("gross.vrs", With("Rippen=2") + padding + "\n");
  EXPECT_THROW_MSG(ReadRibSetFile(big), RibSetError,
                   big +
                       ": die Datei ist mit 2 MiB zu groß für einen Rippensatz (höchstens 1 MiB).");
  const std::string limit = With("Rippen=2");
  // Newlines pad the file to exactly kMaxFileSize bytes; it is still read, so the limit itself is
  // allowed.
  const std::string fits =
      dir.Write("knapp.vrs", limit + std::string(kMaxFileSize - limit.size(), '\n'));
  EXPECT_EQ(ReadRibSetFile(fits).ribCount, 2) << "exactly 1 MiB is read";
}

TEST(RibSetFile, BuildingBoardAndControlSurfacesReadDefaultedAndWrittenBack) {
  const RibSetDesign design = ParseRibSet(
      With("Rippen=7\n[Helling]\nHals=2,5\n[Ruder2]\nVon=300\nBis=600\nTiefeAnfang=50\n"
           "TiefeEnde=40\nHilfsholm=3\nRuderleiste=4\n[ruder1]\nvon=0\nbis=100\ntiefeanfang=30"),
      "s.vrs");
  // A [Helling] section holding only Hals already sets a board; the rest take defaults: bottom
  // side, clearance 3, positions 10 and 90, width 6.
  ASSERT_TRUE(design.board);
  EXPECT_FALSE(design.board->top);
  EXPECT_EQ(design.board->clearance, 3);
  EXPECT_EQ(design.board->positions, (std::vector<double>{10, 90}));
  EXPECT_EQ(design.board->width, 6);
  EXPECT_EQ(design.board->neck, 2.5);
  ASSERT_EQ(design.controlSurfaces.size(), 2u);
  // In the order of their numbers; TiefeEnde defaults to TiefeAnfang.
  const ControlSurface& first = design.controlSurfaces[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.depthTo, 30);
  // Spalt defaults to 1, Hilfsholm and Ruderleiste to 0.
  EXPECT_EQ(first.gap, 1);
  EXPECT_EQ(first.falseSpar, 0);
  EXPECT_EQ(first.leadingEdge, 0);
  const ControlSurface& second = design.controlSurfaces[1];
  EXPECT_EQ(second.from, 300);
  EXPECT_EQ(second.to, 600);
  EXPECT_EQ(second.depthFrom, 50);
  EXPECT_EQ(second.depthTo, 40);
  EXPECT_EQ(second.falseSpar, 3);
  EXPECT_EQ(second.leadingEdge, 4);
  const std::string text = RibSetText(design);
  // Unlike the earlier optional keys, board and surface defaults are written out in full once
  // their section exists, Spalt=1 included.
  EXPECT_NE(text.find("[Helling]\r\nSeite=unten\r\nAbstand=3\r\nPositionen=10 90\r\nBreite=6\r\n"
                      "Hals=2.5\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[Ruder2]\r\nVon=300\r\nBis=600\r\nTiefeAnfang=50\r\nTiefeEnde=40\r\n"
                      "Spalt=1\r\nHilfsholm=3\r\nRuderleiste=4\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(RibSetText(ParseRibSet(text, "s.vrs")), text);
  // Missing: no tabs, no split, and nothing written.
  const RibSetDesign plain = ParseRibSet(With("Rippen=2"), "s.vrs");
  EXPECT_FALSE(plain.board);
  EXPECT_TRUE(plain.controlSurfaces.empty());
  EXPECT_EQ(RibSetText(plain).find("Helling"), std::string::npos);
  EXPECT_EQ(RibSetText(plain).find("Ruder"), std::string::npos);
  // A board on top and one surface over the whole span parse without warnings.
  std::vector<std::string> warnings;
  ParseRibSet(With("Rippen=2\n[Helling]\nSeite=oben\n[Ruder1]\nVon=0\nBis=600\nTiefeAnfang=30"),
              "s.vrs", &warnings);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(RibSetFile, BuildingBoardAndControlSurfacesRefusedNamingKeyAndRib) {
  const std::string surface = "[Ruder1]\nVon=100\nBis=300\nTiefeAnfang=40\n";
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // With Rippen=4 the ribs stand at 0, 200, 400 and 600 mm; 100–300 and 200–600 both cover the
  // second rib at 200, which the message names. With Rippen=2 the ribs stand only at 0 and 600, so
  // the overlap 250–300 holds no rib and the message names none; 100–300 beside 300–600 share only
  // the point 300 and pass.
  const Case cases[] = {
      {"side", With("Rippen=2\n[Helling]\nSeite=links"),
       "s.vrs: [Helling] Seite: „links“ ist weder „oben“ noch „unten“."},
      {"no clearance", With("Rippen=2\n[Helling]\nAbstand=0"),
       "s.vrs: [Helling] Abstand muss größer als 0 sein (steht: 0)."},
      {"position beyond the chord", With("Rippen=2\n[Helling]\nPositionen=10 101"),
       "s.vrs: [Helling] Positionen muss zwischen 0 und 100 liegen (steht: 101)."},
      {"neck as wide as the tab", With("Rippen=2\n[Helling]\nBreite=4\nHals=4"),
       "s.vrs: [Helling] Hals muss schmaler als die Breite 4 sein (steht: 4)."},
      {"neck longer than the clearance", With("Rippen=2\n[Helling]\nAbstand=1,5\nHals=2"),
       "s.vrs: [Helling] Abstand muss mit Hals größer als 1,5 mm sein (steht: 1,5)."},
      {"no depth", With("Rippen=2\n[Ruder1]\nVon=0\nBis=600"),
       "s.vrs: [Ruder1] TiefeAnfang fehlt."},
      {"beyond the span", With("Rippen=2\n[Ruder1]\nVon=0\nBis=700\nTiefeAnfang=40"),
       "s.vrs: [Ruder1] Bis muss zwischen 0 und 600 liegen (steht: 700)."},
      {"ends ahead of its start", With("Rippen=2\n[Ruder1]\nVon=300\nBis=200\nTiefeAnfang=40"),
       "s.vrs: [Ruder1] Bis muss hinter Von 300 liegen (steht: 200)."},
      {"two sharing rib 2 at 200 mm",
       With("Rippen=4\n" + surface + "[Ruder2]\nVon=200\nBis=600\nTiefeAnfang=40"),
       "s.vrs: Rippe 2: [Ruder1] und [Ruder2] überschneiden sich."},
      {"overlapping between ribs",
       With("Rippen=2\n" + surface + "[Ruder2]\nVon=250\nBis=500\nTiefeAnfang=40"),
       "s.vrs: [Ruder1] und [Ruder2] überschneiden sich."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseRibSet(c.text, "s.vrs"), RibSetError, c.message);
  }
  // Touching at a station no rib stands on: one surface ends, the next begins.
  EXPECT_NO_THROW(ParseRibSet(
      With("Rippen=2\n" + surface + "[Ruder2]\nVon=300\nBis=600\nTiefeAnfang=40"), "s.vrs"));
}

TEST(RibSetFile, MistypedBoardAndControlSurfaceNamesAreNamed) {
  std::vector<std::string> warnings;
  const RibSetDesign design =
      ParseRibSet(With("Rippen=2\n[Heling]\nBreite=4\n[Helling]\nPosition=20\n[Ruder 1]\nVon=0\n"
                       "[Ruder2]\nVon=0\nBis=600\nTiefeAnfang=30\nRuderleist=3"),
                  "s.vrs", &warnings);
  // [Heling] is skipped with a suggestion; Position in [Helling] is unknown, so the positions keep
  // their defaults 10 and 90; [Ruder 1] is skipped, leaving only surface 2.
  ASSERT_TRUE(design.board);
  EXPECT_EQ(design.board->positions, (std::vector<double>{10, 90}));
  ASSERT_EQ(design.controlSurfaces.size(), 1u);
  EXPECT_EQ(design.controlSurfaces[0].number, 2);
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "s.vrs: Unbekannter Abschnitt „Heling“ – gemeint: „Helling“?",
                "s.vrs: [Helling] Unbekannter Schlüssel „Position“ – gemeint: „Positionen“?",
                "s.vrs: [Ruder 1] ist kein Ruder: Ruder heißen [Ruder1], [Ruder2] … (ohne "
                "Leerzeichen, ab 1); der Abschnitt wird übergangen.",
                "s.vrs: [Ruder2] Unbekannter Schlüssel „Ruderleist“ – gemeint: „Ruderleiste“?",
            }));
}
