/*
 * Tests the DXF export. DxfText is compared byte for byte with golden files, and WriteDxf's file
 * handling is checked for creating, replacing, refusing unwritable targets and failing partway
 * through. Each WriteDxf test lists the temporary directory afterwards, so a leftover or partial
 * file fails the test as surely as wrong content.
 */
#include "core/Errors.h"
#include "dxf/DxfExport.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

using velkori::test::MakeProfil;

// The five points of the sample coordinate file: upper surface, leading edge, lower surface.
TProfil RibA() {
  TProfil P =
      MakeProfil({{1.0L, 0.0013L}, {0.5L, 0.078L}, {0, 0}, {0.5L, -0.035L}, {1.0L, -0.0013L}});
  P.Name = "Rib A";
  return P;
}

// Binary mode keeps the golden file's line ends exactly as stored, so they are compared too.
std::string Golden(const std::string& name) {
  std::ifstream in(std::string(VELKORI_DXF_GOLDEN) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing golden file " << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lists every name in the directory, which exposes helper or partial files that a write might
// leave behind.
std::set<std::string> Entries(const velkori::test::TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

} // namespace

TEST(DxfText, FivePointsGiveFourLineEntities) {
  EXPECT_EQ(DxfText(RibA()), Golden("rib_a.dxf"));
}

TEST(DxfText, NoSegmentWithoutTwoPoints) {
  TProfil onePoint = RibA(); // the slots past Count still hold points: they must not show
  onePoint.Count = 1;
  TProfil noPoint = RibA();
  noPoint.Count = 0;
  EXPECT_EQ(DxfText(onePoint), Golden("empty.dxf"));
  EXPECT_EQ(DxfText(noPoint), Golden("empty.dxf"));
}

// A fixed 4 lines before and 4 after surround 16 lines per segment, and kMaxPoints points give
// kMaxPoints - 1 segments.
TEST(DxfText, FullRecordExportsAndACountBeyondItIsRefused) {
  TProfil full;
  full.Count = kMaxPoints;
  const std::string text = DxfText(full);
  const auto lines = std::count(text.begin(), text.end(), '\n');
  EXPECT_EQ(lines, 4 + 16 * (kMaxPoints - 1) + 4);

  velkori::test::TempDir dir;
  TProfil corrupt;
  corrupt.Count = kMaxPoints + 1;
  // A Count one past the arrays is refused with a range error before any file is created.
  EXPECT_THROW_MSG(WriteDxf(dir.File("rib.dxf"), corrupt), velkori::RangeError,
                   "Bereichsüberschreitung");
  EXPECT_TRUE(Entries(dir).empty());
}

TEST(WriteDxf, CreatesTheFileAndNothingElse) {
  velkori::test::TempDir dir;
  WriteDxf(dir.File("rib.dxf"), RibA());
  EXPECT_EQ(dir.Read("rib.dxf"), Golden("rib_a.dxf"));
  EXPECT_EQ(Entries(dir), std::set<std::string>{"rib.dxf"});
}

TEST(WriteDxf, ReplacesAnExistingDrawingWhole) {
  velkori::test::TempDir dir;
  dir.Write("rib.dxf", std::string(20000, 'x')); // longer than the new file: no tail may stay
  WriteDxf(dir.File("rib.dxf"), RibA());
  EXPECT_EQ(dir.Read("rib.dxf"), Golden("rib_a.dxf"));
  EXPECT_EQ(Entries(dir), std::set<std::string>{"rib.dxf"});
}

TEST(WriteDxf, TargetThatCannotBeWrittenIsRefusedAndKept) {
  velkori::test::TempDir dir;
  const std::string readOnly = dir.Write("read-only.dxf", "old drawing");
  ::chmod(readOnly.c_str(), 0444);
  std::filesystem::create_directory(dir.File("folder.dxf"));

  // A read-only file and a directory bearing the target's name are both refused as access denied,
  // and each keeps what it held.
  EXPECT_THROW_MSG(WriteDxf(readOnly, RibA()), velkori::InOutError, "Dateizugriff verweigert");
  EXPECT_THROW_MSG(WriteDxf(dir.File("folder.dxf"), RibA()), velkori::InOutError,
                   "Dateizugriff verweigert");

  EXPECT_EQ(dir.Read("read-only.dxf"), "old drawing");
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder.dxf")));
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"folder.dxf", "read-only.dxf"}));
}

TEST(WriteDxf, WriteFailingPartWayLeavesNoPartialFile) {
  velkori::test::TempDir dir;
  dir.Write("old.dxf", "old drawing");
  const std::string efbig = "I/O-Fehler " + std::to_string(EFBIG);
  {
    // Inside this scope the file-size limit makes writing stop with EFBIG.
    const velkori::test::FileSizeLimit limit(100); // the drawing is several hundred bytes
    // Replacing old.dxf fails, yet its old content survives, and new.dxf is never created.
    EXPECT_THROW_MSG(WriteDxf(dir.File("old.dxf"), RibA()), velkori::InOutError, efbig);
    EXPECT_THROW_MSG(WriteDxf(dir.File("new.dxf"), RibA()), velkori::InOutError, efbig);
  }
  EXPECT_EQ(dir.Read("old.dxf"), "old drawing");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"old.dxf"});
}
