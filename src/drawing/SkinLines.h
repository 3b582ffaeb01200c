#pragma once
// The two lines inside the outline at the upper and the lower skin thickness.
#include "platform/Canvas.h"
#include "profile/Profil.h"

#include <cstdint>

void DrawSkinLines(velkori::TCanvas& Canvas, const TProfil& P, velkori::Real48 Chord,
                   velkori::Real48 SkinTop, velkori::Real48 SkinBottom, std::int32_t BaseY);
