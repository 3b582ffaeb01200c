#pragma once
// A realistic rib for timing: a 12 % cambered four-digit section (2412) with
// cosine spacing, trailing edge over the upper surface to the leading edge
// and back over the lower surface, as coordinate files list it.
#include "profile/Profil.h"

#include <cmath>
#include <numbers>

namespace velkori::bench {

inline double Thickness(double X) {
  constexpr double T = 0.12;
  return 5 * T *
         (0.2969 * std::sqrt(X) - 0.1260 * X - 0.3516 * X * X + 0.2843 * X * X * X -
          0.1015 * X * X * X * X);
}

inline double Camber(double X) {
  constexpr double M = 0.02;
  constexpr double Peak = 0.4;
  return X < Peak ? M / (Peak * Peak) * (2 * Peak * X - X * X)
                  : M / ((1 - Peak) * (1 - Peak)) * (1 - 2 * Peak + 2 * Peak * X - X * X);
}

// Count points (at most 200, at least 4): half on each surface, the leading
// edge point once, no two points alike.
inline TProfil MakeSampleProfile(int Count = kMaxPoints) {
  TProfil P;
  const int Upper = Count / 2;
  const int Lower = Count - Upper;
  for (int i = 0; i < Upper; ++i) { // x from 1 down to 0
    const double X = 0.5 * (1 + std::cos(std::numbers::pi * i / (Upper - 1)));
    P.X[P.Count] = X;
    P.Y[P.Count] = Camber(X) + Thickness(X);
    ++P.Count;
  }
  for (int j = 1; j <= Lower; ++j) { // x from just behind 0 up to 1
    const double X = 0.5 * (1 - std::cos(std::numbers::pi * j / Lower));
    P.X[P.Count] = X;
    P.Y[P.Count] = Camber(X) - Thickness(X);
    ++P.Count;
  }
  P.Name = "2412";
  return P;
}

} // namespace velkori::bench
