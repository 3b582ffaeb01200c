#pragma once
// The figures a builder reads off a section, and the line that shows them.
#include "airfoil/Airfoil.h"

#include <string>

namespace velkori::airfoil {

// In chord units. Thickness and camber are measured square to the chord,
// between the surfaces at the same x (thickness) and midway between them
// (camber; the largest from the chord line, with its sign).
struct Shape {
  double thickness = 0, thicknessAt = 0;
  double camber = 0, camberAt = 0;
  double trailingGap = 0; // between the first and the last point
};

Shape ShapeOf(const Airfoil& airfoil);

// "Selig · 61 Punkte · Dicke 9,2 % bei 28 % · Wölbung 2,5 % bei 42 % ·
// Endleiste offen 0,3 %"; the format also tells percent and decimal commas.
std::string SummaryLine(const Airfoil& airfoil);

} // namespace velkori::airfoil
