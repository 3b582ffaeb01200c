// The settings file at its extremes. Prints the figures; judges nothing.
// 1. Reading the five keys from a 1 GiB file (sparse: the keys, then one
//    endless line of zero bytes; dense: 1 GiB of other sections' lines with the
//    keys at the very end): time and the reading process's peak memory growth.
//    One close on the sparse file: time and peak growth.
// 2. Two copies closing at the same moment, 200 rounds: how often the file
//    then holds a mixture of both copies' values.
//   bench_settings [MiB] [rounds]
#include "core/IniFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kKeys = {"Schrift", "Titel", "t", "bo", "bu"};

long PeakKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs the action in a child; prints its time and peak resident growth.
void Measure(const char* name, const std::function<std::string()>& action) {
  int channel[2];
  if (::pipe(channel) != 0) {
    return;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const long before = PeakKiB();
    const auto start = std::chrono::steady_clock::now();
    std::string result;
    try {
      result = action();
    } catch (const std::exception& error) {
      result = error.what();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char line[512];
    const int length = std::snprintf(line, sizeof line, "%-34s %8.3f s  peak growth %8ld KiB  %s\n",
                                     name, seconds, PeakKiB() - before, result.c_str());
    [[maybe_unused]] const ssize_t written = ::write(channel[1], line, static_cast<size_t>(length));
    ::_exit(0);
  }
  ::close(channel[1]);
  char buffer[512];
  const ssize_t count = ::read(channel[0], buffer, sizeof buffer - 1);
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  if (count > 0) {
    std::fwrite(buffer, 1, static_cast<size_t>(count), stdout);
  }
}

std::string ReadKeys(const std::string& path) {
  const velkori::TIniValues values = velkori::TIniFile(path).ReadSection("Velkori", kKeys);
  return "t=" + values.ReadString("t", "(missing)") + " bu=" + values.ReadString("bu", "(missing)");
}

const char kKeyLines[] = "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=250\r\nbo=2\r\nbu=1,5\r\n";

void ReadHugeFiles(const std::string& folder, std::uintmax_t mib) {
  const std::uintmax_t size = mib << 20;
  const std::string sparse = folder + "/sparse.Ini";
  std::ofstream(sparse, std::ios::binary) << kKeyLines;
  fs::resize_file(sparse, size);
  Measure(("read, sparse " + std::to_string(mib) + " MiB").c_str(),
          [&] { return ReadKeys(sparse); });

  const std::string dense = folder + "/dense.Ini";
  {
    std::ofstream out(dense, std::ios::binary);
    const std::string line = "Eintrag=" + std::string(70, 'x') + "\r\n";
    out << "[Andere]\r\n";
    for (std::uintmax_t written = 0; written < size; written += line.size()) {
      out << line;
    }
    out << kKeyLines;
  }
  Measure(("read, dense " + std::to_string(mib) + " MiB, keys last").c_str(),
          [&] { return ReadKeys(dense); });
  fs::remove(dense);

  Measure(("one close, sparse " + std::to_string(mib) + " MiB").c_str(), [&] {
    velkori::TIniEntries entries;
    entries.Add("t", "300");
    velkori::TIniFile(sparse).WriteSection("Velkori", entries);
    return ReadKeys(sparse);
  });
  fs::remove(sparse);
}

// Both copies wait on one pipe and start together when it closes.
int MixedRounds(const std::string& path, int rounds) {
  int mixed = 0;
  for (int round = 0; round < rounds; ++round) {
    std::ofstream(path, std::ios::binary) << "[Velkori]\r\n";
    int gate[2];
    if (::pipe(gate) != 0) {
      return -1;
    }
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
      copies[copy] = ::fork();
      if (copies[copy] == 0) {
        ::close(gate[1]);
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(gate[0], &byte, 1);
        velkori::TIniFile ini(path);
        const std::string value = std::to_string(copy + 1) + std::string(copy * 50, 'x');
        velkori::TIniEntries entries;
        for (const std::string& key : kKeys) {
          entries.Add(key, value);
        }
        ini.WriteSection("Velkori", entries);
        ::_exit(0);
      }
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t copy : copies) {
      ::waitpid(copy, nullptr, 0);
    }
    const velkori::TIniValues values = velkori::TIniFile(path).ReadSection("Velkori", kKeys);
    const std::string first = values.ReadString(kKeys[0], "");
    for (const std::string& key : kKeys) {
      if (values.ReadString(key, "") != first || first.empty()) {
        ++mixed;
        break;
      }
    }
  }
  return mixed;
}

} // namespace

int main(int argc, char** argv) {
  const std::uintmax_t mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
  const std::string folder =
      fs::temp_directory_path() / ("velkori-settings-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ReadHugeFiles(folder, mib);
  const std::string path = folder + "/velkori.Ini";
  std::printf("two closes at once, %d rounds: mixed results %d\n", rounds,
              MixedRounds(path, rounds));
  fs::remove_all(folder);
  return 0;
}
