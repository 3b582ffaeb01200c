#pragma once
#include "profile/Profil.h"

// The number of points of P as a signed int. A Count beyond the arrays raises
// RangeError before anything is drawn, so no routine reads past slot 199.
int PointCount(const TProfil& P);
