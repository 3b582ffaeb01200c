// Peak memory of writing a 500-rib set (two spars, planking, edge stock) as
// one DXF laid out in order: the process's peak resident size once the
// drawing is made, and again once the file is written. The difference is
// what the writer takes beyond the drawing. With a file name, the DXF is
// kept there (to compare one writer's bytes with another's).
#include "ribset/RibSet.h"
#include "support/Naca.h"
#include "vector/RibDrawing.h"
#include "vector/VectorWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kRibs = 500;

double PeakMiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
  std::string folder = (std::filesystem::temp_directory_path() / "velkori-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  using velkori::test::NacaDigits;
  using velkori::test::NacaOutline;
  Write(folder + "/ROOT.DAT",
        velkori::test::CoordinateFileText("Wurzel", NacaOutline(NacaDigits("2412"), 200), false));
  const std::string set = folder + "/satz.vrs";
  Write(set, "[Rippensatz]\r\nWurzelprofil=ROOT.DAT\r\nWurzeltiefe=220\r\nRandtiefe=130\r\n"
             "Spannweite=3000\r\nRippen=" +
                 std::to_string(kRibs) +
                 "\r\nBeplankungOben=1.5\r\nBeplankungUnten=1\r\n[Holm1]\r\nSeite=oben\r\n"
                 "Breite=5\r\nTiefe=3\r\nAbstandWurzel=55\r\nAbstandRand=40\r\n[Holm2]\r\n"
                 "Seite=unten\r\nBreite=5\r\nTiefe=3\r\nAbstandWurzel=55\r\nAbstandRand=40\r\n"
                 "[Nasenleiste]\r\nBreite=4\r\n[Endleiste]\r\nBreite=8\r\n[Laser]\r\n"
                 "Schnittbreite=0.2\r\n");
  const double start = PeakMiB();
  const velkori::vec::ExportLayout layout =
      velkori::vec::LayOutForExport(velkori::ribset::LoadRibSet(set));
  const double drawn = PeakMiB();
  const std::string dxf = argc > 1 ? std::string(argv[1]) : folder + "/r.dxf";
  velkori::vec::WriteDrawing(dxf, layout.drawings.front(), velkori::vec::DxfWriter());
  const double written = PeakMiB();
  std::printf("%d ribs as one DXF of %.1f MB\n", kRibs,
              static_cast<double>(std::filesystem::file_size(dxf)) / 1e6);
  std::printf("  peak resident size at start          %7.1f MiB\n", start);
  std::printf("  peak once the drawing is made        %7.1f MiB\n", drawn);
  std::printf("  peak once the DXF is written         %7.1f MiB\n", written);
  std::printf("  the writer beyond the drawing        %7.1f MiB\n", written - drawn);
  std::filesystem::remove_all(folder);
  return 0;
}
