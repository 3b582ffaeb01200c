/*
 * Writes a 61-point profile to DXF with WriteDxf, runs an external Python reader on the file
 * through popen, and parses what it prints into Entity records. It then checks that each record is
 * a LINE on layer "0" joining two neighbouring profile points, each scaled by 100. The second test
 * first writes a short drawing into a folder and locks it. It then writes a full profile through a
 * symlink, inside RunUnprivileged. It expects the link to survive, the new segments to read back,
 * and the folder to still hold exactly one entry.
 */
#include "dxf/DxfExport.h"
#include "support/MakeProfil.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// NACA 2412, 31 stations a surface: trailing edge over the upper surface to
// the leading edge and back below.
TProfil Naca2412() {
  return velkori::test::SampleProfile(61);
}

// One record of the reader's output; start and end are filled only for LINE records.
struct Entity {
  std::string type;
  std::string layer;
  double start[3] = {};
  double end[3] = {};
};

std::vector<Entity> ReadBack(const std::string& path) {
  const std::string command =
      "/usr/bin/python3 '" + std::string(VELKORI_READ_DXF_SCRIPT) + "' '" + path + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string output;
  char chunk[4096];
  // Reads until fread returns 0; a null pipe skips the loop, leaving output empty.
  for (std::size_t n; pipe && (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    output.append(chunk, n);
  }
  // pclose gives the script's exit status; a failed popen reports -1, so the expectation fails
  // instead of dereferencing null.
  EXPECT_EQ(pipe ? ::pclose(pipe) : -1, 0) << "the DXF reader failed on " << path;

  std::istringstream lines(output);
  // The classic locale makes numbers parse with a '.' decimal point, whatever the global locale
  // is.
  lines.imbue(std::locale::classic());
  std::vector<Entity> entities;
  // Every record starts with a type and a layer token; the loop stops at the first failed
  // extraction, so trailing junk ends the list.
  for (Entity e; lines >> e.type >> e.layer;) {
    if (e.type == "LINE") {
      lines >> e.start[0] >> e.start[1] >> e.start[2] >> e.end[0] >> e.end[1] >> e.end[2];
    }
    entities.push_back(e);
  }
  return entities;
}

void ExpectSegmentsOf(const std::vector<Entity>& entities, const TProfil& profil) {
  // N profile points make N − 1 segments, e.g. 61 points give 60 LINEs.
  ASSERT_EQ(entities.size(), profil.Count - 1u);
  constexpr double kTolerance = 1e-5;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    const Entity& e = entities[i];
    EXPECT_EQ(e.type, "LINE");
    EXPECT_EQ(e.layer, "0");
    EXPECT_NEAR(e.start[0], profil.X[i] * 100.0L, kTolerance);
    EXPECT_NEAR(e.start[1], profil.Y[i] * 100.0L, kTolerance);
    EXPECT_NEAR(e.end[0], profil.X[i + 1] * 100.0L, kTolerance);
    EXPECT_NEAR(e.end[1], profil.Y[i + 1] * 100.0L, kTolerance);
    EXPECT_EQ(e.start[2], 0.0);
    EXPECT_EQ(e.end[2], 0.0);
  }
}

} // namespace

TEST(DxfReadback, RealProfileReadsBackAsItsSegments) {
  const TProfil profil = Naca2412();
  ASSERT_EQ(profil.Count, 61);
  velkori::test::TempDir dir;
  const std::string path = dir.File("naca2412.dxf");
  WriteDxf(path, profil);
  ExpectSegmentsOf(ReadBack(path), profil);
}

// An earlier drawing replaced through a link, in a folder the user may not
// write, under a name of the system's full 255 bytes.
TEST(DxfReadback, DrawingReplacedInPlaceThroughALinkReadsBack) {
  velkori::test::TempDir dir;
  const std::string folder = velkori::test::UnprivilegedFolder(dir, "drawings");
  // 251 characters plus ".dxf" make a 255-byte file name.
  const std::string name = std::string(251, 'r') + ".dxf";
  const std::string drawing = dir.File("drawings/" + name);
  TProfil earlier = Naca2412();
  // Cutting the earlier drawing to 3 points leaves 2 segments, so a stale file could not pass the
  // 60-segment check.
  earlier.Count = 3;
  WriteDxf(drawing, earlier);
  velkori::test::HandOver(drawing);
  velkori::test::Lock(folder);
  const std::string link = dir.File("latest.dxf");
  std::filesystem::create_symlink("drawings/" + name, link);

  const TProfil profil = Naca2412();
  EXPECT_EQ(velkori::test::RunUnprivileged([&] { WriteDxf(link, profil); }), "");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  ExpectSegmentsOf(ReadBack(link), profil);
  // Exactly one entry means the write left no temporary or second file beside the drawing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}
