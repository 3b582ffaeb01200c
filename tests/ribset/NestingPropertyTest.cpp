// Random parts on random sheets with random gaps: the nester ends, places
// every part, and Debian's python3-shapely (check_nesting.py) finds every
// part inside its sheet less the gap and no two closer than the gap.
#include "NacaRibs.h"
#include "ribset/Kerf.h"
#include "ribset/Nesting.h"
#include "support/Command.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

using namespace velkori;
using namespace velkori::ribset;

namespace {

using Random = std::mt19937;

double Uniform(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// A ring around the origin with a random radius at each of its corners:
// concave, never crossing itself.
geo::Path Star(Random& random, double size) {
  const int corners = std::uniform_int_distribution<int>(3, 24)(random);
  geo::Path ring;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    const double radius = size * Uniform(random, 0.15, 0.5);
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return ring;
}

// A plate with a hole, a star, or a rib of random chord with its kerf.
geo::Polygons RandomPart(Random& random) {
  switch (std::uniform_int_distribution<int>(0, 2)(random)) {
  case 0: {
    const double w = Uniform(random, 1, 160), h = Uniform(random, 1, 60);
    geo::Polygon plate{{{0, 0}, {w, 0}, {w, h}, {0, h}}, {}};
    if (w > 4 && h > 4)
      plate.holes.push_back({{1, 1}, {1, h - 1}, {w - 1, h - 1}, {w - 1, 1}});
    return {plate};
  }
  case 1: return {geo::Polygon{Star(random, Uniform(random, 2, 150)), {}}};
  default: {
    const double chord = Uniform(random, 30, 250);
    ribset::RibSetDesign design = test::NacaPanel(chord, chord, 1);
    design.spars.clear(); // the panel's spars stand farther back than a short chord reaches
    const std::vector<Rib> ribs = test::NacaRibs(design);
    return KerfPath(ribs.front().cut, Uniform(random, 0, 0.4));
  }
  }
}

// Sheets only just large enough for the largest part, or roomier; gaps of
// any size and decimals.
NestOptions RandomSheet(Random& random, const std::vector<NestPart>& parts) {
  geo::Box largest;
  double w = 0, h = 0;
  for (const NestPart& part : parts) {
    largest = geo::BoundsOf(part.shape);
    w = std::max(w, largest.Width());
    h = std::max(h, largest.Height());
  }
  NestOptions options;
  options.gap = std::bernoulli_distribution(0.1)(random) ? 0 : Uniform(random, 0.01, 6);
  const auto slack = [&](double size) {
    return std::bernoulli_distribution(0.4)(random) ? Uniform(random, 0, 0.5)
                                                    : Uniform(random, 0, 3 * size);
  };
  options.sheetWidth = w + 2 * options.gap + slack(w);
  options.sheetHeight = h + 2 * options.gap + slack(h);
  options.mayTurn = std::bernoulli_distribution(0.7)(random);
  return options;
}

std::string Number(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void WriteRing(std::ofstream& out, const geo::Path& ring) {
  out << "ring " << ring.size();
  for (geo::Point p : ring)
    out << ' ' << Number(p.x) << ' ' << Number(p.y);
  out << '\n';
}

void WriteCase(std::ofstream& out, const std::string& name, const std::vector<NestPart>& parts,
               const NestOptions& options, const Nesting& nesting) {
  out << "case " << name << ' ' << Number(options.sheetWidth) << ' ' << Number(options.sheetHeight)
      << ' ' << Number(options.gap) << ' ' << nesting.sheets << ' ' << parts.size() << '\n';
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (const geo::Polygon& polygon : parts[i].shape) {
      const Placement& placement = nesting.placements[i];
      out << "part " << i << ' ' << placement.sheet << ' ' << Number(geo::Area(polygon)) << '\n';
      const geo::Polygon placed = placement.transform.Apply(polygon);
      WriteRing(out, placed.outer);
      for (const geo::Path& hole : placed.holes)
        WriteRing(out, hole);
    }
}

} // namespace

TEST(NestingProperty, RandomPartsOnRandomSheetsAreAllPlacedInsideAndApart) {
  const test::TempDir folder;
  const std::string file = folder.File("nestings.txt");
  std::ofstream out(file);
  for (unsigned seed = 1; seed <= 60; ++seed) {
    Random random(seed);
    std::vector<NestPart> parts(std::uniform_int_distribution<std::size_t>(1, 25)(random));
    for (std::size_t i = 0; i < parts.size(); ++i)
      parts[i] = {"Teil " + std::to_string(i + 1), RandomPart(random)};
    const NestOptions options = RandomSheet(random, parts);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << options.sheetWidth << " x "
                                    << options.sheetHeight << " gap " << options.gap);
    const Nesting nesting = NestParts(parts, options, "zufall.vrs");
    ASSERT_EQ(nesting.placements.size(), parts.size());
    EXPECT_LE(nesting.sheets, static_cast<int>(parts.size()));
    WriteCase(out, "seed-" + std::to_string(seed), parts, options, nesting);
  }
  out.close();
  const test::CommandResult check = test::RunCommand(
      "/usr/bin/python3 '" + std::string(VELKORI_CHECK_NESTING_SCRIPT) + "' '" + file + "' 2>&1");
  EXPECT_EQ(check.exitCode, 0) << check.output;
  std::cout << check.output;
}

// The reported case: a rib of 200.3 mm with its kerf on a sheet of 201 mm at
// 0.3 mm from the edges fits only at x = 0.3, off the grid of positions.
TEST(NestingProperty, ARibATenthNarrowerThanTheUsableSheetIsPlaced) {
  const std::vector<Rib> ribs = test::NacaRibs(test::NacaPanel(200, 200, 4));
  std::vector<NestPart> parts;
  for (const Rib& rib : ribs)
    parts.push_back({"Rippe " + std::to_string(rib.number), KerfPath(rib.cut, 0.3)});
  ASSERT_NEAR(geo::BoundsOf(parts.front().shape).Width(), 200.3, 1e-3);
  const NestOptions options{201, 60, 0.3, true};
  const Nesting nesting = NestParts(parts, options, "p.vrs");
  ASSERT_EQ(nesting.placements.size(), parts.size());
  EXPECT_EQ(nesting.sheets, 2); // two ribs of 24 mm with their gaps a sheet of 60 mm
  const test::TempDir folder;
  const std::string file = folder.File("nesting.txt");
  {
    std::ofstream out(file);
    WriteCase(out, "rib-200.3-on-201", parts, options, nesting);
  }
  const test::CommandResult check = test::RunCommand(
      "/usr/bin/python3 '" + std::string(VELKORI_CHECK_NESTING_SCRIPT) + "' '" + file + "' 2>&1");
  EXPECT_EQ(check.exitCode, 0) << check.output;
}
