#include "core/IniFile.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velkori;

TEST(IniFile, ReadsWithDefaultsAndCaseInsensitiveNames) {
  test::TempDir dir;
  const TIniFile ini(dir.Write("v.Ini", "; note\r\n[other]\r\nt=9\r\n\r\n[VELKORI]\r\n"
                                        "T = 250 \r\nempty=\r\nquoted=\"1,5\"\r\n"));
  EXPECT_EQ(ini.ReadString("Velkori", "t", "200"), "250");
  EXPECT_EQ(ini.ReadString("velkori", "EMPTY", "x"), "");
  EXPECT_EQ(ini.ReadString("Velkori", "quoted", "x"), "1,5");
  EXPECT_EQ(ini.ReadString("Velkori", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("Nowhere", "t", "dflt"), "dflt");
  EXPECT_EQ(TIniFile(dir.File("none.Ini")).ReadString("Velkori", "t", "200"), "200");
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.Ini"))); // reading creates nothing
}

TEST(IniFile, LongValuesAreCutTo1023Characters) {
  test::TempDir dir;
  const TIniFile ini(dir.Write("v.Ini", "[Velkori]\nbo=" + std::string(2000, '7') + "\n"));
  EXPECT_EQ(ini.ReadString("Velkori", "bo", ""), std::string(1023, '7'));
}

TEST(IniFile, EightBitValuesAreCutByBytesAndUtf8ByCharacters) {
  test::TempDir dir;
  const TIniFile latin1(dir.Write("l.Ini", "[Velkori]\nbo=" + std::string(2000, '\xB5') + "\n"));
  EXPECT_EQ(latin1.ReadString("Velkori", "bo", ""), std::string(1023, '\xB5'));
  std::string micros;
  for (int i = 0; i < 1000; ++i) {
    micros += "\xC2\xB5"; // the same sign in UTF-8: half a character may not stay
  }
  const TIniFile utf8(dir.Write("u.Ini", "[Velkori]\nbo=" + micros + "\n"));
  EXPECT_EQ(utf8.ReadString("Velkori", "bo", ""), micros.substr(0, 1022));
}

TEST(IniFile, ByteOrderMarkBeforeTheFirstSectionIsAcceptedAndKept) {
  test::TempDir dir;
  const std::string path = dir.Write("v.Ini", "\xEF\xBB\xBF[Velkori]\r\nt=250\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Velkori", "t", "200"), "250");
  ini.WriteString("Velkori", "t", "300");
  ini.WriteString("Velkori", "bo", "2");
  EXPECT_EQ(dir.Read("v.Ini"), "\xEF\xBB\xBF[Velkori]\r\nt=300\r\nbo=2\r\n");
}

// The settings file beside a program in a folder the user may not write.
TEST(IniFile, FileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
  test::TempDir dir;
  const std::string folder = test::UnprivilegedFolder(dir, "bin");
  const std::string path = dir.Write("bin/velkori.Ini", "[Velkori]\r\nt=200\r\n");
  test::HandOver(path);
  test::Lock(folder);
  EXPECT_EQ(test::RunUnprivileged([&] { TIniFile(path).WriteString("Velkori", "t", "250"); }), "");
  EXPECT_EQ(dir.Read("bin/velkori.Ini"), "[Velkori]\r\nt=250\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(IniFile, WholeNumbersAndFlags) {
  struct Case {
    const char* stored;
    int integer; // read with default -1
    bool flag;   // read with default true
  } cases[] = {
      {"3", 3, true},      {" 3", 3, true},
      {"0x1A", 26, true},  {"0X1a", 26, true},
      {"$1A", 26, true},   {"0x", -1, true},
      {"12abc", -1, true}, {"", -1, true},
      {"0", 0, false},     {"5", 5, true},
      {"word", -1, true},  {"$FFFFFFFF", -1, true},
      {"-7", -7, true},    {"0x100000000", -1, true},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const TIniFile ini(dir.Write("v.Ini", std::string("[Velkori]\r\nk=") + c.stored + "\r\n"));
    EXPECT_EQ(ini.ReadInteger("Velkori", "k", -1), c.integer);
    EXPECT_EQ(ini.ReadBool("Velkori", "k", true), c.flag);
  }
}

TEST(IniFile, WritesKeepOtherContentAndEndLinesWithCrLf) {
  test::TempDir dir;
  const std::string path = dir.Write("v.Ini", "[Other]\nx=1\n\n[velkori]\nt=200\nkeep=me\n");
  TIniFile ini(path);
  ini.WriteString("Velkori", "T", "300");
  ini.WriteInteger("Velkori", "Schrift", -1);
  ini.WriteBool("Neu", "Titel", true);
  EXPECT_EQ(dir.Read("v.Ini"),
            "[Other]\r\nx=1\r\n\r\n[velkori]\r\nT=300\r\nkeep=me\r\nSchrift=-1\r\n"
            "\r\n[Neu]\r\nTitel=1\r\n");
}

TEST(IniFile, NewFileHoldsJustTheSectionAndItsKeys) {
  test::TempDir dir;
  TIniFile ini(dir.File("new.Ini"));
  ini.WriteInteger("Velkori", "Schrift", -1);
  ini.WriteBool("Velkori", "Titel", true);
  ini.WriteString("Velkori", "t", "200");
  EXPECT_EQ(dir.Read("new.Ini"), "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\n");
}

TEST(IniFile, FailedWriteNamesTheFile) {
  test::TempDir dir;
  const std::string folder = dir.File("ro");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/v.Ini";
  // A folder in place of the file fails for root as well as for a user.
  std::filesystem::create_directory(path);
  TIniFile ini(path);
  EXPECT_THROW_MSG(ini.WriteString("Velkori", "t", "1"), IniWriteError,
                   "nach " + path + " kann nicht geschrieben werden");
}
