#pragma once
// Work that can take long (nesting and writing hundreds of ribs) runs on a
// thread of its own, so that the window keeps painting; once it has run a
// second, a progress dialog offers "Abbrechen".
#include <QString>

#include <functional>
#include <stop_token>

class QWidget;

namespace velkori {

// Runs work off the window's thread and waits for it, the window's events
// taken meanwhile but not the user's clicks and keys (except on the progress
// dialog). "Abbrechen" asks work to stop through its token; work that stops
// raises AbortError, which is raised here as every error of work is.
void RunOffWindow(QWidget* parent, const QString& label,
                  const std::function<void(std::stop_token)>& work);

} // namespace velkori
