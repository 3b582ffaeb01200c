// The program run as a user runs it, without a display: rib sets whose tip
// file comes in another variant give the same ribs, read back from the DXF
// by Debian's ezdxf; damaged files are refused with nothing written; --check
// tells every file and ends with the right code.
#include "AirfoilFiles.h"
#include "support/Command.h"
#include "support/ContourMismatch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <sstream>

using namespace velkori;
using test::FileStyle;

namespace {

// The root and tip sections every test here writes. Only the tip's file is varied, damaged or
// opened.
const test::Points kRoot = test::SeligPoints("2412", 61);
const test::Points kTip = test::SeligPoints("0009", 41);

// Three ribs, washout about a pivot, two spars: every step that measures on
// the chord takes part.
std::string SetText(const std::string& tipFile) {
  // Only the tip file name changes between runs, so any difference in the ribs comes from reading
  // that file. Rippen=3 yields the three cut contours the first test expects.
  return "[Rippensatz]\nWurzelprofil=root.dat\nRandprofil=" + tipFile +
         "\nWurzeltiefe=200\nRandtiefe=120\nSpannweite=600\nRippen=3\nSchraenkung=2\n"
         "Drehpunkt=25\n[Holm1]\nSeite=oben\nBreite=5\nTiefe=3\nAbstandWurzel=50\n"
         "AbstandRand=35\n[Holm2]\nSeite=unten\nBreite=4\nTiefe=3\nAbstandWurzel=50\n";
}

// Starts at -1 so that a run whose code was never set matches neither 0 nor 1, the codes the tests
// expect.
struct ExportRun {
  int exitCode = -1;
  std::string errors;
};

// Runs the headless export with standard error sent to a file named after the output plus ".err",
// then reads it back. dir.Read is given only the file name, so output must lie directly in dir, as
// every caller's dir.File path does.
ExportRun Export(const test::TempDir& dir, const std::string& output, const std::string& set) {
  const test::CommandResult result = test::RunCommand(
      test::HeadlessExportCommand(VELKORI_PROGRAM, output, set) + " 2>'" + output + ".err'");
  ExportRun run{result.exitCode, {}};
  run.errors = dir.Read(std::filesystem::path(output).filename().string() + ".err");
  return run;
}

// The cut contours of a DXF as ezdxf reads them, in the file's order.
std::vector<geo::Path> CutContours(const std::string& dxf) {
  // The script prints one line per entity. Every stream is set to the classic locale so numbers
  // with a decimal point parse whatever the process locale is.
  const test::CommandResult read = test::RunCommand(
      "/usr/bin/python3 '" + std::string(VELKORI_READ_VECTOR_SCRIPT) + "' '" + dxf + "'");
  EXPECT_EQ(read.exitCode, 0) << dxf;
  std::istringstream lines(read.output);
  lines.imbue(std::locale::classic());
  std::vector<geo::Path> contours;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    std::string kind, layer;
    int closed = 0;
    std::size_t count = 0;
    fields >> kind >> layer;
    // Lines of any other kind, or on any other layer, are skipped.
    if (kind != "POLY" || layer != "Schnitt")
      continue;
    // After the kind and layer come the closed flag, which is read but not used, and the point
    // count. The path is sized to the count first and then filled with that many x/y pairs from
    // the same line.
    fields >> closed >> count;
    geo::Path path(count);
    for (geo::Point& p : path)
      fields >> p.x >> p.y;
    contours.push_back(path);
  }
  return contours;
}

struct TipVariant {
  const char* name;
  std::string file;
  std::string text;
};

// Each style starts from the defaults and sets the fields its row name lists. The texts depend
// only on kTip, so they are built once here.
std::vector<TipVariant> TipVariants() {
  FileStyle lednicer;
  lednicer.lednicer = true;
  lednicer.percent = true;
  lednicer.comma = true;
  lednicer.lineEnd = "\r\n";
  FileStyle bare;
  bare.nameLine = false;
  bare.afterHeader = "# aus einem Entwurfsprogramm\n";
  bare.after = "Bemerkung: nachgemessen\n";
  FileStyle reversedPercent;
  reversedPercent.reversed = true;
  reversedPercent.percent = true;
  return {
      {"Lednicer in percent with commas, as .koo", "tip.koo",
       test::FileText("Rand", kTip, lednicer)},
      {"no name line, comments and a remark", "tip.dat", test::FileText("", kTip, bare)},
      {"lower surface first, percent in a .dat", "tip2.dat",
       test::FileText("Rand", kTip, reversedPercent)},
      {"densified to 201 points", "dense.dat",
       test::FileText("Rand", test::Densified(kTip, 4), {})},
      {"tilted by 1.56° and moved", "tilted.dat",
       test::FileText("Rand", test::Tilted(kTip, -1.56, 0.01, 0.028), {})},
  };
}

} // namespace

TEST(AirfoilProgram, ATipInAnyVariantGivesTheRibsOfItsSeligOriginal) {
  test::TempDir dir;
  dir.Write("root.dat", test::FileText("Wurzel", kRoot, {}));
  dir.Write("tip-selig.dat", test::FileText("Rand", kTip, {}));
  // The reference run uses the same set with the tip in plain Selig form. Its three contours are
  // what every variant must reproduce.
  const std::string original = dir.Write("original.vrs", SetText("tip-selig.dat"));
  ASSERT_EQ(Export(dir, dir.File("original.dxf"), original).exitCode, 0);
  const std::vector<geo::Path> expected = CutContours(dir.File("original.dxf"));
  ASSERT_EQ(expected.size(), 3u);
  for (const TipVariant& v : TipVariants()) {
    SCOPED_TRACE(v.name);
    // The tip file, variant.vrs and variant.dxf are rewritten on each pass, so every row is a
    // fresh export into the same paths.
    dir.Write(v.file, v.text);
    const std::string set = dir.Write("variant.vrs", SetText(v.file));
    const ExportRun run = Export(dir, dir.File("variant.dxf"), set);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<geo::Path> got = CutContours(dir.File("variant.dxf"));
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // In place, not only in shape: the boxes must agree as well.
      const geo::Box a = geo::BoundsOf(got[i]), b = geo::BoundsOf(expected[i]);
      // Position is checked through the minimum corner of each bounding box. ContourMismatch then
      // checks the shape, also to 1e-3.
      EXPECT_NEAR(a.minX, b.minX, 1e-3) << "rib " << i + 1;
      EXPECT_NEAR(a.minY, b.minY, 1e-3) << "rib " << i + 1;
      EXPECT_LT(test::ContourMismatch(got[i], expected[i]), 1e-3) << "rib " << i + 1;
    }
  }
}

TEST(AirfoilProgram, DamagedTipFilesAreRefusedAndNothingWritten) {
  test::TempDir dir;
  dir.Write("root.dat", test::FileText("Wurzel", kRoot, {}));
  const std::string good = test::FileText("Rand", kTip, {});
  const std::size_t row17 = [&] {
    std::size_t at = 0;
    for (int line = 1; line < 17; ++line)
      at = good.find('\n', at) + 1;
    return at;
  }();
  std::string crossed = "Rand\n";
  // Written directly rather than through FileText. For x strictly between 0.3 and 0.6 both
  // surfaces have y negated, so upper and lower swap there and the outline crosses itself.
  for (auto [x, y] : kTip)
    crossed += std::to_string(x) + " " + std::to_string(x > 0.3 && x < 0.6 ? -y : y) + "\n";
  std::string mixed = good;
  mixed.replace(mixed.find('.', row17), 1, ",");
  const struct {
    const char* name;
    std::string text;
    std::string reason;
  } cases[] = {
      {"a third column", std::string(good).insert(good.find('\n', row17), " 0.5"),
       "3 Zahlen in Zeile 17, erwartet werden 2"},
      {"two tables", good + good.substr(good.find('\n') + 1), "zwei Tabellen in einer Datei"},
      {"crossing surfaces", crossed, "der Umriss kreuzt sich selbst"},
      {"mixed separators", mixed, "Dezimalpunkt und Dezimalkomma gemischt in Zeile 17"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("tip.dat", c.text);
    const std::string set = dir.Write("set.vrs", SetText("tip.dat"));
    const ExportRun run = Export(dir, dir.File("out.dxf"), set);
    // A refused tip must end with code 1 and leave no output file behind.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.dxf")));
    // rfind with position 0 tests that the error text begins with this prefix: program, set path,
    // section, key and quoted tip file. The case's reason must then appear somewhere in the text.
    EXPECT_EQ(run.errors.rfind("velkori: " + set + ": [Rippensatz] Randprofil „tip.dat“: ", 0), 0u)
        << run.errors;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
  }
}

TEST(AirfoilProgram, ExportTellsWarningsOnStandardErrorAndStillWrites) {
  test::TempDir dir;
  dir.Write("root.dat", test::FileText("Wurzel", kRoot, {}));
  test::Points open = kTip;
  // Opens the trailing edge by 0.008 of the chord, half up on the first point and half down on the
  // last. The warning reports this as 0,8 %.
  open.front().second += 0.004;
  open.back().second -= 0.004;
  dir.Write("open.dat", test::FileText("Rand", open, {}));
  const std::string set = dir.Write("set.vrs", SetText("open.dat"));
  const ExportRun run = Export(dir, dir.File("out.svg"), set);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.File("out.svg")));
  // Standard error must hold exactly this one warning line, with the same prefix as a refusal,
  // while the file is still written and the code stays 0.
  EXPECT_EQ(run.errors, "velkori: " + set +
                            ": [Rippensatz] Randprofil „open.dat“: Endleiste offen 0,8 % der "
                            "Sehne; die Rippe schließt sie mit einer Geraden\n");
}

TEST(AirfoilProgram, CheckTellsEveryFileAndEndsWithOneWhenAnyIsRefused) {
  test::TempDir dir;
  const std::string good = dir.Write("good.dat", test::FileText("Gut", kRoot, {}));
  const std::string bad = dir.Write("bad.dat", "Schlecht\n0 0 0\n1 0 0\n");
  // Removes every display variable from the environment, so --check must work with no display
  // available.
  const auto check = [](const std::string& arguments) {
    return test::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                            std::string(VELKORI_PROGRAM) + "' --check " + arguments);
  };
  const test::CommandResult one = check("'" + good + "'");
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_EQ(one.output, good + ": Selig · 61 Punkte · Dicke 12 % bei 30 % · Wölbung 2 % bei "
                               "40 % · Endleiste geschlossen\n");
  // A NACA name is given in place of a file. Each argument is reported in order, a refusal does
  // not stop the ones after it, and any refusal makes the code 1.
  const test::CommandResult both = check("'" + good + "' '" + bad + "' 'NACA 0012'");
  EXPECT_EQ(both.exitCode, 1);
  EXPECT_EQ(both.output, one.output + bad +
                             ": abgelehnt\n  Grund: 3 Zahlen in Zeile 2, erwartet "
                             "werden 2\nNACA 0012: NACA-Gleichungen · 241 Punkte · "
                             "Dicke 12 % bei 30 % · ohne Wölbung · "
                             "Endleiste geschlossen\n");
  // No arguments at all gives code 2, distinct from the 1 for a refused file.
  EXPECT_EQ(check("").exitCode, 2);
}
