#pragma once
#include <QIcon>

namespace velkori {

// 32 x 32 pixels in colours of the classic 16-colour palette.
QIcon ApplicationIcon();

} // namespace velkori
