#include "core/SettingsLocation.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velkori;

namespace {
bool Writable(const std::string&) {
  return true;
}
bool ReadOnly(const std::string&) {
  return false;
}
} // namespace

TEST(SettingsLocation, BesideTheProgramWhereverThatWorks) {
  test::TempDir dir;
  const std::string program = dir.File("velkori");
  const TSettingsPlaces places{program, "/xdg", "/home/u"};
  // A folder the user may write: beside the program, as the build folder has it.
  EXPECT_EQ(SettingsFilePath(places, Writable), program + ".Ini");
  // A file already there is kept even in a folder the user may not write.
  dir.Write("velkori.Ini", "[Velkori]\r\n");
  EXPECT_EQ(SettingsFilePath(places, ReadOnly), program + ".Ini");
  // The name follows the program file's name.
  EXPECT_EQ(SettingsFilePath({dir.File("rippen.bin"), "", "/home/u"}, Writable),
            dir.File("rippen.Ini"));
}

TEST(SettingsLocation, ConfigurationFolderForAnInstalledProgram) {
  struct Case {
    const char* name;
    const char* xdgConfigHome;
    const char* expected;
  } cases[] = {
      {"XDG_CONFIG_HOME set", "/srv/cfg", "/srv/cfg/velkori/velkori.Ini"},
      {"XDG_CONFIG_HOME unset", "", "/home/u/.config/velkori/velkori.Ini"},
      {"relative XDG_CONFIG_HOME is ignored", "cfg", "/home/u/.config/velkori/velkori.Ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SettingsFilePath({"/usr/bin/velkori", c.xdgConfigHome, "/home/u"}, ReadOnly),
              c.expected);
  }
}

TEST(SettingsLocation, RealFolderChecks) {
  test::TempDir dir;
  EXPECT_TRUE(FolderWritable(dir.Path()));
  EXPECT_FALSE(FolderWritable(dir.File("missing")));
  // A program in a folder that does not exist cannot keep its settings there.
  EXPECT_EQ(SettingsFilePath({dir.File("missing/velkori"), "", dir.Path()}),
            dir.File(".config/velkori/velkori.Ini"));
}

TEST(SettingsLocation, FirstWriteCreatesThePrivateFolders) {
  test::TempDir dir;
  const std::string settings = dir.File("home/.config/velkori/velkori.Ini");
  CreateFoldersAbove(settings);
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("home/.config/velkori").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(std::filesystem::exists(settings)); // only the folders
  // Folders that exist keep their mode.
  ::chmod(dir.File("home").c_str(), 0755);
  CreateFoldersAbove(settings);
  ASSERT_EQ(::stat(dir.File("home").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
}

// Run as root too, an installed program never settles beside itself: the
// folder root may write is no reason to keep one file for every user there.
TEST(SettingsLocation, InstalledProgramNeverKeepsItsSettingsBesideItself) {
  struct Case {
    const char* program;
    bool system;
  } cases[] = {
      {"/usr/bin/velkori", true},         {"/usr/local/bin/velkori", true},
      {"/opt/velkori/bin/velkori", true}, {"/bin/velkori", true},
      {"/home/u/bin/velkori", false},     {"/srv/build/src/velkori", false},
      {"/usrx/bin/velkori", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(InSystemFolder(c.program), c.system);
    const std::string expected =
        c.system ? "/xdg/velkori/velkori.Ini" : std::string(c.program) + ".Ini";
    EXPECT_EQ(SettingsFilePath({c.program, "/xdg", "/home/u"}, Writable), expected);
  }
}

// A settings file beside a copy in the user's folder that this user may not
// write (another user's, say root's): the user's own file takes over, starting
// from the values beside the program until it exists.
TEST(SettingsLocation, UnwritableFileBesideTheProgramGivesWayToTheUsersOwn) {
  test::TempDir dir;
  const std::string program = dir.File("velkori");
  const std::string beside = dir.Write("velkori.Ini", "[Velkori]\r\nt=300\r\n");
  const TSettingsPlaces places{program, dir.File("cfg"), dir.Path()};
  const std::string own = dir.File("cfg/velkori/velkori.Ini");
  EXPECT_EQ(SettingsFilePath(places, Writable, ReadOnly), own);
  EXPECT_EQ(SettingsFilePath(places, Writable, Writable), beside);
  // Read from beside the program while the user has no file of their own yet.
  EXPECT_EQ(SettingsSource(places, own), beside);
  EXPECT_EQ(SettingsSource(places, beside), beside);
  CreateFoldersAbove(own);
  dir.Write("cfg/velkori/velkori.Ini", "[Velkori]\r\n");
  EXPECT_EQ(SettingsSource(places, own), own);
  // No file anywhere: read nothing, write the user's own.
  EXPECT_EQ(SettingsSource({dir.File("other"), "", dir.Path()}, dir.File("none.Ini")),
            dir.File("none.Ini"));
}
