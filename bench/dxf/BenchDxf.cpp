// Prints how long the export of a full 200-point profile takes, beside the
// time the same bytes need when written with one plain write call.
#include "dxf/DxfExport.h"
#include "support/MakeProfil.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// Each figure below is the mean over these timed calls, after one untimed call; the per-coordinate
// figure is then divided again by kMaxPoints.
constexpr int kRuns = 500;

// Mean time of one run, in microseconds.
double MeanMicroseconds(const std::function<void()>& run) {
  run(); // warm the caches and the file system
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) {
    run();
  }
  // The whole loop is timed at once and split evenly: 500 runs taking 250000 µs in all give 500 µs
  // a run.
  const std::chrono::duration<double, std::micro> total = std::chrono::steady_clock::now() - start;
  return total.count() / kRuns;
}

// Any failure, whether open, a short write, fsync (only when sync is set) or close, prints an
// error for the path and ends the whole benchmark with status 1. No timing is ever reported for a
// write that did not complete.
void PlainWrite(const std::string& path, const std::string& bytes, bool sync) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      (sync && ::fsync(fd) != 0) || ::close(fd) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

} // namespace

int main() {
  // mkdtemp replaces the trailing six X characters in the string's own buffer, so the name must
  // end in exactly that pattern.
  std::string folder = (std::filesystem::temp_directory_path() / "velkori-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const TProfil profil = velkori::test::SampleProfile();
  // The text is built once, outside any timing, so the plain writes time only the output of the
  // same bytes the export produces.
  const std::string bytes = DxfText(profil);
  const std::string exported = folder + "/export.dxf";
  const std::string plain = folder + "/plain.dxf";

  const double text = MeanMicroseconds([&] { (void)DxfText(profil); });
  // Each run formats kMaxPoints values, and dividing the run's mean by kMaxPoints gives the time
  // for one coordinate.
  const double number = MeanMicroseconds([&] {
                          for (int i = 0; i < kMaxPoints; ++i) {
                            (void)FormatDxfNumber(static_cast<long double>(profil.Y[i]) * 100.0L);
                          }
                        }) /
                        kMaxPoints;
  const double exportTime = MeanMicroseconds([&] { WriteDxf(exported, profil); });
  const double plainTime = MeanMicroseconds([&] { PlainWrite(plain, bytes, false); });
  const double syncedTime = MeanMicroseconds([&] { PlainWrite(plain, bytes, true); });
  // The folder is removed before the report, so the path printed below names a folder that is
  // gone.
  std::filesystem::remove_all(folder);

  std::printf("DXF export of %d points (%zu bytes), mean of %d runs in %s\n", kMaxPoints,
              bytes.size(), kRuns, folder.c_str());
  std::printf("  one coordinate as text       %10.2f us\n", number);
  std::printf("  building the text            %10.1f us\n", text);
  std::printf("  WriteDxf (text + atomic)     %10.1f us\n", exportTime);
  std::printf("  open/write/close             %10.1f us\n", plainTime);
  std::printf("  open/write/fsync/close       %10.1f us\n", syncedTime);
  // A ratio above 1 means the export is slower: 300 µs against 60 µs prints 5.0.
  std::printf("  ratio WriteDxf : plain write %10.1f\n", exportTime / plainTime);
  std::printf("  ratio WriteDxf : synced write%10.1f\n", exportTime / syncedTime);
  return 0;
}
