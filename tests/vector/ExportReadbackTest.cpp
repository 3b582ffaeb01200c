// velkori --export run as a user runs it, without a display; the files read
// back by real readers and checked against the ribs built in this process.
#include "VectorReadback.h"
#include "ribset/RibSet.h"
#include "support/Command.h"
#include "support/ContourMismatch.h"
#include "support/TempDir.h"
#include "vector/VectorWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

using namespace velkori;

namespace {

const char* const kSet = "[Rippensatz]\r\n"
                         "Wurzelprofil=NACA2412.KOO\r\n"
                         "Randprofil=NACA0009.DAT\r\n"
                         "Wurzeltiefe=200\r\n"
                         "Randtiefe=120\r\n"
                         "Spannweite=600\r\n"
                         "Rippen=4\r\n"
                         "Pfeilung=20\r\n"
                         "Schraenkung=3\r\n"
                         "Drehpunkt=30\r\n"
                         "BeplankungOben=1,5\r\n"
                         "BeplankungUnten=1\r\n"
                         "[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefe=4\r\nAbstandWurzel=60\r\n"
                         "AbstandRand=40\r\n"
                         "[Holm2]\r\nSeite=unten\r\nBreite=4\r\nTiefe=3\r\nAbstandWurzel=60\r\n"
                         "[Nasenleiste]\r\nBreite=4\r\n[Endleiste]\r\nBreite=8\r\n";

using Item = test::VectorItem;
using Readback = test::VectorReadback;

// The program with no display at all: the export must not need one.
int Export(const std::string& output, const std::string& input, std::string& errors) {
  const std::string errorFile = output + ".stderr";
  const int exitCode = velkori::test::RunCommand(
                           velkori::test::HeadlessExportCommand(VELKORI_PROGRAM, output, input) +
                           " 2>'" + errorFile + "'")
                           .exitCode;
  std::ifstream in(errorFile);
  errors.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(errorFile);
  return exitCode;
}

Readback Read(const std::string& path) {
  return test::ReadVector(VELKORI_READ_VECTOR_SCRIPT, path);
}

std::vector<const Item*> OnLayer(const Readback& back, const std::string& kind,
                                 const std::string& layer) {
  std::vector<const Item*> found;
  for (const Item& item : back.items)
    if (item.kind == kind && item.layer == layer)
      found.push_back(&item);
  return found;
}

class ExportReadback : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"NACA2412.KOO", "NACA0009.DAT"})
      std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + name, dir.File(name));
    setPath = dir.Write("satz.vrs", kSet);
    set = ribset::LoadRibSet(setPath);
  }

  // The labels' words: TEXT on a layer of their own in DXF, the title of
  // the strokes' group in SVG.
  void CheckAgainstModel(const Readback& back, const std::string& labelKind,
                         const std::string& labelLayer) {
    const auto cuts = OnLayer(back, "POLY", "Schnitt");
    const auto labels = OnLayer(back, labelKind, labelLayer);
    ASSERT_EQ(cuts.size(), set.ribs.size());
    ASSERT_EQ(labels.size(), set.ribs.size());
    // Every label drawn as strokes, more of them than labels.
    EXPECT_GT(OnLayer(back, "POLY", "Beschriftung").size(), 4 * set.ribs.size());
    geo::Box previous;
    for (std::size_t i = 0; i < set.ribs.size(); ++i) {
      SCOPED_TRACE(i);
      const ribset::Rib& rib = set.ribs[i];
      EXPECT_TRUE(cuts[i]->closed);
      EXPECT_LT(velkori::test::ContourMismatch(cuts[i]->points, rib.cut.front().outer),
                5e-4); // 4 decimals as written
      EXPECT_EQ(labels[i]->text, rib.label);
      // In order downward, never closer than 5 mm.
      const geo::Box box = geo::BoundsOf(cuts[i]->points);
      if (i > 0) {
        EXPECT_GE(previous.minY - box.maxY, 5.0);
      }
      previous = box;
    }
    // Outline, inner lines and marks: the outlines are the closed ones.
    std::size_t outlines = 0;
    for (const Item* line : OnLayer(back, "POLY", "Linien"))
      if (line->closed) {
        ASSERT_LT(outlines, set.ribs.size());
        EXPECT_LT(velkori::test::ContourMismatch(line->points, set.ribs[outlines].outline), 5e-4);
        ++outlines;
      }
    EXPECT_EQ(outlines, set.ribs.size());
  }

  test::TempDir dir;
  std::string setPath;
  ribset::RibSet set;
};

} // namespace

TEST_F(ExportReadback, DxfInMillimetresReadByEzdxf) {
  std::string errors;
  const std::string dxf = dir.File("rippen.dxf");
  ASSERT_EQ(Export(dxf, setPath, errors), 0) << errors;
  EXPECT_EQ(errors, "");
  const Readback back = Read(dxf);
  EXPECT_EQ(back.header, "UNITS 4 ERRORS 0");
  CheckAgainstModel(back, "TEXT", "Beschriftungstext");
  for (const Item& item : back.items)
    EXPECT_NE(item.kind, "OTHER") << item.layer;
  // The words' layer off, so that no font of the CAD program's own is drawn.
  for (const Item* layer : OnLayer(back, "LAYER", "Beschriftungstext"))
    EXPECT_EQ(layer->text, "off");
  EXPECT_EQ(OnLayer(back, "LAYER", "Beschriftungstext").size(), 1u);
  EXPECT_EQ(OnLayer(back, "LAYER", "Beschriftung").front()->text, "on");
  EXPECT_TRUE(OnLayer(back, "TEXT", "Beschriftung").empty()) << "the laser layer holds strokes";
}

TEST_F(ExportReadback, SvgInMillimetresWithInkscapeLayers) {
  std::string errors;
  const std::string svg = dir.File("rippen.svg");
  ASSERT_EQ(Export(svg, setPath, errors), 0) << errors;
  const Readback back = Read(svg);
  // "SIZE <w>mm <h>mm 0 0 <w> <h>": one viewBox unit to the millimetre.
  std::istringstream header(back.header);
  header.imbue(std::locale::classic());
  std::string size, width, height;
  double box[4] = {};
  header >> size >> width >> height >> box[0] >> box[1] >> box[2] >> box[3];
  EXPECT_EQ(width, vec::MmNumber(box[2]) + "mm");
  EXPECT_EQ(height, vec::MmNumber(box[3]) + "mm");
  CheckAgainstModel(back, "LABEL", "Beschriftung");
  for (const Item& item : back.items)
    EXPECT_NE(item.kind, "TEXT") << "no font needed";
}

namespace {

// "nur 12,5 mm." as "nur #": the heights left for a spar.
std::string WithoutFigures(std::string text) {
  for (std::size_t at = 0; (at = text.find("nur ", at)) != std::string::npos;) {
    at += 4;
    const std::size_t end = text.find(" mm.", at);
    if (end != std::string::npos)
      text.replace(at, end + 4 - at, "#");
  }
  return text;
}

} // namespace

TEST_F(ExportReadback, BadInputWritesNothingAndSaysWhyInGerman) {
  const std::string kept = dir.Write("kept.svg", "old drawing");
  std::filesystem::create_directory(dir.File("ordner.svg"));
  const std::string bad =
      dir.Write("bad.vrs", std::string(kSet) + "[Holm3]\r\nBreite=5\r\n"
                                               "Tiefe=40\r\nAbstandWurzel=60\r\n");
  struct Case {
    const char* name;
    std::string output, input, message;
  };
  // The 40 mm spar is deeper than any of the four ribs: each is named, with
  // the height it has there (its figures are the unit tests' business).
  std::string notches;
  for (int rib = 1; rib <= 4; ++rib)
    notches += (rib > 1 ? "\nvelkori: " : "") + bad + ": Rippe " + std::to_string(rib) +
               ": Holm 3 ist 40 mm hoch, unter der Beplankung bleiben nur #";
  const Case cases[] = {
      {"a notch through the rib", kept, bad, notches},
      {"a missing file", kept, dir.File("fehlt.vrs"),
       dir.File("fehlt.vrs") + ": Datei nicht gefunden"},
      {"a new file is not created", dir.File("new.dxf"), bad, notches},
      {"a folder in the output's place", dir.File("ordner.svg"), setPath,
       dir.File("ordner.svg") + ": Dateizugriff verweigert"},
      {"an unknown type", dir.File("x.png"), setPath,
       dir.File("x.png") + ": unbekannter Dateityp; möglich sind .pdf, .svg und .dxf."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string errors;
    EXPECT_EQ(Export(c.output, c.input, errors), 1);
    EXPECT_EQ(WithoutFigures(errors), "velkori: " + c.message + "\n");
  }
  EXPECT_EQ(dir.Read("kept.svg"), "old drawing");
  EXPECT_FALSE(std::filesystem::exists(dir.File("new.dxf")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.png")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("ordner.svg")));
}

TEST(ShippedExample, ExportsBesideItsProfiles) {
  test::TempDir dir;
  std::string errors;
  const std::string svg = dir.File("fluegel.svg");
  ASSERT_EQ(Export(svg, std::string(VELKORI_EXAMPLES_DIR) + "/Fluegel.vrs", errors), 0) << errors;
  const Readback back = Read(svg);
  EXPECT_EQ(OnLayer(back, "POLY", "Schnitt").size(), 13u);
  const auto labels = OnLayer(back, "LABEL", "Beschriftung");
  ASSERT_EQ(labels.size(), 13u);
  EXPECT_EQ(labels[2]->text, "Rippe 3 · 186,7 mm · Station 100 mm");
}

// The example that --help gives, copied out of its text as a user would,
// exports as it stands: its two panels' ribs and the web's parts.
TEST(HelpExample, ExportsAsItStands) {
  test::TempDir dir;
  const std::string usage =
      velkori::test::RunCommand("'" + std::string(VELKORI_PROGRAM) + "' --help").output;
  std::istringstream lines(usage.substr(usage.find("  [Rippensatz]")));
  std::string text, line;
  while (std::getline(lines, line) && line.rfind("  ", 0) == 0)
    text += line.substr(2) + "\n";
  std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/NACA2412.KOO",
                             dir.File("NACA2412.KOO"));
  const std::string input = dir.Write("hilfe.vrs", text);
  std::string errors;
  ASSERT_EQ(Export(dir.File("hilfe.svg"), input, errors), 0) << text << errors;
  EXPECT_EQ(errors, "");
  const Readback back = Read(dir.File("hilfe.svg"));
  std::vector<std::string> labels;
  for (const Item* label : OnLayer(back, "LABEL", "Beschriftung"))
    labels.push_back(label->text);
  // Six ribs in the first panel, eight in the second with the break rib shared.
  ASSERT_EQ(labels.size(), 13u + 12u) << text;
  EXPECT_EQ(labels[5].rfind("Rippe 6 · Knick 4° · ", 0), 0u) << labels[5];
  EXPECT_EQ(labels.back().rfind("Steg 12–13", 0), 0u) << labels.back();
}

// Sizes no wing has, files too large and names given twice: exit 1 with the
// reason in German, nothing written, and never an abort, even with the
// memory the program may take held to 1 GB.
TEST_F(ExportReadback, SizesNoWingHasAndMistakenFilesEndWithAGermanMessage) {
  dir.Write("hoch.dat", "hoch\r\n1 0\r\n0.9 0.01\r\n0.8 0.02\r\n0.6 0.04\r\n0.3 1e12\r\n"
                        "0.1 0.03\r\n0 0\r\n0.1 -0.02\r\n0.3 -0.03\r\n0.6 -0.02\r\n0.9 -0.01\r\n"
                        "1 0\r\n");
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = kSet;
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text, message;
  };
  const Case cases[] = {
      {"a chord of 5e11 mm", with("Wurzeltiefe=200", "Wurzeltiefe=5e11"),
       ": [Rippensatz] Wurzeltiefe darf höchstens 10000 sein (steht: 500000000000)."},
      {"a chord of 1e10 mm on a sheet",
       with("Randtiefe=120", "Randtiefe=1e10") + "[Laser]\r\nTafelbreite=600\r\nTafelhoehe=100\r\n",
       ": [Rippensatz] Randtiefe darf höchstens 10000 sein (steht: 10000000000)."},
      {"a profile point at y = 1e12", with("Wurzelprofil=NACA2412.KOO", "Wurzelprofil=hoch.dat"),
       ": [Rippensatz] Wurzelprofil „hoch.dat“: y reicht von"},
      {"a key given twice", with("Rippen=4", "Rippen=4\r\nPfeilung=10"),
       ": Zeile 9: [Rippensatz] Pfeilung steht schon in Zeile 8."},
      {"a file of 2 MiB", std::string(kSet) + std::string(2 << 20, ';'),
       ": die Datei ist mit 2 MiB zu groß für einen Rippensatz (höchstens 1 MiB)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = dir.Write("absurd.vrs", c.text);
    const std::string output = dir.File("absurd.svg");
    const velkori::test::CommandResult run = velkori::test::RunCommand(
        "ulimit -v 1000000; " +
        velkori::test::HeadlessExportCommand(VELKORI_PROGRAM, output, input) + " 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output.rfind("velkori: " + input + c.message, 0), 0u) << run.output;
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST_F(ExportReadback, UnknownKeysAreNamedOnStderrAndTheSetIsStillExported) {
  std::string text = kSet;
  text.replace(text.find("Schraenkung=3"), 13, "Schr\xE4nkung=3\r\nSchraenkng=3");
  const std::string input = dir.Write("warn.vrs", text);
  std::string errors;
  ASSERT_EQ(Export(dir.File("warn.dxf"), input, errors), 0) << errors;
  EXPECT_EQ(errors.rfind("velkori: " + input +
                             ": [Rippensatz] Unbekannter Schlüssel „Schraenkng“ – gemeint: "
                             "„Schraenkung“?\n",
                         0),
            0u)
      << errors;
  // The Windows-1252 "Schränkung" is the washout: the same ribs as the set's.
  CheckAgainstModel(Read(dir.File("warn.dxf")), "TEXT", "Beschriftungstext");
}

// A spar section numbered with a gap is still a spar: [Holm3] alone cuts
// the very notch [Holm1] alone cuts.
TEST_F(ExportReadback, ASparAfterAGapInTheNumbersIsCut) {
  std::string first = kSet;
  first.erase(first.find("[Holm2]"), first.find("[Nasenleiste]") - first.find("[Holm2]"));
  std::string third = first;
  third.replace(third.find("[Holm1]"), 7, "[Holm3]");
  std::string none = first;
  none.erase(none.find("[Holm1]"), none.find("[Nasenleiste]") - none.find("[Holm1]"));
  std::string errors;
  for (const auto& [name, text] :
       {std::pair{"eins", first}, std::pair{"drei", third}, std::pair{"ohne", none}})
    ASSERT_EQ(Export(dir.File(std::string(name) + ".dxf"),
                     dir.Write(std::string(name) + ".vrs", text), errors),
              0)
        << errors;
  const auto cuts = [&](const char* name) {
    const Readback back = Read(dir.File(std::string(name) + ".dxf"));
    std::vector<geo::Path> paths;
    for (const Item* item : OnLayer(back, "POLY", "Schnitt"))
      paths.push_back(item->points);
    return paths;
  };

  const std::vector<geo::Path> withFirst = cuts("eins");
  ASSERT_EQ(withFirst.size(), 4u);
  EXPECT_EQ(cuts("drei"), withFirst);
  EXPECT_NE(cuts("ohne"), withFirst);
}
