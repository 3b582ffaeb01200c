#pragma once
// The offset of one profile point along the bisector of its two segments: the
// step both skin-line walks repeat. Apart from DrawSkinLines only the tests
// call it, to check every stored bit of the result.
#include "profile/Profil.h"

enum class TSkinWalk { Upper, Lower };

struct TOffsetPoint {
  velkori::Real48 X;
  velkori::Real48 Y;
};

// Point i (1 <= i <= Count - 2) moved by Skin, in chord units. Two equal
// consecutive points raise InvalidOpError (0 / 0).
TOffsetPoint SkinOffset(const TProfil& P, int i, TSkinWalk Walk, velkori::Real48 Skin);
