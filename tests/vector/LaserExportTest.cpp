// velkori --export of rib sets for the laser cutter, run as a user runs it,
// without a display; the files read back by Debian's ezdxf and measured with
// Debian's shapely (check_laser.py), independent of the program's geometry.
#include "support/Command.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

using namespace velkori;

namespace {

// kPanel is a whole rib set with CRLF line ends. Set() and the pair test drop its first line, the
// [Rippensatz] header, and write their own header with a Rippen count in front of it, so every
// remaining key still falls under that section. The two profile names are the files SetUp copies
// into the temporary folder.
const std::string kPanel = "[Rippensatz]\r\n"
                           "Wurzelprofil=NACA2412.KOO\r\n"
                           "Randprofil=NACA0009.DAT\r\n"
                           "Wurzeltiefe=200\r\n"
                           "Randtiefe=120\r\n"
                           "Spannweite=900\r\n"
                           "Pfeilung=20\r\n"
                           "Schraenkung=2\r\n"
                           "BeplankungOben=1,5\r\n"
                           "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefe=4\r\nAbstandWurzel=50\r\n"
                           "AbstandRand=35\r\n"
                           "[Holm2]\r\nSeite=unten\r\nBreite=4\r\nTiefe=3\r\nAbstandWurzel=50\r\n"
                           "[Endleiste]\r\nBreite=6\r\n";

using Result = velkori::test::CommandResult;

// The program with no display; what it says on stderr comes back as output.
Result Export(const std::string& output, const std::string& input) {
  // The order of the redirections matters: stderr is first joined to the captured stdout, and only
  // then is stdout sent to /dev/null. The result is that only the program's messages reach output.
  // With the two swapped, both streams would be lost.
  return velkori::test::RunCommand(
      velkori::test::HeadlessExportCommand(VELKORI_PROGRAM, output, input) + " 2>&1 >/dev/null");
}

// Runs the independent checker script. The arguments are appended as they stand, so each caller
// wraps every file path in single quotes itself.
Result Check(const std::string& arguments) {
  return velkori::test::RunCommand("/usr/bin/python3 '" + std::string(VELKORI_CHECK_LASER_SCRIPT) +
                                   "' " + arguments);
}

// The number after a word in the checker's or the program's output.
double Figure(const std::string& text, const std::string& pattern) {
  std::smatch match;
  // The pattern is the word, an optional space, then digits with an optional fraction after a dot
  // or a comma; "KERF_DEVIATION 0,0003" gives 0.0003. Only the first match counts. A missing word
  // yields -1, which makes the later GE, GT and EQ checks against counts fail instead of passing
  // by accident.
  if (!std::regex_search(text, match, std::regex(pattern + " ?([0-9]+(?:[.,][0-9]+)?)")))
    return -1;
  std::string number = match[1];
  // German output writes decimals with a comma. Without this step std::stod would stop at the
  // comma and read "1,5" as 1.
  std::replace(number.begin(), number.end(), ',', '.');
  return std::stod(number);
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file is reported here but still returns an empty string, so the caller's byte
  // comparison fails as well.
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LaserExport : public ::testing::Test {
protected:
  void SetUp() override {
    // The sets name their profiles by bare file name, so both profile files are placed next to the
    // set files before any test writes a set.
    for (const char* name : {"NACA2412.KOO", "NACA0009.DAT"})
      std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + name, dir.File(name));
  }

  std::string Set(const std::string& name, int ribs, const std::string& laser) {
    // The set is built as header, Rippen count, the rest of kPanel, then the caller's extra
    // sections. The returned path is what Export takes as input and what the error messages quote
    // back.
    return dir.Write(name, "[Rippensatz]\r\nRippen=" + std::to_string(ribs) + "\r\n" +
                               kPanel.substr(kPanel.find('\n') + 1) + laser);
  }

  // Each TEST_F gets a fresh fixture and so a fresh folder; files from one test never reach
  // another.
  test::TempDir dir;
};

} // namespace

TEST_F(LaserExport, KerfPathLiesHalfTheKerfFromTheExactContour) {
  for (const char* kerf : {"0.2", "0.45"}) {
    SCOPED_TRACE(kerf);
    // Both kerf widths write to the same four file names, so the second pass overwrites the first
    // pass's files before comparing them.
    const std::string exact = Set("exact.vrs", 5, "[Erleichterung]\r\nAnzahl=2\r\nSteg=3\r\n");
    const std::string kerfed = Set("kerfed.vrs", 5,
                                   std::string("[Laser]\r\nSchnittbreite=") + kerf +
                                       "\r\n[Erleichterung]\r\nAnzahl=2\r\nSteg=3\r\n");
    ASSERT_EQ(Export(dir.File("exact.dxf"), exact).exitCode, 0);
    ASSERT_EQ(Export(dir.File("kerfed.dxf"), kerfed).exitCode, 0);
    const Result check =
        Check("kerf '" + dir.File("kerfed.dxf") + "' '" + dir.File("exact.dxf") + "' " + kerf);
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // At least five compared ribs make sure the deviation below is measured over every rib, not
    // over none.
    EXPECT_GE(Figure(check.output, "RIBS"), 5);
    EXPECT_LT(Figure(check.output, "KERF_DEVIATION"), 0.001) << check.output;
  }
}

TEST_F(LaserExport, ThirtyRibsNestedOnSheetsOneFileEach) {
  struct Case {
    const char* name;
    double width, height, gap;
    const char* turn;
  };
  // std::to_string of a double gives six decimals: Tafelbreite=600.000000 and Abstand=2.000000. So
  // the set files carry dot decimals, and the checker gets "2.000000" as the gap.
  for (const Case c : {Case{"strip", 600, 100, 2, "ja"}, Case{"square", 300, 300, 3, "nein"}}) {
    SCOPED_TRACE(c.name);
    const std::string laser =
        "[Laser]\r\nSchnittbreite=0,2\r\nTafelbreite=" + std::to_string(c.width) +
        "\r\nTafelhoehe=" + std::to_string(c.height) + "\r\nAbstand=" + std::to_string(c.gap) +
        "\r\nDrehen=" + c.turn + "\r\n[Erleichterung]\r\nAnzahl=3\r\nSteg=3\r\n";
    const std::string set = Set(std::string(c.name) + ".vrs", 30, laser);
    const Result dxf = Export(dir.File(std::string(c.name) + ".dxf"), set);
    ASSERT_EQ(dxf.exitCode, 0) << dxf.output;
    // The sheet count is the first number directly after "velkori:" on stderr. "weniger als"
    // carries a lower bound the program reports, and a missing bound (-1) makes the check below
    // fail.
    const double sheets = Figure(dxf.output, "velkori:");
    const double lowerBound = Figure(dxf.output, "weniger als");
    ASSERT_GE(sheets, 1) << dxf.output;
    EXPECT_LE(sheets, lowerBound + 1) << dxf.output;
    EXPECT_GT(Figure(dxf.output, "Ausnutzung"), 0) << dxf.output;

    std::string files;
    // The sheet count is whole, so comparing the int with the double stops exactly after the last
    // sheet.
    for (int i = 1; i <= sheets; ++i) {
      const std::string file = dir.File(std::string(c.name) + "-" + std::to_string(i) + ".dxf");
      EXPECT_TRUE(std::filesystem::exists(file)) << file;
      files += " '" + file + "'";
    }
    // With a sheet size set, only NAME-1 to NAME-n are written: neither the plain NAME.dxf nor a
    // sheet beyond the count exists.
    EXPECT_FALSE(std::filesystem::exists(dir.File(std::string(c.name) + ".dxf")));
    EXPECT_FALSE(std::filesystem::exists(
        dir.File(std::string(c.name) + "-" + std::to_string(int(sheets) + 1) + ".dxf")));
    // Labels and lines measured as written, in the DXF sheets and the SVG ones.
    ASSERT_EQ(Export(dir.File(std::string(c.name) + ".svg"), set).exitCode, 0);
    std::string svgFiles;
    for (int i = 1; i <= sheets; ++i)
      svgFiles += " '" + dir.File(std::string(c.name) + "-" + std::to_string(i) + ".svg") + "'";
    for (const std::string& sheetFiles : {files, svgFiles}) {
      // The checker gets the part count, the gap and the kerf 0.2 of the set, then every sheet
      // file. It runs once for the DXF sheets and once for the SVG sheets.
      const Result check = Check("nest 30 " + std::to_string(c.gap) + " 3 0.2" + sheetFiles);
      EXPECT_EQ(check.exitCode, 0) << check.output;
      EXPECT_EQ(Figure(check.output, "PARTS"), 30) << check.output;
      EXPECT_EQ(Figure(check.output, "LABELS"), 30) << check.output;
      EXPECT_GT(Figure(check.output, "LINES"), 30) << "marks and lines off the cut remain";
    }
  }
}

// Sets that use none of the optional part keys (Anzahl, Mindestdicke, ...)
// come out byte for byte as before them: the files in unchanged/ were
// exported by the program as it was then. Templates only: the nested sheets
// change whenever the packer learns a better place.
TEST_F(LaserExport, SetWithoutTheOptionalPartKeysComesOutAsBefore) {
  for (const char* name : {"vorlage.svg", "vorlage.dxf"}) {
    SCOPED_TRACE(name);
    const std::string file(name);
    // For "vorlage.svg", stem is "vorlage" and the extension from rfind is ".svg", so the export
    // writes to exactly the file name being compared.
    const std::string stem = file.substr(0, file.find_first_of("-."));
    const std::string set =
        dir.Write(stem + ".vrs", Bytes(std::string(VELKORI_UNCHANGED_DIR) + "/" + stem + ".vrs"));
    const Result result = Export(dir.File(stem + file.substr(file.rfind('.'))), set);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Comparing with == inside EXPECT_TRUE keeps a failure message to this line rather than
    // printing both files' bytes.
    EXPECT_TRUE(dir.Read(name) == Bytes(std::string(VELKORI_UNCHANGED_DIR) + "/" + name))
        << name << " differs from the export before the new keys";
  }
}

// Anzahl=2: both halves' ribs cut, each piece labelled as the one rib it is.
TEST_F(LaserExport, EveryRibNestedAsManyTimesAsTheSetAsks) {
  // Six ribs asked for twice give twelve parts, which the checker gets as "6x2". Without an
  // [Erleichterung] section, the third checker argument is 0.
  const std::string set =
      dir.Write("paar.vrs", "[Rippensatz]\r\nRippen=6\r\nAnzahl=2\r\n" +
                                kPanel.substr(kPanel.find('\n') + 1) +
                                "[Laser]\r\nSchnittbreite=0,2\r\nTafelbreite=600\r\n"
                                "Tafelhoehe=150\r\nAbstand=2\r\n");
  const Result dxf = Export(dir.File("paar.dxf"), set);
  ASSERT_EQ(dxf.exitCode, 0) << dxf.output;
  // A missing count becomes int(-1), which the next assertion rejects.
  const int sheets = int(Figure(dxf.output, "velkori:"));
  ASSERT_GE(sheets, 1) << dxf.output;
  std::string files;
  for (int i = 1; i <= sheets; ++i)
    files += " '" + dir.File("paar-" + std::to_string(i) + ".dxf") + "'";
  const Result check = Check("nest 6x2 2 0 0.2" + files);
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_EQ(Figure(check.output, "PARTS"), 12) << check.output;
  EXPECT_EQ(Figure(check.output, "LABELS"), 12) << check.output;
}

// Tabs are part of each rib's cut; an aileron's rear parts are parts of
// their own ("Rippe 4 R"), nested, kerfed and labelled as the ribs are.
TEST_F(LaserExport, TabsAndControlSurfacePartsNestedAsPartsOfTheirOwn) {
  // The rudder runs from 500 to 900 mm of the 900 mm span. Its rear parts add three parts per copy
  // on top of the twelve rib parts.
  const std::string set =
      dir.Write("ruder.vrs",
                "[Rippensatz]\r\nRippen=6\r\nAnzahl=2\r\n" + kPanel.substr(kPanel.find('\n') + 1) +
                    "[Helling]\r\nPositionen=15 60 90\r\nHals=2\r\n"
                    "[Ruder1]\r\nVon=500\r\nBis=900\r\nTiefeAnfang=50\r\nTiefeEnde=35\r\n"
                    "Hilfsholm=3\r\nRuderleiste=3\r\n"
                    "[Erleichterung]\r\nAnzahl=2\r\nSteg=3\r\n"
                    "[Laser]\r\nSchnittbreite=0,2\r\nTafelbreite=600\r\n"
                    "Tafelhoehe=150\r\nAbstand=2\r\n");
  for (const char* type : {"dxf", "svg"}) {
    SCOPED_TRACE(type);
    // The stem holds the type, so the DXF run writes ruder-dxf-N.dxf and the SVG run
    // ruder-svg-N.svg, and neither run overwrites the other.
    const std::string stem = dir.File(std::string("ruder-") + type);
    const Result result = Export(stem + "." + type, set);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const int sheets = int(Figure(result.output, "velkori:"));
    ASSERT_GE(sheets, 1) << result.output;
    std::string files;
    for (int i = 1; i <= sheets; ++i)
      files += " '" + stem + "-" + std::to_string(i) + "." + type + "'";
    // Stations 0, 180, ... 900: ribs 4 to 6 lie within 500-900.
    const Result check = Check("nest 6x2/4-6 2 3 0.2" + files);
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_EQ(Figure(check.output, "PARTS"), 18) << check.output;
    EXPECT_EQ(Figure(check.output, "LABELS"), 18) << check.output;
  }
}

TEST_F(LaserExport, BadLaserKeysWriteNothingAndSayWhyInGerman) {
  struct Case {
    const char* name;
    std::string laser, message;
  };
  const Case cases[] = {
      {"a sheet narrower than a rib", "[Laser]\r\nTafelbreite=150\r\nTafelhoehe=100\r\n",
       ": [Laser] Tafelbreite: Rippe 1 ("},
      {"a sheet lower than a rib", "[Laser]\r\nTafelbreite=600\r\nTafelhoehe=20\r\n",
       ": [Laser] Tafelhoehe: Rippe 1 ("},
      {"kerf above 2 mm", "[Laser]\r\nSchnittbreite=3\r\n",
       ": [Laser] Schnittbreite muss zwischen 0 und 2 liegen (steht: 3)."},
      {"web below 1 mm", "[Erleichterung]\r\nAnzahl=2\r\nSteg=0,5\r\n",
       ": [Erleichterung] Steg muss mindestens 1 mm sein (steht: 0,5)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string set = Set("bad.vrs", 3, c.laser);
    const Result result = Export(dir.File("bad.dxf"), set);
    EXPECT_EQ(result.exitCode, 1);
    // rfind(..., 0) == 0 means the output begins with the prefix. The message starts with
    // "velkori: ", then the set's full path, then the key's complaint.
    EXPECT_EQ(result.output.rfind("velkori: " + set + c.message, 0), 0u) << result.output;
    // Neither the single-file name nor the first sheet name may exist. The kerf and web cases have
    // no sheet size and would otherwise write bad.dxf.
    for (const char* name : {"bad.dxf", "bad-1.dxf"})
      EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
  }
}

TEST_F(LaserExport, ARibTooSmallForItsLabelIsNamed) {
  const std::string set =
      dir.Write("klein.vrs", "[Rippensatz]\r\nWurzelprofil=NACA0009.DAT\r\nWurzeltiefe=15\r\n"
                             "Randtiefe=60\r\nSpannweite=100\r\nRippen=2\r\n"
                             "[Laser]\r\nTafelbreite=100\r\nTafelhoehe=50\r\n");
  // Rib 1 has a 15 mm chord and rib 2 a 60 mm one. The label that does not fit is only a note: the
  // exit code stays 0 and the sheet is still written.
  const Result result = Export(dir.File("klein.dxf"), set);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("velkori: Rippe 1: die Beschriftung passt nicht in die Rippe.\n"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("Rippe 2:"), std::string::npos) << "the 60 mm rib has room";
  EXPECT_TRUE(std::filesystem::exists(dir.File("klein-1.dxf")));
}

// The sheet files of one export are written together: when one of them
// cannot be written (here a folder in its place), the others keep their old
// bytes and no temporary is left. Files of an earlier export with more
// sheets stay, and the export says which.
TEST_F(LaserExport, SheetFilesAreWrittenTogetherAndLeftOversNamed) {
  const std::string set =
      Set("satz.vrs", 30, "[Laser]\r\nTafelbreite=600\r\nTafelhoehe=100\r\nAbstand=2\r\n");
  const Result first = Export(dir.File("satz.svg"), set);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const int sheets = int(Figure(first.output, "velkori:"));
  ASSERT_GE(sheets, 2) << first.output;
  EXPECT_EQ(first.output.find("übrig"), std::string::npos) << first.output;

  dir.Write("satz-1.svg", "alte Tafel");
  std::filesystem::remove(dir.File("satz-2.svg"));
  // A folder in place of the second sheet makes its write fail, while satz-1.svg holds a known
  // marker text.
  std::filesystem::create_directory(dir.File("satz-2.svg"));
  const Result refused = Export(dir.File("satz.svg"), set);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.output.find("satz-2.svg: Dateizugriff verweigert"), std::string::npos)
      << refused.output;
  EXPECT_EQ(dir.Read("satz-1.svg"), "alte Tafel");
  // Temporary files start with ".velkori-", and none may remain after the refused export.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_NE(entry.path().filename().string().rfind(".velkori-", 0), 0u) << entry.path();

  std::filesystem::remove(dir.File("satz-2.svg"));
  // Files numbered one and two past the real sheet count stand for sheets of an earlier, larger
  // export.
  const std::string extra1 = "satz-" + std::to_string(sheets + 1) + ".svg";
  const std::string extra2 = "satz-" + std::to_string(sheets + 2) + ".svg";
  dir.Write(extra1, "von früher");
  dir.Write(extra2, "von früher");
  const Result again = Export(dir.File("satz.svg"), set);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  // The leftovers are listed in ascending order, comma-separated, on one line. They are named but
  // not deleted.
  EXPECT_NE(again.output.find("velkori: Von einem früheren Export übrig, nicht gelöscht: " +
                              extra1 + ", " + extra2 + "\n"),
            std::string::npos)
      << again.output;
  EXPECT_EQ(dir.Read(extra1), "von früher");
  EXPECT_NE(dir.Read("satz-1.svg"), "alte Tafel");

  // Without a sheet size one file, NAME.svg; every sheet file is left over.
  const Result plain = Export(dir.File("satz.svg"), Set("ohne.vrs", 3, ""));
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_TRUE(std::filesystem::exists(dir.File("satz.svg")));
  EXPECT_NE(plain.output.find("nicht gelöscht: satz-1.svg, satz-2.svg"), std::string::npos)
      << plain.output;
  // The list ends with the highest leftover number.
  EXPECT_NE(plain.output.find(", " + extra2 + "\n"), std::string::npos) << plain.output;
}
