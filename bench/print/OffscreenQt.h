#pragma once
// The print benchmarks run without a display.
#include <QByteArray>
#include <QtGlobal>

namespace velkori::bench {

// Call before the application object: Qt draws offscreen unless the caller
// chose a platform.
inline void RunWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

} // namespace velkori::bench
