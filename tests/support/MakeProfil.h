#pragma once
// Profile records built in code: the tests need no coordinate files.
#include "profile/Profil.h"
#include "support/Naca.h"

#include <string>
#include <utility>
#include <vector>

namespace velkori::test {

// Points in chord units; long double so that a value is stored as written.
inline TProfil MakeProfil(const std::vector<std::pair<long double, long double>>& Points) {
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

// Count copies of one coordinate line: a file with as many points as a test needs,
// more than a profile holds included.
inline std::string RepeatedLine(const std::string& Line, int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) {
    Text += Line;
  }
  return Text;
}

// A realistic rib: NACA 2412 with Count points, by default as many as a
// profile holds.
inline TProfil SampleProfile(int Count = kMaxPoints) {
  TProfil P = MakeProfil(NacaOutline(NacaDigits("2412"), Count));
  P.Name = "NACA 2412";
  return P;
}

} // namespace velkori::test
