// The folder and entry a command-line path stands for.
#include "profile/StartPath.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using velkori::InOutError;
using velkori::test::TempDir;

TEST(ResolveStartPath, FoldersAndFiles) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("profile"));
  dir.Write("profile/rib.KOO", "Rippe, 10 %\r\n");
  dir.Write("profile/notes.txt", "");
  struct Case {
    const char* name;
    std::string path;
    std::string folder;
    std::string entry;
  } cases[] = {
      {"a folder lists itself", dir.File("profile"), dir.File("profile"), ""},
      {"a profile file lists its folder and selects itself", dir.File("profile/rib.KOO"),
       dir.File("profile"), "rib.KOO"},
      {"another file lists its folder only", dir.File("profile/notes.txt"), dir.File("profile"),
       ""},
      {"the root folder", "/", "/", ""},
      {"a bare file name lies in the current folder", "CMakeLists.txt", ".", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TStartPath start = ResolveStartPath(c.path);
    EXPECT_EQ(start.Folder, c.folder);
    EXPECT_EQ(start.Entry, c.entry);
  }
}

TEST(ResolveStartPath, MissingPathsRaiseTheirInputOutputError) {
  TempDir dir;
  dir.Write("rib.dat", "");
  EXPECT_THROW_MSG(ResolveStartPath(dir.File("missing")), InOutError, "Datei nicht gefunden");
  EXPECT_THROW_MSG(ResolveStartPath(dir.File("missing.KOO")), InOutError, "Datei nicht gefunden");
  EXPECT_THROW_MSG(ResolveStartPath(dir.File("rib.dat/x")), InOutError, "I/O-Fehler 20");
}
