#pragma once
// Figures the benchmarks share.
#include <algorithm>
#include <vector>

namespace velkori::bench {

// The median of some timings; a slow moment of the machine moves it less than the mean.
inline double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

} // namespace velkori::bench
