#pragma once
// The one German number formatter lives in core/, below the airfoil reader
// that words its messages with it; the rib set keeps using it by its old name.
#include "core/GermanNumber.h"

namespace velkori::ribset {

using velkori::FileNumber;
using velkori::GermanNumber;

} // namespace velkori::ribset
