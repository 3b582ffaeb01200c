/*
 * Checks the text reader and the line helpers: reading stops at byte 26 and yields nothing after
 * it, works across a long file, and takes no more than the file held when opened. Anything but a
 * regular file is refused: TryOpen returns null with an errno that maps to code 5, the constructor
 * throws InOutError, and ReadWholeFile fails. SplitLines takes CRLF, LF and CR endings alike, and
 * JoinLinesCrLf ends every line with CRLF.
 */
#include "core/TextFile.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velkori;

namespace {
// Collects characters one by one until AtEnd, so the result is exactly what the reader yields
// before its end condition.
std::string ReadAll(TextReader& reader) {
  std::string text;
  while (!reader.AtEnd()) {
    text += reader.Get();
  }
  return text;
}
} // namespace

TEST(TextReader, StopsAtByte26) {
  // The literal is split after \x1A so that "ef" is not taken as more hex digits of the escape;
  // the 9 bytes are a, b, CR, LF, c, d, 26, e, f.
  auto reader = TextReader::FromBytes(std::string("ab\r\ncd\x1A"
                                                  "ef",
                                                  9));
  EXPECT_EQ(ReadAll(*reader), "ab\r\ncd");
  EXPECT_TRUE(reader->AtEnd());
}

TEST(TextReader, ReadsFilesLongerThanOneBuffer) {
  test::TempDir dir;
  const std::string big(10000, 'x');
  // Byte 26 comes after 10000 x's, so the tail must be dropped wherever the reader's reads split
  // the file.
  TextReader reader(dir.Write("big.dat", big + "\x1Atail"));
  EXPECT_EQ(ReadAll(reader), big);
  reader.Close();
}

TEST(TextReader, OpenFailuresCarryTheirCodes) {
  test::TempDir dir;
  // A directory under a data file's name gives access denied rather than not found.
  std::filesystem::create_directory(dir.File("old.dat"));
  EXPECT_THROW_MSG(TextReader(dir.File("old.dat")), InOutError, "Dateizugriff verweigert");
  EXPECT_THROW_MSG(TextReader(dir.File("missing.dat")), InOutError, "Datei nicht gefunden");
  EXPECT_EQ(TextReader::TryOpen(dir.File("old.dat")), nullptr);
  EXPECT_EQ(TextReader::TryOpen(dir.File("missing.dat")), nullptr);
}

TEST(TextReader, RefusesWhatIsNotARegularFile) {
  test::TempDir dir;
  dir.FilledPipe("p.dat", "Pipe\n1 0\n");
  ::mkfifo(dir.File("q.dat").c_str(), 0666); // no writer: a blocking open would wait for ever
  std::filesystem::create_symlink("/dev/zero", dir.File("z.dat"));
  std::filesystem::create_symlink("/dev/null", dir.File("n.dat"));
  std::filesystem::create_directory(dir.File("old.dat"));
  for (const char* name : {"p.dat", "q.dat", "z.dat", "n.dat", "old.dat"}) {
    SCOPED_TRACE(name);
    const std::string path = dir.File(name);
    // Fatal, so that a reader that opens these stops here rather than reading for ever.
    ASSERT_EQ(TextReader::TryOpen(path), nullptr);
    // Every kind of path refused here leaves an errno that maps to I/O code 5.
    EXPECT_EQ(InOutCodeFromErrno(errno), 5);
    EXPECT_THROW_MSG(TextReader{path}, InOutError, "Dateizugriff verweigert");
    std::string contents;
    EXPECT_FALSE(ReadWholeFile(path, contents));
  }
}

TEST(TextReader, ReadsNoMoreThanTheFileHeldWhenOpened) {
  test::TempDir dir;
  const std::string path = dir.Write("grow.dat", "Name");
  TextReader reader(path);
  // The text appended after opening is not returned; the reader yields only "Name".
  std::ofstream(path, std::ios::app) << " and more"; // a file still being written
  EXPECT_EQ(ReadAll(reader), "Name");
  reader.Close();
}

TEST(TextLines, SplitAndJoin) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A final CRLF gives no empty last line, but an empty line in the middle is kept.
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\nb\x1A\nc"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(JoinLinesCrLf({"[S]", "k=v"}), "[S]\r\nk=v\r\n");
}
