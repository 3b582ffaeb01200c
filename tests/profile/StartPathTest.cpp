// The folder and entry a command-line path stands for.
#include "profile/StartPath.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using velkori::InOutError;
using velkori::test::TempDir;

// A folder gives itself with no entry. A .dat or .koo file, in any case, gives its folder and
// selects itself. Any other file gives only its folder. "/" stays "/", and a bare name resolves to
// ".".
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

// A missing path is named, as the folder or the file that the user meant.
TEST(ResolveStartPath, MissingPathsAreNamed) {
  // The kind of path named comes from its form: no extension or a trailing slash means a folder,
  // .dat or .koo means a file even when its folder is missing, and any other extension may be
  // either.
  TempDir dir;
  dir.Write("rib.dat", "");
  struct Case {
    const char* name;
    std::string path;
    std::string message;
  } cases[] = {
      {"a name without extension is a folder", dir.File("Profile"),
       "Ordner „" + dir.File("Profile") + "“ nicht gefunden"},
      {"a name ending in a slash is a folder", dir.File("Profile.alt/"),
       "Ordner „" + dir.File("Profile.alt/") + "“ nicht gefunden"},
      {"a profile file", dir.File("fehlt.KOO"),
       "Datei „" + dir.File("fehlt.KOO") + "“ nicht gefunden"},
      {"a profile file in a missing folder", dir.File("weg/fehlt.dat"),
       "Datei „" + dir.File("weg/fehlt.dat") + "“ nicht gefunden"},
      {"another extension may be either", dir.File("Profile.alt"),
       "Datei oder Ordner „" + dir.File("Profile.alt") + "“ nicht gefunden"},
      {"a bare name", "fehlt.KOO", "Datei „fehlt.KOO“ nicht gefunden"},
      {"a name in Windows-1252 is shown decoded",
       dir.File("R\xFC"
                "cken"),
       "Ordner „" + dir.File("Rücken") + "“ nicht gefunden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ResolveStartPath(c.path);
      ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
      EXPECT_EQ(error.what(), c.message);
      // Every missing path carries code 2, whichever kind it is named as.
      EXPECT_EQ(error.Code(), 2);
    }
  }
  // Not missing, only not a folder on the way: the platform's code, as before.
  EXPECT_THROW_MSG(ResolveStartPath(dir.File("rib.dat/x")), InOutError, "I/O-Fehler 20");
}

// Opening a pipe that nobody writes waits for a writer; the start must not.
// A watchdog plays the writer after a while, so that a check that does wait
// fails here instead of hanging the test.
TEST(ResolveStartPath, PipesAndDevicesAreRefusedWithoutWaiting) {
  TempDir dir;
  const std::string pipe = dir.File("pipe.KOO");
  // A real FIFO with a profile extension, so it passes the extension check and must be refused
  // because of its kind.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.File("zero.dat"));
  std::atomic<bool> done{false};
  std::atomic<bool> released{false};
  // For 3 s the watchdog only sleeps in 10 ms steps. After that, until done is set, it keeps
  // trying to open the pipe for writing. That open succeeds only while a reader holds the pipe
  // open, that is, while ResolveStartPath is stuck in open. The writer it opens then lets that
  // open return.
  std::thread watchdog([&] {
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (std::chrono::steady_clock::now() < patience) {
        continue;
      }
      const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); // fails without a reader
      if (writer >= 0) {
        released = true;
        ::close(writer);
      }
    }
  });
  EXPECT_THROW_MSG(ResolveStartPath(pipe), InOutError, "Dateizugriff verweigert");
  // done is set once the call returns, so the watchdog leaves its loop; the thread is joined
  // before released is read.
  done = true;
  watchdog.join();
  EXPECT_FALSE(released) << "the check waited for a writer";
  // A link to a character device under a .dat name, and /dev/null itself, are refused with the
  // same message.
  EXPECT_THROW_MSG(ResolveStartPath(dir.File("zero.dat")), InOutError, "Dateizugriff verweigert");
  EXPECT_THROW_MSG(ResolveStartPath("/dev/null"), InOutError, "Dateizugriff verweigert");
}

// Only an existing folder counts; a file, a missing name and the empty string do not.
TEST(IsListableFolder, FoldersOnly) {
  TempDir dir;
  dir.Write("rib.dat", "");
  EXPECT_TRUE(IsListableFolder(dir.Path()));
  EXPECT_FALSE(IsListableFolder(dir.File("rib.dat")));
  EXPECT_FALSE(IsListableFolder(dir.File("weg")));
  EXPECT_FALSE(IsListableFolder(""));
}
