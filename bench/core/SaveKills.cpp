// Saves killed with SIGKILL at random moments, on both save paths: through a
// temporary file (the folder may be written) and in place (it may not, the
// file may). After each kill the file must be one of the versions saved; the
// temporaries the kill left are counted, and again after the next save of the
// same file. Prints the figures; judges nothing. Needs root for the in-place
// path (the saving child becomes nobody).
//   bench_save_kills [kills per path]
#include "core/SaveFile.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Temporaries(const std::string& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    count += entry.path().filename().string().rfind(".velkori-", 0) == 0 ? 1 : 0;
  }
  return count;
}

struct Figures {
  int broken = 0;
  int killsLeavingTemporaries = 0;
  int temporariesAfterNextSave = 0;
};

// Versions of different lengths, so that a mixture of two shows.
const std::string kVersions[] = {std::string(3000, 'a'), std::string(9000, 'b'),
                                 std::string(700, 'c')};

bool IsAVersion(const std::string& text) {
  for (const std::string& version : kVersions) {
    if (text == version) {
      return true;
    }
  }
  return false;
}

void BecomeNobody() {
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
      ::setuid(nobody->pw_uid) != 0) {
    ::_exit(3);
  }
}

Figures Run(const std::string& path, bool inPlace, int kills) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  Figures figures;
  const std::string folder = fs::path(path).parent_path().string();
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (inPlace) {
        BecomeNobody();
      }
      for (unsigned i = 1;; ++i) {
        velkori::WriteFileAtomically(path, kVersions[i % 3]);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    figures.broken += IsAVersion(Read(path)) ? 0 : 1;
    const int left = Temporaries(folder);
    figures.killsLeavingTemporaries += left > 0 ? 1 : 0;
    // The next save of the same file, as the user who owns it.
    const pid_t saver = ::fork();
    if (saver == 0) {
      if (inPlace) {
        BecomeNobody();
      }
      velkori::WriteFileAtomically(path, kVersions[0]);
      ::_exit(0);
    }
    ::waitpid(saver, nullptr, 0);
    figures.temporariesAfterNextSave += Temporaries(folder);
  }
  return figures;
}

void Print(const char* name, const Figures& figures, int kills) {
  std::printf("%-28s kills %3d  broken files %3d  kills leaving a temporary %3d  "
              "temporaries after the next save %3d\n",
              name, kills, figures.broken, figures.killsLeavingTemporaries,
              figures.temporariesAfterNextSave);
}

} // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
  const std::string root =
      fs::temp_directory_path() / ("velkori-kills-" + std::to_string(::getpid()));
  fs::create_directories(root + "/open");
  fs::create_directories(root + "/locked");
  ::chmod(root.c_str(), 0755);
  ::chmod((root + "/open").c_str(), 0777);

  const std::string open = root + "/open/rib.dxf";
  velkori::WriteFileAtomically(open, kVersions[0]);
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody != nullptr) {
    ::chown(open.c_str(), nobody->pw_uid, nobody->pw_gid);
  }
  Print("through a temporary file", Run(open, false, kills), kills);

  if (::geteuid() == 0 && nobody != nullptr) {
    const std::string locked = root + "/locked/rib.dxf";
    velkori::WriteFileAtomically(locked, kVersions[0]);
    ::chown(locked.c_str(), nobody->pw_uid, nobody->pw_gid);
    ::chmod((root + "/locked").c_str(), 0755); // root's: nobody may not create files there
    Print("in place (folder locked)", Run(locked, true, kills), kills);
  } else {
    std::printf("in place: needs root, skipped\n");
  }
  fs::remove_all(root);
  return 0;
}
