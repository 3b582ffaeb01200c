// Replacing a file as a save should: whole or not at all, through links, in
// place where the folder refuses new files, with its permission bits.
#include "core/SaveFile.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"
#include "support/SaveProbeRun.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velkori;
using velkori::test::ProbeRun;
using velkori::test::RunProbe;
using velkori::test::RunProbeWith;
namespace fs = std::filesystem;

namespace {

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Every path under the folder, relative to it.
std::set<std::string> AllEntries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder).string());
  }
  return names;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

std::set<std::string> Temporaries(const std::string& folder) {
  std::set<std::string> names;
  for (const std::string& name : Entries(folder)) {
    if (name.rfind(".velkori-", 0) == 0) {
      names.insert(name);
    }
  }
  return names;
}

// A small file system of its own, so that a test can fill it: a tmpfs of a
// fixed size mounted on a folder inside Dir, gone with the object.
class SmallDisk {
public:
  SmallDisk(const test::TempDir& dir, const char* size) : path_(dir.File("disk")) {
    fs::create_directory(path_);
    if (::geteuid() == 0 && ::mount("tmpfs", path_.c_str(), "tmpfs", 0, size) == 0) {
      mounted_ = true;
    } else {
      why_ = ::geteuid() != 0 ? "needs root to mount a small file system"
                              : std::string("tmpfs cannot be mounted: ") + std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (mounted_) {
      ::umount2(path_.c_str(), MNT_DETACH);
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return why_; }
  const std::string& Path() const { return path_; }
  // Fills it with one file until only about free bytes are left.
  void LeaveFree(std::size_t free) const {
    struct statvfs info {};
    ::statvfs(path_.c_str(), &info);
    const std::size_t available = info.f_bavail * info.f_frsize;
    std::ofstream(path_ + "/filler") << std::string(available - free, 'f');
  }

private:
  std::string path_;
  bool mounted_ = false;
  std::string why_;
};

} // namespace

TEST(WriteFileAtomically, ReplacesWholeAndLeavesNoTemporary) {
  test::TempDir dir;
  dir.Write("out.txt", "old contents that are longer");
  WriteFileAtomically(dir.File("out.txt"), "new");
  EXPECT_EQ(dir.Read("out.txt"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

TEST(WriteFileAtomically, FailureLeavesTheTargetAsItWas) {
  test::TempDir dir;
  fs::create_directory(dir.File("folder.dxf"));
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("folder.dxf"), "x"), InOutError,
                   "Dateizugriff verweigert");
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("no/such/folder.dxf"), "x"), InOutError,
                   "Datei nicht gefunden");
  dir.Write("ro.dxf", "keep");
  ::chmod(dir.File("ro.dxf").c_str(), 0444);
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("ro.dxf"), "x"), InOutError,
                   "Dateizugriff verweigert");
  EXPECT_EQ(dir.Read("ro.dxf"), "keep");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 2);
}

TEST(WriteFileAtomically, FollowsLinksAndKeepsThemLinks) {
  struct Case {
    const char* row;
    std::vector<std::pair<const char*, const char*>> links; // link name, link text
    const char* target;                                     // inside the folder "real"
    bool targetExists;
  } cases[] = {
      {"relative link", {{"rib.dxf", "real/rib.dxf"}}, "rib.dxf", true},
      {"absolute link", {{"rib.dxf", "@real/abs.dxf"}}, "abs.dxf", true},
      {"link to a link", {{"rib.dxf", "mid.dxf"}, {"mid.dxf", "real/end.dxf"}}, "end.dxf", true},
      {"link from a subfolder", {{"real/up.dxf", "../real/there.dxf"}}, "there.dxf", true},
      {"dangling link creates its target", {{"rib.dxf", "real/new.dxf"}}, "new.dxf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    test::TempDir dir;
    fs::create_directory(dir.File("real"));
    const std::string target = dir.File(std::string("real/") + c.target);
    if (c.targetExists) {
      dir.Write(std::string("real/") + c.target, "old drawing");
      ::chmod(target.c_str(), 0640);
    }
    for (const auto& [name, text] : c.links) {
      const std::string linkText = text[0] == '@' ? dir.File(text + 1) : text;
      fs::create_symlink(linkText, dir.File(name));
    }
    WriteFileAtomically(dir.File(c.links.front().first), "new drawing");
    std::set<std::string> expected{"real", std::string("real/") + c.target};
    for (const auto& link : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir.File(link.first))) << link.first;
      expected.insert(link.first);
    }
    EXPECT_EQ(dir.Read(std::string("real/") + c.target), "new drawing");
    if (c.targetExists) {
      EXPECT_EQ(StatOf(target).st_mode & 07777, 0640u);
    }
    EXPECT_EQ(AllEntries(dir.Path()), expected); // no temporary file left anywhere
  }
}

TEST(WriteFileAtomically, LinksInALoopAreRefused) {
  test::TempDir dir;
  fs::create_symlink("b.dxf", dir.File("a.dxf"));
  fs::create_symlink("a.dxf", dir.File("b.dxf"));
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("a.dxf"), "x"), InOutError,
                   "I/O-Fehler " + std::to_string(ELOOP));
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"a.dxf", "b.dxf"}));
}

TEST(WriteFileAtomically, ReplacedFileKeepsItsPermissionBits) {
  test::TempDir dir;
  for (const mode_t mode : {0600u, 0640u, 0664u, 0755u, 0606u}) {
    SCOPED_TRACE(mode);
    const std::string path = dir.Write("f.dxf", "old");
    ::chmod(path.c_str(), mode);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(StatOf(path).st_mode & 07777, mode);
    EXPECT_EQ(dir.Read("f.dxf"), "new");
  }
  const mode_t mask = ::umask(022);
  WriteFileAtomically(dir.File("fresh.dxf"), "new");
  ::umask(mask);
  EXPECT_EQ(StatOf(dir.File("fresh.dxf")).st_mode & 07777, 0644u);
}

TEST(WriteFileAtomically, NamesUpToTheSystemLimitWork) {
  test::TempDir dir;
  const std::string longest = std::string(251, 'n') + ".dxf"; // 255 bytes
  WriteFileAtomically(dir.File(longest), "first");
  WriteFileAtomically(dir.File(longest), "second");
  EXPECT_EQ(dir.Read(longest), "second");
  EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{longest});
  EXPECT_THROW_MSG(WriteFileAtomically(dir.File("n" + longest), "x"), InOutError,
                   "Ungültiger Dateiname");
}

TEST(WriteFileAtomically, PipesAndDevicesAreNotReplaced) {
  test::TempDir dir;
  ::mkfifo(dir.File("p.dxf").c_str(), 0666);
  fs::create_symlink("p.dxf", dir.File("link.dxf"));
  for (const char* name : {"p.dxf", "link.dxf"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW_MSG(WriteFileAtomically(dir.File(name), "x"), InOutError,
                     "Dateizugriff verweigert");
  }
  EXPECT_TRUE(fs::is_fifo(dir.File("p.dxf")));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.dxf")));
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"link.dxf", "p.dxf"}));
}

// A folder the user may not write, holding files the user may write: a save
// rewrites such a file where it is; nothing else can be created there.
TEST(WriteFileAtomically, FileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
  test::TempDir dir;
  const std::string folder = test::UnprivilegedFolder(dir, "locked");
  const std::string longer = dir.Write("locked/longer.dxf", "old");
  const std::string shorter = dir.Write("locked/shorter.dxf", "a much longer old drawing");
  const std::string full = dir.Write("locked/full.dxf", "old drawing");
  const std::string foreign = dir.Write("locked/foreign.dxf", "not theirs");
  fs::create_symlink("longer.dxf", dir.File("locked/link.dxf"));
  for (const std::string& path : {longer, shorter, full}) {
    ::chmod(path.c_str(), 0640);
    test::HandOver(path);
  }
  ::chmod(foreign.c_str(), 0444);
  test::Lock(folder);
  const auto inode = StatOf(longer).st_ino;
  const auto entries = Entries(folder);

  EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(longer, "a longer drawing"); }), "");
  EXPECT_EQ(dir.Read("locked/longer.dxf"), "a longer drawing");
  EXPECT_EQ(StatOf(longer).st_ino, inode);
  EXPECT_EQ(StatOf(longer).st_mode & 07777, 0640u);
  EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(shorter, "short"); }), "");
  EXPECT_EQ(dir.Read("locked/shorter.dxf"), "short");
  EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(folder + "/link.dxf", "linked"); }),
            "");
  EXPECT_EQ(dir.Read("locked/longer.dxf"), "linked");
  EXPECT_TRUE(fs::is_symlink(folder + "/link.dxf"));

  EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(folder + "/new.dxf", "x"); }),
            "Dateizugriff verweigert");
  EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(foreign, "x"); }),
            "Dateizugriff verweigert");
  EXPECT_EQ(dir.Read("locked/foreign.dxf"), "not theirs");
  {
    // Too little room for the new drawing: the old one must stay whole.
    const test::FileSizeLimit limit(100);
    EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(full, std::string(1000, 'n')); }),
              "I/O-Fehler " + std::to_string(EFBIG));
  }
  EXPECT_EQ(dir.Read("locked/full.dxf"), "old drawing");
  EXPECT_EQ(Entries(folder), entries);
}

// A folder with the sticky bit (as /tmp has) lets a user create files but not
// replace another user's file, even one they may write: it is written in place.
TEST(WriteFileAtomically, AnotherUsersFileInAStickyFolderIsWrittenInPlace) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs a file of another user";
  }
  test::TempDir dir;
  const std::string folder = test::UnprivilegedFolder(dir, "shared");
  ::chmod(folder.c_str(), 01777);
  const std::string path = dir.Write("shared/rib.dxf", "root's old drawing");
  ::chmod(path.c_str(), 0666);
  EXPECT_EQ(test::RunUnprivileged([&] { WriteFileAtomically(path, "new drawing"); }), "");
  EXPECT_EQ(dir.Read("shared/rib.dxf"), "new drawing");
  EXPECT_EQ(StatOf(path).st_uid, 0u);
  EXPECT_EQ(Entries(folder), std::set<std::string>{"rib.dxf"});
}

// The in-place save with a call that fails as a broken or full disk would:
// the error is reported and the file holds its old bytes, neither padded nor
// followed by the old tail.
TEST(WriteFileAtomically, FailedInPlaceSaveLeavesTheOldFile) {
  struct Case {
    const char* row;
    const char* call;
    int error;
    const char* message;
  } cases[] = {
      {"write fails", "write", EIO, "I/O-Fehler 5"},
      {"disk full while writing", "write", ENOSPC, "Kapazität der Diskette/Festplatte erschöpft"},
      {"truncation fails", "ftruncate", EIO, "I/O-Fehler 5"},
      {"reservation fails", "fallocate", ENOSPC, "Kapazität der Diskette/Festplatte erschöpft"},
      {"flush to disk fails", "fsync", EIO, "I/O-Fehler 5"},
  };
  const std::string old = "old drawing, of middle length";
  for (const Case& c : cases) {
    for (const std::string& bytes : {std::string("short"), std::string(5000, 'n')}) {
      SCOPED_TRACE(std::string(c.row) + ", new size " + std::to_string(bytes.size()));
      test::TempDir dir;
      const std::string folder = test::UnprivilegedFolder(dir, "locked");
      const std::string path = dir.Write("locked/rib.dxf", old);
      test::HandOver(path);
      test::Lock(folder);
      const ProbeRun run = RunProbe(path, bytes,
                                    {std::string("VELKORI_FAIL_CALL=") + c.call,
                                     "VELKORI_FAIL_ERRNO=" + std::to_string(c.error)},
                                    true);
      EXPECT_EQ(run.output, c.message);
      EXPECT_EQ(dir.Read("locked/rib.dxf"), old);
      EXPECT_EQ(Entries(folder), std::set<std::string>{"rib.dxf"});
    }
  }
}

// glibc emulates a reservation the file system cannot make by reading the
// file: the in-place save must not depend on it.
TEST(WriteFileAtomically, InPlaceSaveWorksWhereRoomCannotBeReserved) {
  test::TempDir dir;
  const std::string folder = test::UnprivilegedFolder(dir, "locked");
  const std::string path = dir.Write("locked/rib.dxf", "old");
  test::HandOver(path);
  test::Lock(folder);
  EXPECT_EQ(RunProbe(path, "a longer new drawing", {"VELKORI_FAIL_CALL=nofallocate"}, true).output,
            "ok");
  EXPECT_EQ(dir.Read("locked/rib.dxf"), "a longer new drawing");
}

TEST(WriteFileAtomically, RootKeepsTheOwnerOfAUsersFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to save another user's file";
  }
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  test::TempDir dir;
  test::UnprivilegedFolder(dir, "home");
  const std::string path = dir.Write("home/rib.dxf", "the user's drawing");
  ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ::chmod(path.c_str(), 0640);
  WriteFileAtomically(path, "saved by root");
  const struct stat info = StatOf(path);
  EXPECT_EQ(info.st_uid, nobody->pw_uid);
  EXPECT_EQ(info.st_gid, nobody->pw_gid);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Read("home/rib.dxf"), "saved by root");
  // The user can still read and save it.
  EXPECT_EQ(test::ReportUnprivileged([&] {
              WriteFileAtomically(path, "saved by the user");
              return std::string("saved");
            }),
            "saved");
  EXPECT_EQ(dir.Read("home/rib.dxf"), "saved by the user");
}

TEST(WriteFileAtomically, EveryNameOfAHardLinkedFileSeesTheSave) {
  test::TempDir dir;
  const std::string path = dir.Write("rib.dxf", "old drawing, with a long tail");
  fs::create_hard_link(path, dir.File("copy.dxf"));
  WriteFileAtomically(path, "new drawing");
  EXPECT_EQ(dir.Read("rib.dxf"), "new drawing");
  EXPECT_EQ(dir.Read("copy.dxf"), "new drawing");
  EXPECT_EQ(StatOf(path).st_ino, StatOf(dir.File("copy.dxf")).st_ino);
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"copy.dxf", "rib.dxf"}));
  // Safe in place as well: a failed write leaves both names the old drawing.
  EXPECT_EQ(RunProbe(path, "another", {"VELKORI_FAIL_CALL=ftruncate"}, false).output,
            "I/O-Fehler 5");
  EXPECT_EQ(dir.Read("copy.dxf"), "new drawing");
}

// A save killed before its rename leaves its temporary; the next save of the
// same file removes it once its writer is gone, and leaves alone those of
// other files and of saves still running.
TEST(WriteFileAtomically, NextSaveRemovesTemporariesOfKilledSaves) {
  test::TempDir dir;
  const std::string rib = dir.Write("rib.dxf", "old");
  const std::string other = dir.Write("other.dxf", "old");
  const std::vector<std::string> killAtFlush = {"VELKORI_FAIL_CALL=fsync",
                                                "VELKORI_FAIL_SIGNAL=" + std::to_string(SIGKILL)};
  EXPECT_EQ(RunProbe(rib, "killed", killAtFlush, false).signal, SIGKILL);
  const std::set<std::string> killedRib = Temporaries(dir.Path());
  EXPECT_EQ(RunProbe(other, "killed", killAtFlush, false).signal, SIGKILL);
  EXPECT_EQ(killedRib.size(), 1u);
  EXPECT_EQ(Temporaries(dir.Path()).size(), 2u);

  // A save of rib.dxf that is still running (stopped before its rename).
  const ProbeRun running = RunProbe(
      rib, "running", {"VELKORI_FAIL_CALL=fsync", "VELKORI_FAIL_SIGNAL=" + std::to_string(SIGSTOP)},
      false);
  const std::set<std::string> whileRunning = Temporaries(dir.Path());
  WriteFileAtomically(rib, "saved");
  const std::set<std::string> afterSave = Temporaries(dir.Path());
  if (running.stopped != 0) {
    ::kill(running.stopped, SIGKILL);
    ::waitpid(running.stopped, nullptr, 0);
  }
  EXPECT_NE(running.stopped, 0);
  EXPECT_EQ(whileRunning.size(), 2u); // the other file's and the running save's
  EXPECT_FALSE(whileRunning.count(*killedRib.begin()));
  EXPECT_EQ(afterSave, whileRunning);
  EXPECT_EQ(dir.Read("rib.dxf"), "saved");
  EXPECT_EQ(dir.Read("other.dxf"), "old");

  WriteFileAtomically(rib, "saved again");
  EXPECT_EQ(Temporaries(dir.Path()).size(), 1u); // the other file's
  WriteFileAtomically(other, "saved");
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"other.dxf", "rib.dxf"}));
}

// The sheets of one export: every file's temporary is complete before the
// first rename, so a failure while writing any of them keeps all old files.
TEST(FileSetSave, FailureWhileWritingKeepsEveryOldFile) {
  struct Case {
    const char* row;
    std::vector<std::string> failure;
    const char* message;
  } cases[] = {
      {"the second file's write fails",
       {"VELKORI_FAIL_CALL=write", "VELKORI_FAIL_AT=2"},
       "I/O-Fehler 5"},
      {"the third file's flush fails",
       {"VELKORI_FAIL_CALL=fsync", "VELKORI_FAIL_AT=3"},
       "I/O-Fehler 5"},
      {"disk full at the third file",
       {"VELKORI_FAIL_CALL=write", "VELKORI_FAIL_AT=3", "VELKORI_FAIL_ERRNO=28"},
       "Kapazität der Diskette/Festplatte erschöpft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    test::TempDir dir;
    dir.Write("s-1.svg", "old 1");
    dir.Write("s-2.svg", "old 2");
    const ProbeRun run = RunProbeWith({"--together", dir.File("s-1.svg"), "new 1",
                                       dir.File("s-2.svg"), "new 2", dir.File("s-3.svg"), "new 3"},
                                      c.failure, false);
    EXPECT_EQ(run.output, c.message);
    EXPECT_EQ(dir.Read("s-1.svg"), "old 1");
    EXPECT_EQ(dir.Read("s-2.svg"), "old 2");
    EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"s-1.svg", "s-2.svg"}));
  }
}

TEST(FileSetSave, FileThatCannotBeReplacedKeepsTheOthersOld) {
  test::TempDir dir;
  dir.Write("s-1.dxf", "old 1");
  fs::create_directory(dir.File("s-2.dxf"));
  FileSetSave save;
  save.Add(dir.File("s-1.dxf"), "new 1");
  EXPECT_THROW_MSG(save.Add(dir.File("s-2.dxf"), "new 2"), InOutError, "Dateizugriff verweigert");
  EXPECT_EQ(dir.Read("s-1.dxf"), "old 1");
  EXPECT_EQ(Temporaries(dir.Path()).size(), 1u) << "the first file's, until the save is dropped";
}

TEST(FileSetSave, DroppedSaveLeavesNoTemporary) {
  test::TempDir dir;
  dir.Write("s-1.dxf", "old 1");
  {
    FileSetSave save;
    save.Add(dir.File("s-1.dxf"), "new 1");
    save.Add(dir.File("s-2.dxf"), "new 2");
  }
  EXPECT_EQ(dir.Read("s-1.dxf"), "old 1");
  EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"s-1.dxf"});
}

// Renames of several files are not one step: a refused rename leaves the
// files before it new and those after it old, and no temporary behind.
TEST(FileSetSave, CommitWritesEveryFileOrSaysWhichFailed) {
  test::TempDir dir;
  dir.Write("s-1.svg", "old 1");
  dir.Write("s-2.svg", "old 2");
  EXPECT_EQ(RunProbeWith({"--together", dir.File("s-1.svg"), "new 1", dir.File("s-2.svg"), "new 2"},
                         {}, false)
                .output,
            "ok");
  EXPECT_EQ(dir.Read("s-1.svg"), "new 1");
  EXPECT_EQ(dir.Read("s-2.svg"), "new 2");
  const ProbeRun run =
      RunProbeWith({"--together", dir.File("s-1.svg"), "newer 1", dir.File("s-2.svg"), "newer 2"},
                   {"VELKORI_FAIL_CALL=rename", "VELKORI_FAIL_AT=2"}, false);
  EXPECT_EQ(run.output, "I/O-Fehler 5");
  EXPECT_EQ(dir.Read("s-1.svg"), "newer 1");
  EXPECT_EQ(dir.Read("s-2.svg"), "new 2");
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"s-1.svg", "s-2.svg"}));
}

// Sheets that must be rewritten in place (other names share them, or their
// folder refuses new files) on a disk with room for one of them: the room of
// every one is reserved before any changes, so the set stays all old.
TEST(FileSetSave, FullDiskKeepsEveryOldSheetWrittenInPlace) {
  struct Case {
    const char* row;
    bool linked;       // each sheet has another name
    bool lockedFolder; // the user may not create files in the folder
  } cases[] = {
      {"hard links", true, false},
      {"read-only folder", false, true},
      {"read-only folder and hard links", true, true},
  };
  const std::string newBytes(40 * 1024, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    test::TempDir dir;
    const SmallDisk disk(dir, "size=256k");
    if (!disk.Mounted()) {
      GTEST_SKIP() << disk.WhyNot();
    }
    ::chmod(dir.Path().c_str(), 0755); // the unprivileged user reaches the sheets
    ::chmod(disk.Path().c_str(), 0755);
    const std::string folder = disk.Path() + "/sheets";
    fs::create_directory(folder);
    std::vector<std::string> arguments{"--together"};
    for (int i = 1; i <= 3; ++i) {
      const std::string sheet = folder + "/s-" + std::to_string(i) + ".svg";
      std::ofstream(sheet) << "old " << i;
      if (c.linked) {
        fs::create_hard_link(sheet, folder + "/copy-" + std::to_string(i) + ".svg");
      }
      test::HandOver(sheet);
      arguments.insert(arguments.end(), {sheet, newBytes});
    }
    if (c.lockedFolder) {
      test::Lock(folder);
    }
    // Room for one new sheet and a half: the second sheet's reservation fails.
    disk.LeaveFree(60 * 1024);
    const ProbeRun run = RunProbeWith(arguments, {}, c.lockedFolder);
    EXPECT_EQ(run.output, "Kapazität der Diskette/Festplatte erschöpft");
    for (int i = 1; i <= 3; ++i) {
      std::ifstream in(folder + "/s-" + std::to_string(i) + ".svg");
      const std::string kept((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(kept, "old " + std::to_string(i)) << "sheet " << i;
    }
    EXPECT_TRUE(Temporaries(folder).empty());
    // With the room there, the same save writes every sheet.
    fs::remove(disk.Path() + "/filler");
    EXPECT_EQ(RunProbeWith(arguments, {}, c.lockedFolder).output, "ok");
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(fs::file_size(folder + "/s-" + std::to_string(i) + ".svg"), newBytes.size());
    }
  }
}

// A sheet in place that fails after another was written: the first is put back.
TEST(FileSetSave, FailureInPlacePutsBackTheSheetsWrittenBeforeIt) {
  test::TempDir dir;
  for (const char* name : {"s-1.svg", "s-2.svg"}) {
    fs::create_hard_link(dir.Write(name, std::string("old ") + name),
                         dir.File(std::string("c") + name));
  }
  const ProbeRun run =
      RunProbeWith({"--together", dir.File("s-1.svg"), "new 1", dir.File("s-2.svg"), "new 2"},
                   {"VELKORI_FAIL_CALL=ftruncate", "VELKORI_FAIL_AT=2"}, false);
  EXPECT_EQ(run.output, "I/O-Fehler 5");
  EXPECT_EQ(dir.Read("s-1.svg"), "old s-1.svg");
  EXPECT_EQ(dir.Read("s-2.svg"), "old s-2.svg");
}

// An export killed part-way leaves the temporaries of its sheets; the next
// export of the same name removes them, however many sheets it has, and
// leaves those of other names.
TEST(FileSetSave, NextExportRemovesTemporariesOfEverySheetOfAKilledOne) {
  test::TempDir dir;
  const std::vector<std::string> killAtThirdFlush = {"VELKORI_FAIL_CALL=fsync", "VELKORI_FAIL_AT=3",
                                                     "VELKORI_FAIL_SIGNAL=" +
                                                         std::to_string(SIGKILL)};
  std::vector<std::string> sheets{"--together"};
  for (int i = 1; i <= 4; ++i) {
    sheets.insert(sheets.end(), {dir.File("satz-" + std::to_string(i) + ".svg"), "new"});
  }
  EXPECT_EQ(RunProbeWith(sheets, killAtThirdFlush, false).signal, SIGKILL);
  EXPECT_EQ(Temporaries(dir.Path()).size(), 3u);
  EXPECT_EQ(RunProbe(dir.File("satz-rest.svg"), "x",
                     {"VELKORI_FAIL_CALL=fsync", "VELKORI_FAIL_SIGNAL=" + std::to_string(SIGKILL)},
                     false)
                .signal,
            SIGKILL);
  const std::set<std::string> others = Temporaries(dir.Path());
  ASSERT_EQ(others.size(), 4u);

  FileSetSave save;
  save.Add(dir.File("satz.svg"), "one sheet, unnumbered");
  save.Commit();
  const std::set<std::string> left = Temporaries(dir.Path());
  ASSERT_EQ(left.size(), 1u) << "only the other name's";
  EXPECT_TRUE(others.count(*left.begin()));
  EXPECT_EQ(dir.Read("satz.svg"), "one sheet, unnumbered");
}

TEST(FileSetSave, BytesMadeIntoTheTemporaryReplaceWholeOrNotAtAll) {
  test::TempDir dir;
  const std::string path = dir.Write("sheet.dxf", "old");
  const auto pieces = [](ByteSink& sink) {
    for (int i = 0; i < 100000; ++i)
      sink.Append("0123456789\r\n"); // many pieces, more than one buffer's worth
  };
  WriteFileAtomically(path, pieces);
  StringSink expected;
  pieces(expected);
  EXPECT_EQ(dir.Read("sheet.dxf"), expected.Text());

  // A maker that fails half-way keeps the old file and leaves no temporary.
  dir.Write("sheet.dxf", "old");
  EXPECT_THROW_MSG(WriteFileAtomically(path,
                                       [](ByteSink& sink) {
                                         sink.Append(std::string(200000, 'x'));
                                         throw AppError("abgebrochen");
                                       }),
                   AppError, "abgebrochen");
  EXPECT_EQ(dir.Read("sheet.dxf"), "old");
  EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

TEST(FileSetSave, ASaveStoppedHalfWayKeepsTheOldFile) {
  test::TempDir dir;
  const std::string path = dir.Write("sheet.dxf", "old");
  std::stop_source stop;
  int pieces = 0;
  EXPECT_THROW(WriteFileAtomically(path,
                                   [&](ByteSink& sink) {
                                     StoppableSink stoppable(sink, stop.get_token());
                                     for (; pieces < 100000; ++pieces) {
                                       if (pieces == 50000)
                                         stop.request_stop(); // "Abbrechen" meanwhile
                                       stoppable.Append("0123456789\r\n");
                                     }
                                   }),
               AbortError);
  EXPECT_EQ(pieces, 50000);
  EXPECT_EQ(dir.Read("sheet.dxf"), "old");
  EXPECT_TRUE(Temporaries(dir.Path()).empty());
}
