#include "core/IniFile.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // The lines written end with CR LF; the others keep their own endings.
  EXPECT_EQ(dir.Read("v.Ini"), "[Other]\nx=1\n\n[velkori]\nT=300\r\nkeep=me\nSchrift=-1\r\n"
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

// A close writes its keys and keeps every other byte: other sections, comments,
// foreign line endings, and whatever follows a byte 26, which ends what is read.
TEST(IniFile, RewriteKeepsEveryByteItDoesNotOwn) {
  struct Case {
    const char* row;
    std::string before;
    std::string after;
  } cases[] = {
      {"sections after a byte 26", "[Velkori]\r\nt=200\r\n\x1a[Other]\r\nx=1\r\n",
       "[Velkori]\r\nt=250\r\nbo=2\r\n\x1a[Other]\r\nx=1\r\n"},
      {"our section after a byte 26 is not ours", "; c\n\x1a[Velkori]\nt=1\n",
       "; c\n\r\n[Velkori]\r\nt=250\r\nbo=2\r\n\x1a[Velkori]\nt=1\n"},
      {"last line without an ending", "[Velkori]\nt=200\nbo=1", "[Velkori]\nt=250\r\nbo=2\r\n"},
      {"key added after the section's last line", "[Velkori]\r\nbo=1\r\nx = y\n\n[B]\r\n\x1a\x1a",
       "[Velkori]\r\nbo=2\r\nx = y\nt=250\r\n\n[B]\r\n\x1a\x1a"},
      {"bytes that are not UTF-8 stay", "[Velkori]\r\nfont=\xB5\xFF\r\nt=1\r\n",
       "[Velkori]\r\nfont=\xB5\xFF\r\nt=250\r\nbo=2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    test::TempDir dir;
    TIniFile ini(dir.Write("v.Ini", c.before));
    TIniEntries entries;
    entries.Add("t", "250");
    entries.Add("bo", "2");
    ini.WriteSection("Velkori", entries);
    EXPECT_EQ(dir.Read("v.Ini"), c.after);
  }
}

// A value cannot add a line, a key or a section, nor hide what follows it.
TEST(IniFile, ValuesStayOnTheirLine) {
  struct Case {
    const char* row;
    const char* value;
    const char* stored;
  } cases[] = {
      {"CR LF", "200\r\n[Other]\r\nbo=9", "200  [Other]  bo=9"},
      {"LF", "200\nbo=9", "200 bo=9"},
      {"CR", "200\rbo=9", "200 bo=9"},
      {"byte 26", "200\x1a", "200 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    test::TempDir dir;
    TIniFile ini(dir.Write("v.Ini", "[Velkori]\r\nbo=2\r\n[Other]\r\nx=1\r\n"));
    ini.WriteString("Velkori", "t", c.value);
    EXPECT_EQ(dir.Read("v.Ini"),
              std::string("[Velkori]\r\nbo=2\r\nt=") + c.stored + "\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(ini.ReadString("Velkori", "bo", ""), "2");
    EXPECT_EQ(ini.ReadString("Other", "x", ""), "1");
  }
}

TEST(IniFile, KeptEntriesStayAsStoredAndFillInWhenMissing) {
  test::TempDir dir;
  TIniFile ini(dir.Write("v.Ini", "[Velkori]\r\nSchrift = 0x1A \r\n"));
  TIniEntries entries;
  entries.Keep("Schrift", "-1");
  entries.Keep("Titel", "1");
  entries.Add("t", "200");
  ini.WriteSection("Velkori", entries);
  EXPECT_EQ(dir.Read("v.Ini"), "[Velkori]\r\nSchrift = 0x1A \r\nTitel=1\r\nt=200\r\n");
}

// One read of the section gives every key asked for, the first of each name.
TEST(IniFile, OneReadGivesTheKeysOfTheFirstSection) {
  test::TempDir dir;
  const std::string quoted = "\"" + std::string(100000, 'q') + "\"";
  const TIniFile ini(dir.Write("v.Ini", "[velkori]\r\nT=1\r\nt=2\r\nbo=" + quoted +
                                            "\r\nbu=\"x\r\n[Velkori]\r\nbu=3\r\n"));
  const TIniValues values = ini.ReadSection("Velkori", {"t", "bo", "bu", "Schrift"});
  EXPECT_EQ(values.ReadString("t", ""), "1");
  EXPECT_EQ(values.ReadString("BO", ""), std::string(1023, 'q')); // quotes of a long value too
  EXPECT_EQ(values.ReadString("bu", ""), "\"x");
  EXPECT_EQ(values.ReadInteger("Schrift", -1), -1);
  EXPECT_EQ(values.ReadString("Titel", "not asked"), "not asked");
}

// A settings file far larger than the memory the process may take is read
// in bounded memory: its values come back and nothing runs out.
TEST(IniFile, HugeFileIsReadInBoundedMemoryAndNeverLost) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
#else
  test::TempDir dir;
  const std::string path = dir.Write("v.Ini", "[Velkori]\r\nt=250\r\nbo=2,5\r\n");
  // A sparse tail of zero bytes: one endless line, twice the memory allowed.
  std::filesystem::resize_file(path, 128 << 20);
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      pages = std::fscanf(statm, "%ld", &pages) == 1 ? pages : 0;
      std::fclose(statm);
    }
    limit.rlim_cur = static_cast<rlim_t>(pages) * 4096 + (64 << 20);
    ::setrlimit(RLIMIT_AS, &limit);
    try {
      const TIniValues values = TIniFile(path).ReadSection("Velkori", {"t", "bo", "x"});
      if (values.ReadString("t", "") != "250" || values.ReadString("bo", "") != "2,5") {
        ::_exit(1);
      }
    } catch (...) {
      ::_exit(2);
    }
    // A close cannot rewrite it in that memory: it says so, and loses nothing.
    try {
      TIniEntries entries;
      entries.Add("t", "300");
      TIniFile(path).WriteSection("Velkori", entries);
      ::_exit(3);
    } catch (const IniWriteError&) {
      ::_exit(0);
    } catch (...) {
      ::_exit(4);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::filesystem::file_size(path), 128u << 20);
  EXPECT_EQ(dir.Read("v.Ini").substr(0, 26), "[Velkori]\r\nt=250\r\nbo=2,5\r\n");
#endif
}

// Two copies closing at once: each writes its whole set in one replacement,
// so the file holds one copy's set, never a mixture.
TEST(IniFile, TwoWritersAtOnceLeaveOneCompleteSet) {
  test::TempDir dir;
  const std::string path = dir.Write("v.Ini", "[Velkori]\r\n");
  for (int round = 0; round < 30; ++round) {
    pid_t writers[2];
    for (int copy = 0; copy < 2; ++copy) {
      writers[copy] = ::fork();
      if (writers[copy] == 0) {
        TIniEntries entries;
        for (const char* key : {"Schrift", "Titel", "t", "bo", "bu"}) {
          entries.Add(key, std::to_string(copy));
        }
        TIniFile(path).WriteSection("Velkori", entries);
        ::_exit(0);
      }
    }
    for (const pid_t writer : writers) {
      ::waitpid(writer, nullptr, 0);
    }
    const std::string text = dir.Read("v.Ini");
    SCOPED_TRACE(text);
    EXPECT_TRUE(text == "[Velkori]\r\nSchrift=0\r\nTitel=0\r\nt=0\r\nbo=0\r\nbu=0\r\n" ||
                text == "[Velkori]\r\nSchrift=1\r\nTitel=1\r\nt=1\r\nbo=1\r\nbu=1\r\n");
  }
}
