#pragma once
// Figures the benchmarks share.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace velkori::bench {

// The median of some timings; a slow moment of the machine moves it less than the mean.
inline double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// The median of Runs timings of Run in milliseconds, after one run that warms
// fonts, caches and the allocator.
inline double MedianMs(int Runs, const std::function<void()>& Run) {
  Run();
  std::vector<double> times;
  for (int i = 0; i < Runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Run();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  return Median(times);
}

} // namespace velkori::bench
