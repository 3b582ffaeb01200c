#pragma once
// The one channel through which errors reach the user: a modal message box
// with the stop icon, one OK button and the application title as caption.
#include "core/Version.h"

#include <QString>
#include <functional>

class QWidget;

namespace velkori {

// The caption of every error box, and the application's title.
inline const QString kApplicationTitle = QStringLiteral("Velkori ") + QLatin1String(kVersion);

// Shows the message (with its final "." rule applied) and waits for OK.
void ShowErrorBox(const QString& message);

// Runs a handler; an error that leaves it is shown in the error box, and the
// program goes on.
void RunHandler(const std::function<void()>& handler);

} // namespace velkori
