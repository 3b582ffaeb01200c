// Times the catalogue scan and the loads over a folder of 2,000 generated
// profiles, beside plain C++ stream I/O reading the same files' first lines
// and whole contents. Prints the figures; judges nothing.
//   bench_catalogue [rounds]
#include "BenchFigures.h"
#include "profile/Catalogue.h"
#include "profile/Profil.h"
#include "support/Naca.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 2000;

// A symmetric section, a little thicker with every index, as chord or percent file.
std::string ProfileText(int Index, int Points, bool Percent) {
  const velkori::test::NacaSection Section{0, 0, 0.06 + 0.0001 * (Index % 100)};
  return velkori::test::CoordinateFileText("Profil " + std::to_string(Index) +
                                               (Percent ? ", 12 % dick" : ""),
                                           velkori::test::NacaOutline(Section, Points), Percent);
}

std::string MakeFolder() {
  std::string Pattern = (std::filesystem::temp_directory_path() / "velkori-bench-XXXXXX").string();
  if (::mkdtemp(Pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  std::mt19937 Random(2412);
  std::uniform_int_distribution<int> PointCount(60, 160);
  for (int I = 0; I < kFiles; ++I) {
    const bool Percent = I % 5 == 0;
    char Name[32];
    std::snprintf(Name, sizeof Name, "P%04d.%s", I, Percent ? "KOO" : "DAT");
    std::ofstream(Pattern + "/" + Name, std::ios::binary)
        << ProfileText(I, PointCount(Random), Percent);
  }
  return Pattern;
}

double Seconds(const std::function<void()>& Work) {
  const auto Start = std::chrono::steady_clock::now();
  Work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Keeps the optimiser from dropping reads whose results are not used.
volatile std::size_t Sink = 0;

} // namespace

int main(int argc, char** argv) {
  const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const std::string Folder = MakeFolder();

  std::vector<std::string> Paths;
  {
    TCatalogue Catalogue;
    ScanCatalogue(Folder, Catalogue);
    for (const std::string& File : Catalogue.Files) {
      Paths.push_back(Folder + "/" + File);
    }
  }

  const auto Scan = [&] {
    TCatalogue Catalogue;
    ScanCatalogue(Folder, Catalogue);
    Sink = Sink + Catalogue.Names.size();
  };
  const auto Loads = [&] {
    TProfil P;
    for (const std::string& Path : Paths) {
      LoadProfil(Path, P);
      Sink = Sink + P.Count;
    }
  };
  // The plain counterparts list the folder too, as the scan must.
  const auto PlainFirstLines = [&] {
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
      std::ifstream In(Entry.path(), std::ios::binary);
      std::string Line;
      std::getline(In, Line);
      Sink = Sink + Line.size();
    }
  };
  const auto PlainWholeFiles = [&] {
    for (const std::string& Path : Paths) {
      std::ifstream In(Path, std::ios::binary);
      std::ostringstream Contents;
      Contents << In.rdbuf();
      Sink = Sink + Contents.str().size();
    }
  };

  const std::vector<std::pair<const char*, std::function<void()>>> Cases = {
      {"scan (name lines)", Scan},
      {"plain first lines", PlainFirstLines},
      {"load (all points)", Loads},
      {"plain whole files", PlainWholeFiles},
  };
  std::vector<double> PerFile;
  for (const auto& [Label, Work] : Cases) {
    Work(); // warm the page cache and the allocator
    std::vector<double> Times;
    for (int R = 0; R < Rounds; ++R) {
      Times.push_back(Seconds(Work));
    }
    PerFile.push_back(velkori::bench::Median(Times) / kFiles * 1e6);
  }

  std::printf("%d files, 60-160 points each, median of %d rounds, warm page cache\n", kFiles,
              Rounds);
  for (std::size_t I = 0; I < Cases.size(); ++I) {
    std::printf("  %-20s %8.2f us per file\n", Cases[I].first, PerFile[I]);
  }
  std::printf("  scan / plain first lines   %6.2f\n", PerFile[0] / PerFile[1]);
  std::printf("  load / plain whole files   %6.2f\n", PerFile[2] / PerFile[3]);

  std::filesystem::remove_all(Folder);
  return 0;
}
