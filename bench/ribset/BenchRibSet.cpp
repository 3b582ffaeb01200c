// Prints how long a 30-rib set (two spars, planking, washout, edge stock,
// blended 200-point root and tip sections) takes from its file to SVG and
// to DXF: building the ribs, laying them out, writing each file; per rib and
// in all. The median of several runs. Then the same set as a D-box: planked
// to the spars and at the trailing edge, cap strips between, the tails cut
// where they get thinner than 1 mm; and that D-box standing on building tabs
// (three a rib, with necks) with an aileron over the outer half.
#include "BenchFigures.h"
#include "ribset/RibSet.h"
#include "support/Naca.h"
#include "vector/RibSetExport.h"
#include "vector/VectorWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRuns = 15;
constexpr int kRibs = 30;

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Builds, lays out and exports the set at path, and prints the figures.
void Measure(const std::string& title, const std::string& set, const std::string& folder) {
  const velkori::ribset::RibSet built = velkori::ribset::LoadRibSet(set);
  const double build = velkori::bench::MedianMs(kRuns, [&] { velkori::ribset::LoadRibSet(set); });
  const velkori::vec::Drawing drawing = velkori::vec::LayOutRibs(built.ribs);
  const double layout =
      velkori::bench::MedianMs(kRuns, [&] { velkori::vec::LayOutRibs(built.ribs); });
  const double svg = velkori::bench::MedianMs(kRuns, [&] {
    velkori::vec::ExportRibSet(velkori::ribset::LoadRibSet(set), folder + "/r.svg");
  });
  const double dxf = velkori::bench::MedianMs(kRuns, [&] {
    velkori::vec::ExportRibSet(velkori::ribset::LoadRibSet(set), folder + "/r.dxf");
  });

  std::size_t points = 0;
  for (const auto& line : drawing.lines)
    points += line.points.size();
  std::printf("%s; %zu points drawn\n", title.c_str(), points);
  std::printf("  %-34s %9.2f ms  %7.3f ms a rib\n", "read file, load profiles, build ribs", build,
              build / kRibs);
  std::printf("  %-34s %9.2f ms  %7.3f ms a rib\n", "lay out", layout, layout / kRibs);
  std::printf("  %-34s %9.2f ms  %7.3f ms a rib  (%zu bytes)\n", "file to SVG, written", svg,
              svg / kRibs, static_cast<std::size_t>(std::filesystem::file_size(folder + "/r.svg")));
  std::printf("  %-34s %9.2f ms  %7.3f ms a rib  (%zu bytes)\n", "file to DXF, written", dxf,
              dxf / kRibs, static_cast<std::size_t>(std::filesystem::file_size(folder + "/r.dxf")));
}

} // namespace

int main() {
  std::string folder = (std::filesystem::temp_directory_path() / "velkori-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  using velkori::test::NacaDigits;
  using velkori::test::NacaOutline;
  Write(folder + "/ROOT.DAT",
        velkori::test::CoordinateFileText("Wurzel", NacaOutline(NacaDigits("2412"), 200), false));
  Write(folder + "/TIP.KOO",
        velkori::test::CoordinateFileText("Rand", NacaOutline(NacaDigits("0009"), 200), true));
  const std::string set = folder + "/satz.vrs";
  Write(set, "[Rippensatz]\r\nWurzelprofil=ROOT.DAT\r\nRandprofil=TIP.KOO\r\nWurzeltiefe=220\r\n"
             "Randtiefe=130\r\nSpannweite=750\r\nRippen=" +
                 std::to_string(kRibs) +
                 "\r\nPfeilung=25\r\nSchraenkung=2.5\r\nBeplankungOben=1.5\r\n"
                 "BeplankungUnten=1\r\n[Holm1]\r\nSeite=oben\r\nBreite=5\r\nTiefe=3\r\n"
                 "AbstandWurzel=55\r\nAbstandRand=40\r\n[Holm2]\r\nSeite=unten\r\nBreite=5\r\n"
                 "Tiefe=3\r\nAbstandWurzel=55\r\nAbstandRand=40\r\n[Nasenleiste]\r\nBreite=4\r\n"
                 "[Endleiste]\r\nBreite=8\r\n");
  Measure("rib set: " + std::to_string(kRibs) + " ribs, two spars, planking, washout, edge stock",
          set, folder);
  // The same wing with planking only where a D-box builder sheets it.
  const std::string dbox = folder + "/dbox.vrs";
  std::ifstream in(set, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  text.insert(text.find("[Holm1]"), "BeplanktOben=0-Holm1 85-100\r\nBeplanktUnten=0-Holm2\r\n"
                                    "AufleimerOben=1\r\nAufleimerUnten=1\r\n");
  Write(dbox, text + "Mindestdicke=1\r\n");
  Measure("D-box: planked to the spars and at the tail, cap strips, tails cut at 1 mm", dbox,
          folder);
  const std::string built = folder + "/tabs.vrs";
  Write(built, text + "Mindestdicke=1\r\n[Helling]\r\nPositionen=15 45 70\r\nHals=2\r\n"
                      "[Ruder1]\r\nVon=375\r\nBis=750\r\nTiefeAnfang=50\r\nTiefeEnde=35\r\n"
                      "Hilfsholm=3\r\nRuderleiste=3\r\n");
  Measure("D-box on building tabs (3 a rib, necked), aileron over the outer half", built, folder);

  std::filesystem::remove_all(folder);
  return 0;
}
