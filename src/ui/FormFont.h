#pragma once
#include <QFont>

namespace velkori {

// The windows' font: "MS Sans Serif" at 8 points, that is 11 pixels. Where the
// system lacks it, a metric-compatible sans serif stands in, narrow enough to
// keep every caption whole inside its fixed box.
QFont FormFont();

} // namespace velkori
