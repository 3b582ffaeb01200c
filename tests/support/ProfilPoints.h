#pragma once
// A profile record's points as the geometry path takes them.
#include "geometry/Geometry.h"
#include "profile/Profil.h"

namespace velkori::test {

inline geo::Path ProfilPoints(const TProfil& P) {
  geo::Path Points;
  for (int I = 0; I < P.Count; ++I)
    Points.push_back({static_cast<double>(P.X[I].Value()), static_cast<double>(P.Y[I].Value())});
  return Points;
}

} // namespace velkori::test
