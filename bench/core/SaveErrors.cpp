// The injected-error table: a save in a process of its own with one system
// call made to fail (preloaded), on both save paths, for a longer and a
// shorter new version. Prints what the save reported and what the file holds
// afterwards (old, new or broken) and the temporaries left. Judges nothing.
// Needs root for the in-place path (the saving process becomes nobody).
//   bench_save_errors
#include "support/SaveProbeRun.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

struct Injection {
  const char* call;
  int error;
  const char* label;
};

} // namespace

int main() {
  const Injection injections[] = {
      {"write", EIO, "write EIO"},         {"write", ENOSPC, "write ENOSPC"},
      {"ftruncate", EIO, "ftruncate EIO"}, {"fallocate", ENOSPC, "fallocate ENOSPC"},
      {"fallocate", EIO, "fallocate EIO"}, {"nofallocate", 0, "no fallocate support"},
      {"fsync", EIO, "fsync EIO"},         {"rename", EIO, "rename EIO"},
  };
  const bool root = ::geteuid() == 0;
  const std::string oldBytes(3000, 'o');
  const std::string root_folder =
      fs::temp_directory_path() / ("velkori-errors-" + std::to_string(::getpid()));
  std::printf("%-22s %-10s %-7s %-46s %-7s %s\n", "failing call", "path", "new", "reported", "file",
              "temporaries");
  for (const bool inPlace : {false, true}) {
    if (inPlace && !root) {
      std::printf("in place: needs root, skipped\n");
      continue;
    }
    for (const Injection& injection : injections) {
      for (const std::size_t newSize : {std::size_t(9000), std::size_t(500)}) {
        fs::create_directories(root_folder);
        ::chmod(root_folder.c_str(), inPlace ? 0755 : 0777);
        const std::string path = root_folder + "/rib.dxf";
        std::ofstream(path, std::ios::binary) << oldBytes;
        if (const passwd* nobody = ::getpwnam("nobody"); inPlace && nobody != nullptr) {
          ::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid);
        }
        const std::string newBytes(newSize, 'n');
        const std::string reported =
            velkori::test::RunProbe(path, newBytes,
                                    {std::string("VELKORI_FAIL_CALL=") + injection.call,
                                     "VELKORI_FAIL_ERRNO=" + std::to_string(injection.error)},
                                    inPlace)
                .output;
        const std::string now = Read(path);
        const char* state = now == oldBytes ? "old" : now == newBytes ? "new" : "BROKEN";
        std::printf("%-22s %-10s %-7s %-46s %-7s %d\n", injection.label,
                    inPlace ? "in place" : "temporary",
                    newSize > oldBytes.size() ? "longer" : "shorter", reported.c_str(), state,
                    Temporaries(root_folder));
        fs::remove_all(root_folder);
      }
    }
  }
  return 0;
}
