#pragma once
// The printed rib template in sheet units (0.1 mm, y upward, origin at the
// top-left of the printable area, leading edge at x = 200).
#include "platform/Canvas.h"
#include "profile/Profil.h"

#include <cstdint>

struct TPrintJobValues {
  velkori::Real48 Chord;      // chord length in sheet units
  velkori::Real48 SkinTop;    // upper skin thickness as a fraction of the chord
  velkori::Real48 SkinBottom; // lower skin thickness as a fraction of the chord
  std::int32_t BaseY = 0;     // sheet y of the chord line
};

// The leading edge sits 20 mm in from the left of the printable area.
constexpr std::int32_t kLeadX = 200;

// x of the trailing edge marks: Trunc(Chord) + 200.
std::int32_t TrailX(velkori::Real48 Chord);

// Pen style, outline, skin offset lines and the six reference marks.
void DrawSheet(velkori::TCanvas& Canvas, const TProfil& P, const TPrintJobValues& V);
