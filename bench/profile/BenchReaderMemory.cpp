// The memory the readers hold for inputs built to make them grow: a name line
// or a number without an end, a long settings value, a link to an endless
// device. Each case runs in a child process; its peak resident size above the
// start is printed beside the file's size. Prints the figures; judges nothing.
//   bench_reader_memory [MiB]
#include "core/Errors.h"
#include "core/IniFile.h"
#include "profile/Catalogue.h"
#include "profile/Profil.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PeakKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The child's peak growth in KiB while the action ran.
long PeakGrowthKiB(const std::function<void()>& Action) {
  int Channel[2];
  if (::pipe(Channel) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const pid_t Child = ::fork();
  if (Child == 0) {
    const long Before = PeakKiB();
    try {
      Action();
    } catch (const velkori::AppError&) {
      // refused or overflowing input: what it held on the way counts all the same
    }
    const long Growth = PeakKiB() - Before;
    [[maybe_unused]] const ssize_t Written = ::write(Channel[1], &Growth, sizeof Growth);
    ::_exit(0);
  }
  ::close(Channel[1]);
  long Growth = -1;
  [[maybe_unused]] const ssize_t Read = ::read(Channel[0], &Growth, sizeof Growth);
  ::close(Channel[0]);
  ::waitpid(Child, nullptr, 0);
  return Growth;
}

void WriteFile(const std::string& Path, const std::string& Head, std::size_t Bytes, char Fill) {
  std::ofstream Out(Path, std::ios::binary);
  Out << Head << std::string(Bytes - Head.size(), Fill);
}

void Report(const char* Case, std::size_t FileBytes, long GrowthKiB) {
  const double FileMiB = FileBytes / 1048576.0;
  const double GrowthMiB = GrowthKiB / 1024.0;
  std::printf("%-46s file %7.1f MiB  peak growth %7.1f MiB  ratio %5.2f\n", Case, FileMiB,
              GrowthMiB, FileBytes > 0 ? GrowthMiB / FileMiB : 0.0);
}

} // namespace

int main(int argc, char** argv) {
  const std::size_t Bytes = (argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64) << 20;
  std::string Folder = (std::filesystem::temp_directory_path() / "velkori-bench-XXXXXX").string();
  if (::mkdtemp(Folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string Names = Folder + "/names";
  std::filesystem::create_directory(Names);
  WriteFile(Names + "/long.dat", "", Bytes, 'A');
  Report("scan: a name line without an end", Bytes, PeakGrowthKiB([&] {
           TCatalogue Catalogue;
           ScanCatalogue(Names, Catalogue);
         }));
  Report("load: the same file", Bytes,
         PeakGrowthKiB([&] { LoadProfil(Names + "/long.dat", Profil); }));

  const std::string Number = Folder + "/number.dat";
  WriteFile(Number, "Endless number\r\n", Bytes, '7');
  Report("load: one number without an end", Bytes,
         PeakGrowthKiB([&] { LoadProfil(Number, Profil); }));

  const std::string Settings = Folder + "/velkori.Ini";
  WriteFile(Settings, "[Velkori]\r\nbo=", Bytes, '2');
  Report("settings: a value without an end, read", Bytes,
         PeakGrowthKiB([&] { velkori::TIniFile(Settings).ReadString("Velkori", "bo", ""); }));
  Report("settings: the same file, one key written", Bytes,
         PeakGrowthKiB([&] { velkori::TIniFile(Settings).WriteString("Velkori", "t", "200"); }));

  const std::string Devices = Folder + "/devices";
  std::filesystem::create_directory(Devices);
  std::filesystem::create_symlink("/dev/zero", Devices + "/z.dat");
  Report("scan: a link to /dev/zero (refused)", 0, PeakGrowthKiB([&] {
           TCatalogue Catalogue;
           ScanCatalogue(Devices, Catalogue);
         }));
  std::filesystem::remove_all(Folder);
  return 0;
}
