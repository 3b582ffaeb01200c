#include "ui/OffWindowJob.h"

#include "ui/ErrorBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace velkori {
namespace {

// The dialog shows once the work has run this long, as for long print jobs.
constexpr int kShowAfterMs = 1000;
// How often the window looks whether the work is done.
constexpr int kLookEveryMs = 10;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::Wheel:
  case QEvent::Shortcut:
  case QEvent::ShortcutOverride:
  case QEvent::Close:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TouchEnd: return true;
  default: return false;
  }
}

// Keeps the user's input from everything but the progress dialog while the
// work runs: a second click on "Exportieren" must not start another export.
class InputGuard : public QObject {
public:
  explicit InputGuard(QWidget* allowed) : allowed_(allowed) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~InputGuard() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsUserInput(event->type()))
      return false;
    for (QObject* o = watched; o != nullptr; o = o->parent())
      if (o == allowed_)
        return false;
    return true;
  }

private:
  QWidget* allowed_;
};

} // namespace

void RunOffWindow(QWidget* parent, const QString& label,
                  const std::function<void(std::stop_token)>& work) {
  QProgressDialog progress(label, QStringLiteral("Abbrechen"), 0, 0, parent);
  progress.setObjectName(QStringLiteral("JobProgress"));
  progress.setWindowTitle(kApplicationTitle);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(kShowAfterMs);
  progress.cancel(); // hidden until the timer below shows it

  std::atomic<bool> done = false;
  std::exception_ptr failure;
  std::jthread worker([&](std::stop_token stop) {
    try {
      work(stop);
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  const InputGuard guard(&progress);
  QObject::connect(&progress, &QProgressDialog::canceled, [&worker] { worker.request_stop(); });
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done)
      loop.quit();
  });
  look.start(kLookEveryMs);
  QTimer::singleShot(kShowAfterMs, &progress, [&] {
    if (!done && !worker.get_stop_token().stop_requested()) {
      progress.reset();
      progress.show();
    }
  });
  loop.exec();
  worker.join();
  progress.hide();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace velkori
