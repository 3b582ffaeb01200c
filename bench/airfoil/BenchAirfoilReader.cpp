// The airfoil reader on files of growing length: its time and its peak heap
// beside the file's size, to show both grow in proportion to the points.
// Prints the figures; judges nothing.
//   bench_airfoil_reader
#include "BenchFigures.h"
#include "airfoil/Reader.h"
#include "support/Naca.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Heap bytes in use and their peak, counted by the program's own operator
// new: the reader's working memory, apart from the file's bytes.
std::size_t inUse = 0, peak = 0;

struct Header {
  std::size_t size;
  std::max_align_t align;
};

} // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (block == nullptr)
    throw std::bad_alloc();
  block->size = size;
  inUse += size;
  peak = std::max(peak, inUse);
  return block + 1;
}

void operator delete(void* memory) noexcept {
  if (memory == nullptr)
    return;
  Header* block = static_cast<Header*>(memory) - 1;
  inUse -= block->size;
  std::free(block);
}

void operator delete(void* memory, std::size_t) noexcept {
  operator delete(memory);
}

int main() {
  std::printf("%9s %10s %12s %12s %14s %12s\n", "points", "file kB", "read ms", "µs a point",
              "peak heap kB", "B a point");
  for (const int points : {1001, 5001, 20001, 100001}) {
    const std::string text = velkori::test::CoordinateFileText(
        "NACA 2412", velkori::test::NacaOutline(velkori::test::NacaDigits("2412"), points), false);
    const double ms =
        velkori::bench::MedianMs(5, [&] { velkori::airfoil::ReadAirfoilText(text, "x.dat"); });
    const std::size_t before = inUse;
    peak = inUse;
    velkori::airfoil::ReadAirfoilText(text, "x.dat");
    const std::size_t heap = peak - before;
    std::printf("%9d %10.1f %12.2f %12.3f %14.1f %12.1f\n", points, text.size() / 1000.0, ms,
                1000 * ms / points, heap / 1000.0, static_cast<double>(heap) / points);
  }
}
