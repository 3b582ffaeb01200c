// Times the drawing of one printed sheet (outline, skin lines, reference
// marks) of a 200-point rib, on a canvas that records every call and on one
// that does nothing. Prints the mean time per sheet.
#include "pages/MeasuringCanvas.h"
#include "drawing/Sheet.h"
#include "drawing/SkinLines.h"
#include "support/MakeProfil.h"
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Figures {
  double MeanMicros; // over all runs
  double BestRoundMicros;
};

// Rounds of Runs calls each; the mean over all of them and the best round's mean.
Figures Time(int Rounds, int Runs, const std::function<void()>& Draw) {
  Draw(); // warm the caches and the allocator
  std::vector<double> roundMeans;
  double total = 0;
  for (int r = 0; r < Rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Runs; ++i) {
      Draw();
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    roundMeans.push_back(spent.count() / Runs);
    total += spent.count();
  }
  return {total / (static_cast<double>(Rounds) * Runs),
          *std::min_element(roundMeans.begin(), roundMeans.end())};
}

void Report(const char* What, int Rounds, int Runs, const Figures& F) {
  std::printf("%-34s %6d x %5d runs: mean %9.2f us/sheet, best round %9.2f us/sheet\n", What,
              Rounds, Runs, F.MeanMicros, F.BestRoundMicros);
}

} // namespace

int main(int argc, char** argv) {
  const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const int Rounds = 5;
  const TProfil P = velkori::test::SampleProfile();
  // The default entries 200 mm, 2 mm and 1.5 mm on an A4 landscape page.
  const TPrintJobValues V{2000, 0.01, 0.0075, -950};

  velkori::test::RecordingCanvas recording;
  DrawSheet(recording, P, V);
  std::printf("profile: %d points; one sheet: %zu canvas calls, %zu segments\n", P.Count,
              recording.Entries().size(), recording.Segments().size());

  TMeasuringCanvas null; // draws nothing
  Report("DrawSheet, canvas doing nothing", Rounds, Runs,
         Time(Rounds, Runs, [&] { DrawSheet(null, P, V); }));
  Report("DrawSkinLines, canvas doing nothing", Rounds, Runs, Time(Rounds, Runs, [&] {
           DrawSkinLines(null, P, V.Chord, V.SkinTop, V.SkinBottom, V.BaseY);
         }));
  Report("DrawSheet, recording canvas", Rounds, Runs, Time(Rounds, Runs, [&] {
           recording.Clear();
           DrawSheet(recording, P, V);
         }));
  return 0;
}
