#pragma once
// Profile records built in code: the tests need no coordinate files.
#include "profile/Profil.h"

#include <initializer_list>
#include <utility>

namespace velkori::test {

inline TProfil MakeProfil(std::initializer_list<std::pair<double, double>> Points) {
  TProfil P;
  for (const auto& [X, Y] : Points) {
    P.X[P.Count] = X;
    P.Y[P.Count] = Y;
    ++P.Count;
  }
  return P;
}

// Points (1, 0), (0.5, 0.125), (0, 0), (0.5, -0.125), (1, 0): the rib whose
// sheet figures are worked out by hand.
inline TProfil WorkedExample() {
  return MakeProfil({{1, 0}, {0.5, 0.125}, {0, 0}, {0.5, -0.125}, {1, 0}});
}

} // namespace velkori::test
