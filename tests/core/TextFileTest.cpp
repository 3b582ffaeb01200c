#include "core/TextFile.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velkori;

namespace {
std::string ReadAll(TextReader& reader) {
  std::string text;
  while (!reader.AtEnd()) {
    text += reader.Get();
  }
  return text;
}
} // namespace

TEST(TextReader, StopsAtByte26) {
  auto reader = TextReader::FromBytes(std::string("ab\r\ncd\x1A"
                                                  "ef",
                                                  9));
  EXPECT_EQ(ReadAll(*reader), "ab\r\ncd");
  EXPECT_TRUE(reader->AtEnd());
}

TEST(TextReader, ReadsFilesLongerThanOneBuffer) {
  test::TempDir dir;
  const std::string big(10000, 'x');
  TextReader reader(dir.Write("big.dat", big + "\x1Atail"));
  EXPECT_EQ(ReadAll(reader), big);
  reader.Close();
}

TEST(TextReader, OpenFailuresCarryTheirCodes) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("old.dat"));
  EXPECT_THROW_MSG(TextReader(dir.File("old.dat")), InOutError, "Dateizugriff verweigert");
  EXPECT_THROW_MSG(TextReader(dir.File("missing.dat")), InOutError, "Datei nicht gefunden");
  EXPECT_EQ(TextReader::TryOpen(dir.File("old.dat")), nullptr);
  EXPECT_EQ(TextReader::TryOpen(dir.File("missing.dat")), nullptr);
}

TEST(TextLines, SplitAndJoin) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\nb\x1A\nc"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(JoinLinesCrLf({"[S]", "k=v"}), "[S]\r\nk=v\r\n");
}

TEST(WriteFileAtomically, ReplacesWholeAndLeavesNoTemporary) {
  test::TempDir dir;
  dir.Write("out.txt", "old contents that are longer");
  WriteFileAtomically(dir.File("out.txt"), "new");
  EXPECT_EQ(dir.Read("out.txt"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(WriteFileAtomically, FailureLeavesTheTargetAsItWas) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("folder.dxf"));
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("folder.dxf"), "x"), InOutError,
                   "Dateizugriff verweigert");
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("no/such/folder.dxf"), "x"), InOutError,
                   "Datei nicht gefunden");
  dir.Write("ro.dxf", "keep");
  ::chmod(dir.File("ro.dxf").c_str(), 0444);
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("ro.dxf"), "x"), InOutError,
                   "Dateizugriff verweigert");
  EXPECT_EQ(dir.Read("ro.dxf"), "keep");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}
