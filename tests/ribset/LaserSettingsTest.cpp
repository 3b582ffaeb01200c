/*
 * Tests how the rib-set parser reads the laser and lightening-hole sections into design.laser. It
 * checks the defaults used when those sections are absent and the messages for out-of-range
 * values, each naming the file, section and key. It also checks that written text parses back to
 * the same text, and that saving runs the same checks and creates no file.
 */
#include "ribset/LaserSettings.h"

#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace velkori;
using namespace velkori::ribset;

namespace {

// A rib set with the given laser sections.
std::string WithLaser(const std::string& sections) {
  // The header always ends after Rippen=5 with CRLF line ends, and the caller's text is appended
  // as is, so it must begin with its own section header.
  return "[Rippensatz]\r\nWurzelprofil=a.dat\r\nWurzeltiefe=200\r\nRandtiefe=120\r\n"
         "Spannweite=600\r\nRippen=5\r\n" +
         sections;
}

} // namespace

TEST(LaserSettings, ReadWithCommentsAndCommasWrittenBackWithDots) {
  // The input mixes a trailing ";" comment, decimal commas, an all-caps key and a lower-case
  // [laser] header, so the test shows the reader accepts each of these.
  const RibSetDesign design = ParseRibSet(WithLaser("[laser]\r\n"
                                                    "Schnittbreite=0,25   ; kerf\r\n"
                                                    "Tafelbreite=600\r\n"
                                                    "TAFELHOEHE=100,5\r\n"
                                                    "Abstand=3\r\n"
                                                    "Drehen=Nein\r\n"
                                                    "[Erleichterung]\r\n"
                                                    "Anzahl=3\r\n"
                                                    "Steg=2,5\r\n"),
                                          "s.vrs");
  const LaserSettings& laser = design.laser;
  EXPECT_EQ(laser.kerf, 0.25);
  EXPECT_EQ(laser.sheetWidth, 600);
  EXPECT_EQ(laser.sheetHeight, 100.5);
  EXPECT_EQ(laser.gap, 3);
  EXPECT_FALSE(laser.mayTurn);
  // Nests() is true once both sheet width and height are given; the next test shows it false when
  // neither is.
  EXPECT_TRUE(laser.Nests());
  EXPECT_EQ(laser.holes.count, 3);
  EXPECT_EQ(laser.holes.web, 2.5);

  const std::string text = RibSetText(design);
  // The writer puts out one spelling whatever was read: [Laser], Tafelhoehe, dots, lower-case
  // nein, CRLF, and a blank line before [Erleichterung].
  EXPECT_NE(text.find("\r\n[Laser]\r\nSchnittbreite=0.25\r\nTafelbreite=600\r\nTafelhoehe=100.5"
                      "\r\nAbstand=3\r\nDrehen=nein\r\n\r\n[Erleichterung]\r\nAnzahl=3\r\n"
                      "Steg=2.5\r\n"),
            std::string::npos)
      << text;
  const RibSetDesign back = ParseRibSet(text, "s.vrs");
  // Writing, parsing and writing again gives identical text, so the written form is a fixed point
  // of the round trip.
  EXPECT_EQ(RibSetText(back), text);
}

TEST(LaserSettings, MissingSectionsMeanNoKerfNoSheetNoHoles) {
  // With both sections missing, the defaults are kerf 0, gap 2, turning allowed, no holes and a
  // web of 4.
  const LaserSettings laser = ParseRibSet(WithLaser(""), "s.vrs").laser;
  EXPECT_EQ(laser.kerf, 0);
  EXPECT_FALSE(laser.Nests()) << "ribs laid out in order, as without a sheet";
  EXPECT_EQ(laser.gap, 2);
  EXPECT_TRUE(laser.mayTurn);
  EXPECT_EQ(laser.holes.count, 0);
  EXPECT_EQ(laser.holes.web, 4);
}

TEST(LaserSettings, RefusesBadKeysNamingThemAndWritesNothing) {
  struct Case {
    const char* name;
    const char* sections;
    const char* message;
  };
  // Messages echo the value with a decimal comma even when it was written with a dot (2.5 becomes
  // 2,5). A sheet width or height given alone is refused.
  const Case cases[] = {
      {"negative kerf", "[Laser]\nSchnittbreite=-0,1",
       "s.vrs: [Laser] Schnittbreite muss zwischen 0 und 2 liegen (steht: -0,1)."},
      {"kerf above 2 mm", "[Laser]\nSchnittbreite=2.5",
       "s.vrs: [Laser] Schnittbreite muss zwischen 0 und 2 liegen (steht: 2,5)."},
      {"kerf not a number", "[Laser]\nSchnittbreite=dünn",
       "s.vrs: [Laser] Schnittbreite: „dünn“ ist keine Zahl."},
      {"negative sheet", "[Laser]\nTafelbreite=-600\nTafelhoehe=100",
       "s.vrs: [Laser] Tafelbreite darf nicht negativ sein (steht: -600)."},
      {"width without height", "[Laser]\nTafelbreite=600",
       "s.vrs: [Laser] Tafelhoehe fehlt zur Tafelbreite."},
      {"height without width", "[Laser]\nTafelhoehe=100",
       "s.vrs: [Laser] Tafelbreite fehlt zur Tafelhoehe."},
      {"negative gap", "[Laser]\nAbstand=-1",
       "s.vrs: [Laser] Abstand darf nicht negativ sein (steht: -1)."},
      {"turn neither yes nor no", "[Laser]\nDrehen=vielleicht",
       "s.vrs: [Laser] Drehen: „vielleicht“ ist weder „ja“ noch „nein“."},
      {"holes not whole", "[Erleichterung]\nAnzahl=2,5",
       "s.vrs: [Erleichterung] Anzahl: „2,5“ ist keine ganze Zahl."},
      {"negative holes", "[Erleichterung]\nAnzahl=-1",
       "s.vrs: [Erleichterung] Anzahl muss zwischen 0 und 50 liegen (steht: -1)."},
      {"web below 1 mm", "[Erleichterung]\nAnzahl=2\nSteg=0,8",
       "s.vrs: [Erleichterung] Steg muss mindestens 1 mm sein (steht: 0,8)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseRibSet(WithLaser(c.sections), "s.vrs"), RibSetError, c.message);
  }

  // Values from the dialog meet the same checks before anything is saved.
  RibSetDesign design = ParseRibSet(WithLaser(""), "s.vrs");
  // The web is set straight on the design, skipping the parser, as a value from the dialog would
  // arrive.
  design.laser.holes.web = 0.5;
  test::TempDir dir;
  // Here the message is prefixed with the path passed to SaveRibSetFile rather than a parse name.
  EXPECT_THROW_MSG(SaveRibSetFile(dir.File("a.vrs"), design), RibSetError,
                   dir.File("a.vrs") +
                       ": [Erleichterung] Steg muss mindestens 1 mm sein (steht: 0,5).");
  // A refused save leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.File("a.vrs")));
}
