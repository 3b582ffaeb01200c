// The catalogue of a folder: which entries, in which order, under which names,
// and what is kept when an entry cannot be read.
#include "profile/Catalogue.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/MakeProfil.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using velkori::InOutError;
using velkori::test::TempDir;
using Strings = std::vector<std::string>;

// Joins the items with ", " between them and nothing before the first, so {"a.koo"} gives "a.koo",
// {"a", "b"} gives "a, b" and an empty list gives ""; the unprivileged run uses it to return its
// lists as one line of text.
std::string Joined(const Strings& Items) {
  std::string Text;
  for (const std::string& Item : Items) {
    Text += (Text.empty() ? "" : ", ") + Item;
  }
  return Text;
}

// Only names ending in .dat or .koo, in any case, are listed, so notes.txt, readme and the folder
// sub are left out. The expected order matches a comparison of lower-cased names: "_x.Dat" comes
// before "A.koo", and names that differ only in case fall back to byte order, so RIB.DAT comes
// before rib.dat. A .dat entry is named by its first line up to a tab. A .koo entry is named by
// the text before its first comma, or "" if it has none. Blank lines and leading spaces before the
// name are skipped.
TEST(ScanCatalogue, ListsProfileFilesByNameWithoutRegardToCase) {
  const TempDir Dir;
  Dir.Write("b.DAT", "Beta\n1 0\n");
  Dir.Write("A.koo", "Alpha, 12 % dick\n100 0\n");
  Dir.Write("notes.txt", "Notes\n");
  Dir.Write("readme", "Readme\n");
  Dir.Write(".hidden.dat", "Hidden\n");
  Dir.Write("B2.kOo", "  \r\n  Beta 2 , Seite\t1 2\n");
  Dir.Write("rib.dat", "lower case\n");
  Dir.Write("RIB.DAT", "upper case\n");
  Dir.Write("_x.Dat", "Underscore\ttab\n");
  Dir.Write("plain.koo", "No comma here\n");
  // 300 pairs are more than a load accepts, yet the entry is still listed under its first line.
  Dir.Write("long.dat", "Too long to load\n" + velkori::test::RepeatedLine("0.5 0.25\n", 300));
  std::filesystem::create_directory(Dir.File("sub"));

  TCatalogue Catalogue;
  ScanCatalogue(Dir.Path(), Catalogue);

  EXPECT_EQ(Catalogue.Files, (Strings{".hidden.dat", "_x.Dat", "A.koo", "b.DAT", "B2.kOo",
                                      "long.dat", "plain.koo", "RIB.DAT", "rib.dat"}));
  EXPECT_EQ(Catalogue.Names, (Strings{"Hidden", "Underscore", "Alpha", "Beta", "Beta 2 ",
                                      "Too long to load", "", "upper case", "lower case"}));
}

TEST(ScanCatalogue, FolderWithoutProfilesGivesEmptyLists) {
  const TempDir Dir;
  Dir.Write("notes.txt", "Notes\n");
  TCatalogue Catalogue;
  ScanCatalogue(Dir.Path(), Catalogue);
  EXPECT_TRUE(Catalogue.Files.empty());
  EXPECT_TRUE(Catalogue.Names.empty());
}

// A folder, a named pipe and a link to a device stop the scan alike.
TEST(ScanCatalogue, EntryThatIsNoRegularFileRaisesAccessDeniedAndKeepsTheEntriesBeforeIt) {
  // p.dat sorts between a.dat and z.dat, so the expected lists show that the entries read before
  // the odd one are kept and z.dat is never reached.
  for (const char* Kind : {"folder", "named pipe", "link to a device"}) {
    SCOPED_TRACE(Kind);
    TempDir Dir;
    Dir.Write("a.dat", "Alpha\n");
    const std::string Odd = Dir.File("p.dat");
    if (std::string(Kind) == "folder") {
      std::filesystem::create_directory(Odd);
    } else if (std::string(Kind) == "named pipe") {
      Dir.FilledPipe("p.dat", "Pipe\n1 0\n");
    } else {
      std::filesystem::create_symlink("/dev/null", Odd);
    }
    Dir.Write("z.dat", "Zulu\n");
    TCatalogue Catalogue;
    EXPECT_THROW_MSG(ScanCatalogue(Dir.Path(), Catalogue), InOutError, "Dateizugriff verweigert");
    EXPECT_EQ(Catalogue.Files, Strings{"a.dat"});
    EXPECT_EQ(Catalogue.Names, Strings{"Alpha"});
  }
}

// Root reads a file without read permission, so the scan runs as a user
// without special rights; its lists come back as text.
TEST(ScanCatalogue, UnreadableFileRaisesAccessDenied) {
  const TempDir Dir;
  const std::string Folder = velkori::test::UnprivilegedFolder(Dir, "profiles");
  Dir.Write("profiles/a.koo", "Alpha, x\n");
  ::chmod(Dir.Write("profiles/m.dat", "Locked\n").c_str(), 0);
  // The lambda turns the outcome into text itself: the caught message, or "nothing raised",
  // followed by the file list and the name list.
  const std::string Outcome = velkori::test::ReportUnprivileged([&Folder] {
    TCatalogue Catalogue;
    std::string Raised = "nothing raised";
    try {
      ScanCatalogue(Folder, Catalogue);
    } catch (const InOutError& Error) {
      Raised = Error.what();
    }
    return Raised + " | " + Joined(Catalogue.Files) + " | " + Joined(Catalogue.Names);
  });
  EXPECT_EQ(Outcome, "Dateizugriff verweigert | a.koo | Alpha");
}

TEST(ScanCatalogue, MissingFolderRaisesFileNotFound) {
  const TempDir Dir;
  TCatalogue Catalogue;
  EXPECT_THROW_MSG(ScanCatalogue(Dir.File("gone"), Catalogue), InOutError, "Datei nicht gefunden");
  // A missing folder leaves the file list empty.
  EXPECT_TRUE(Catalogue.Files.empty());
}

} // namespace
