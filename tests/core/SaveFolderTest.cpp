// The folder a save dialog proposes, for a user who may not write everywhere.
#include "core/SaveFolder.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

using namespace velkori;
using velkori::test::TempDir;

namespace {

TEST(SaveFolder, WritableListedFolderElseLastSavedElseHome) {
  const TempDir dir;
  const std::string listed = velkori::test::UnprivilegedFolder(dir, "beispiele");
  const std::string locked = velkori::test::UnprivilegedFolder(dir, "gesperrt");
  const std::string saved = velkori::test::UnprivilegedFolder(dir, "ablage");
  const std::string home = velkori::test::UnprivilegedFolder(dir, "home");
  // The locked folder is left out here and locked below, so it is the one folder the unprivileged
  // user may not write.
  for (const std::string& writable : {listed, saved, home}) {
    velkori::test::HandOver(writable);
  }
  velkori::test::Lock(locked);
  // Order tried: Listed if it is a writable folder, then LastSaved by the same test, then home;
  // empty, missing, locked or non-folder paths fall through.
  struct Case {
    const char* Name;
    std::string Listed, LastSaved, Expected;
  } cases[] = {
      {"the listed folder when writable", listed, saved, listed},
      {"a read-only listed folder: the last save's", locked, saved, saved},
      {"nothing saved yet: home", locked, "", home},
      {"last save's folder read-only too: home", locked, locked, home},
      {"last save's folder gone: home", locked, dir.File("weg"), home},
      {"a file is no folder", dir.Write("datei", "x"), "", home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The proposal is made inside ReportUnprivileged, so writability is judged for that user, and
    // the folder it returns is what gets compared.
    EXPECT_EQ(velkori::test::ReportUnprivileged(
                  [&] { return ProposedSaveFolder(c.Listed, c.LastSaved, home); }),
              c.Expected);
  }
}

TEST(SaveFolder, FolderOfAPath) {
  // The part before the last slash; a file at the root gives / and a bare name gives a dot.
  EXPECT_EQ(FolderOf("/home/anna/rippe.pdf"), "/home/anna");
  EXPECT_EQ(FolderOf("/rippe.pdf"), "/");
  EXPECT_EQ(FolderOf("rippe.pdf"), ".");
}

} // namespace
