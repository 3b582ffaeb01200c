#include "drawing/SkinOffset.h"

#include "core/Checked.h"

using velkori::Real48;

using velkori::Divide;
using velkori::SquareRoot;

namespace {

long double Square(long double Value) {
  return Value * Value;
}

} // namespace

// Every quantity below is a Real48 on purpose: the printed lines must match
// the ones users know to the unit, and that needs each store's rounding.
TOffsetPoint SkinOffset(const TProfil& P, int i, TSkinWalk Walk, Real48 Skin) {
  const Real48 A = SquareRoot(Square(P.X[i + 1] - P.X[i]) + Square(P.Y[i + 1] - P.Y[i]));
  const Real48 B = SquareRoot(Square(P.X[i - 1] - P.X[i]) + Square(P.Y[i - 1] - P.Y[i]));
  const Real48 Ux1 = Divide(P.X[i + 1] - P.X[i], A);
  const Real48 Uy1 = Divide(P.Y[i + 1] - P.Y[i], A);
  const Real48 Ux2 = Divide(P.X[i - 1] - P.X[i], B);
  const Real48 Uy2 = Divide(P.Y[i - 1] - P.Y[i], B);
  Real48 Dx = Ux1 + Ux2;
  Real48 Dy = Uy1 + Uy2;
  // A concave stretch would move the point out of the profile: turn it back in.
  const bool Reverse =
      Walk == TSkinWalk::Upper ? (Dy > 0 && P.X[i + 1] < P.X[i]) : (Dy < 0 && P.X[i - 1] < P.X[i]);
  if (Reverse) {
    Dx = -Dx;
    Dy = -Dy;
  }
  // On a straight stretch the bisector vanishes; the normal takes its place.
  if (Dx == 0 && Dy == 0) {
    Dx = -Uy1;
    Dy = Ux1;
  }
  const Real48 L = SquareRoot(Square(Dx) + Square(Dy));
  return {P.X[i] + Divide(Dx, L) * Skin, P.Y[i] + Divide(Dy, L) * Skin};
}
