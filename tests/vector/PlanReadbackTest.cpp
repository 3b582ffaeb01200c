// velkori --plan run as a user runs it, without a display: the plan's DXF
// read back by ezdxf and its SVG by Python's XML parser, and checked against
// the design worked out here from the file's own figures.
#include "VectorReadback.h"
#include "geometry/Geometry.h"
#include "support/Command.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <locale>
#include <sstream>

using namespace velkori;

namespace {

constexpr double kTolerance = 0.05; // mm

// 180 mm at the root to 110 at the tip over 450 mm, the tip's leading edge
// 25 mm behind the root's; 2.5 mm ribs, 5 mm nose and 10 mm tail stock,
// both spars 6 and 4 mm wide at 45 mm behind the leading edge at the root
// and 30 at the tip, the top planked to behind the first spar.
const char* const kSetText = "[Rippensatz]\r\n"
                             "Wurzelprofil=NACA2412.KOO\r\n"
                             "Randprofil=NACA0009.DAT\r\n"
                             "Wurzeltiefe=180\r\n"
                             "Randtiefe=110\r\n"
                             "Spannweite=450\r\n"
                             "Stationen=0 60 135 250 330 450\r\n"
                             "Pfeilung=25\r\n"
                             "Schraenkung=1,5\r\n"
                             "Rippendicke=2,5\r\n"
                             "BeplankungOben=1,5\r\n"
                             "BeplanktOben=0-Holm1\r\n"
                             "[Holm1]\r\nSeite=oben\r\nBreite=6\r\nTiefe=4\r\nAbstandWurzel=45\r\n"
                             "AbstandRand=30\r\n"
                             "[Holm2]\r\nSeite=unten\r\nBreite=4\r\nTiefe=3\r\nAbstandWurzel=45\r\n"
                             "AbstandRand=30\r\n"
                             "[Nasenleiste]\r\nBreite=5\r\n[Endleiste]\r\nBreite=10\r\n";
const double kStations[] = {0, 60, 135, 250, 330, 450};
constexpr double kSpan = 450, kSweep = 25, kRib = 2.5, kNose = 5, kTail = 10;

// The edges of a half at x, side 1 the right, -1 the left (its mirror
// image), each carried on straight beyond the root (where the root rib's
// strip reaches half its thickness across).
double Leading(double x, double side) {
  return -kSweep * side * x / kSpan;
}
double Trailing(double x, double side) {
  return Leading(x, side) - (180 + (110 - 180) * side * x / kSpan);
}

using Item = test::VectorItem;

test::VectorReadback Read(const std::string& path) {
  return test::ReadVector(VELKORI_READ_VECTOR_SCRIPT, path);
}

// How many lines of the file have exactly the expected corners (each within
// the tolerance, in any order), moved by offset.
int CountMatching(const std::vector<Item>& items, const geo::Path& expected, bool closed,
                  geo::Point offset = {}) {
  return int(std::count_if(items.begin(), items.end(), [&](const Item& item) {
    if (item.kind != "POLY" || item.closed != closed || item.points.size() != expected.size())
      return false;
    return std::all_of(expected.begin(), expected.end(), [&](geo::Point e) {
      return std::any_of(item.points.begin(), item.points.end(),
                         [&](geo::Point p) { return geo::Distance(p, e + offset) <= kTolerance; });
    });
  }));
}

geo::Path RibStrip(double station, double side) {
  const double a = side * (station - kRib / 2), b = side * (station + kRib / 2);
  return {{a, Leading(a, side) - kNose},
          {b, Leading(b, side) - kNose},
          {b, Trailing(b, side) + kTail},
          {a, Trailing(a, side) + kTail}};
}

// Everything of one half the design puts on the plan, and how many lines of each.
struct Expected {
  const char* what;
  geo::Path points;
  bool closed;
  int count;
};

std::vector<Expected> HalfOf(double side) {
  const double tip = side * kSpan;
  std::vector<Expected> parts{
      {"leading edge", {{0, 0}, {tip, -25}}, false, 1},
      {"trailing edge", {{0, -180}, {tip, -135}}, false, 1},
      {"nose stock", {{0, 0}, {tip, -25}, {tip, -30}, {0, -5}}, true, 1},
      {"tail stock", {{0, -170}, {tip, -125}, {tip, -135}, {0, -180}}, true, 1},
      {"spar 1", {{0, -45}, {tip, -55}, {tip, -61}, {0, -51}}, true, 1},
      {"spar 2", {{0, -45}, {tip, -55}, {tip, -59}, {0, -49}}, true, 1},
      {"D-box to behind spar 1", {{0, 0}, {tip, -25}, {tip, -61}, {0, -51}}, true, 1},
  };
  for (double s : kStations)
    parts.push_back({"rib strip", RibStrip(s, side), true, 1});
  return parts;
}

class PlanReadback : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"NACA2412.KOO", "NACA0009.DAT"})
      std::filesystem::copy_file(std::string(VELKORI_EXAMPLES_DIR) + "/" + name, dir.File(name));
  }

  std::string WriteSet(const std::string& half) {
    return dir.Write("satz.vrs", std::string(kSetText) + "[Bauplan]\r\nHaelfte=" + half + "\r\n");
  }

  int Plan(const std::string& output, const std::string& input, std::string& errors) {
    const test::CommandResult run = test::RunCommand(
        test::HeadlessPlanCommand(VELKORI_PROGRAM, output, input) + " 2>&1 >/dev/null");
    errors = run.output;
    return run.exitCode;
  }

  test::TempDir dir;
};

} // namespace

// Each half in DXF: only the layer "Bauplan" (beside "0" and the words'
// layer, off), every part of the design where the design puts it, the
// stations and rib numbers as words, and the title.
TEST_F(PlanReadback, DxfHoldsEveryPartWhereTheDesignPutsIt) {
  struct Case {
    const char* half;
    std::vector<double> sides;
  };
  for (const Case& c : {Case{"rechts", {1}}, Case{"links", {-1}}, Case{"beide", {1, -1}}}) {
    SCOPED_TRACE(c.half);
    const std::string dxf = dir.File(std::string("plan-") + c.half + ".dxf");
    std::string errors;
    ASSERT_EQ(Plan(dxf, WriteSet(c.half), errors), 0) << errors;
    EXPECT_EQ(errors, "");
    const test::VectorReadback back = Read(dxf);
    const std::vector<Item>& items = back.items;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(back.header, "UNITS 4 ERRORS 0");
    std::vector<std::string> layers, words;
    for (const Item& item : items) {
      if (item.kind == "LAYER" && item.layer != "Defpoints") // ezdxf's own
        layers.push_back(item.layer + " " + item.text);
      if (item.kind == "POLY") {
        EXPECT_EQ(item.layer, "Bauplan");
      }
      if (item.kind == "TEXT")
        words.push_back(item.text);
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"0 on", "Bauplan on", "Beschriftungstext off"}));
    for (double side : c.sides) {
      for (const Expected& part : HalfOf(side)) {
        SCOPED_TRACE(std::string(part.what) + " on side " + std::to_string(side));
        // The root's rib strip, the leading edge's start and the like are
        // shared by both halves only in place, each half draws its own.
        EXPECT_EQ(CountMatching(items, part.points, part.closed), part.count);
      }
    }
    std::size_t ribStrips = 0;
    for (const Item& item : items)
      if (item.kind == "POLY" && item.closed && item.points.size() == 4 &&
          std::abs(geo::BoundsOf(item.points).Width() - kRib) < kTolerance)
        ++ribStrips;
    EXPECT_EQ(ribStrips, std::size(kStations) * c.sides.size());
    for (const char* word : {"0", "60", "135", "250", "330", "450", "1", "6"})
      EXPECT_EQ(std::count(words.begin(), words.end(), word), std::ptrdiff_t(c.sides.size()))
          << word;
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back().rfind("Bauplan satz.vrs", 0), 0u) << words.back();
  }
}

// The SVG of the same plan holds the same parts, moved as SVG frames a
// drawing: its lowest-left point 5 mm in from the lower-left corner.
TEST_F(PlanReadback, SvgHoldsTheSamePartsInItsFrame) {
  const std::string set = WriteSet("beide");
  std::string errors;
  const std::string dxf = dir.File("plan.dxf"), svg = dir.File("plan.svg");
  ASSERT_EQ(Plan(dxf, set, errors), 0) << errors;
  ASSERT_EQ(Plan(svg, set, errors), 0) << errors;
  geo::Box extent;
  for (const Item& item : Read(dxf).items)
    if (item.kind == "POLY")
      extent.Add(geo::BoundsOf(item.points));
  const test::VectorReadback back = Read(svg);
  const std::vector<Item>& items = back.items;
  ASSERT_FALSE(items.empty());
  // "SIZE <w>mm <h>mm 0 0 <w> <h>": the drawing and 5 mm round it.
  ASSERT_EQ(back.header.rfind("SIZE ", 0), 0u) << back.header;
  std::istringstream header(back.header.substr(5));
  header.imbue(std::locale::classic());
  double width = 0, height = 0;
  std::string unit;
  header >> width >> unit >> height;
  EXPECT_NEAR(width, extent.Width() + 10, 2e-4);
  EXPECT_NEAR(height, extent.Height() + 10, 2e-4);
  const geo::Point offset{5 - extent.minX, 5 - extent.minY};
  for (const Item& item : items)
    EXPECT_EQ(item.layer, "Bauplan") << item.kind;
  for (double side : {1.0, -1.0})
    for (const Expected& part : HalfOf(side)) {
      SCOPED_TRACE(std::string(part.what) + " on side " + std::to_string(side));
      EXPECT_EQ(CountMatching(items, part.points, part.closed, offset), part.count);
    }
}

TEST_F(PlanReadback, BadInputWritesNothingAndSaysWhyInGerman) {
  struct Case {
    const char* output;
    std::string setText;
    const char* message;
  };
  const Case cases[] = {
      {"plan.svg", std::string(kSetText) + "[Bauplan]\r\nHaelfte=mitte\r\n",
       "[Bauplan] Haelfte: „mitte“ ist weder „rechts“ noch „links“ noch „beide“."},
      {"plan.png", kSetText, "plan.png: unbekannter Dateityp; möglich sind .pdf, .svg und .dxf."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string set = dir.Write("falsch.vrs", c.setText);
    std::string errors;
    EXPECT_EQ(Plan(dir.File(c.output), set, errors), 1);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_EQ(errors.rfind("velkori: ", 0), 0u) << errors;
    EXPECT_FALSE(std::filesystem::exists(dir.File(c.output)));
  }
}
