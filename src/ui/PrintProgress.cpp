/*
 * Links a print job's options to the window: a question before a job of many pages, and a progress
 * dialog with a cancel button. Attach installs both as callbacks that capture this, so the object
 * must live until the job ends. Advance builds the dialog on its first call and drops it once the
 * job is done or cancelled.
 */
#include "ui/PrintProgress.h"

#include "pages/PrintJob.h"
#include "ui/ErrorBox.h"

#include <QMessageBox>
#include <QProgressDialog>

namespace velkori {

namespace {

// The dialog shows once the job has run this long (and is not nearly done).
constexpr int kShowAfterMs = 1000;

} // namespace

TPrintProgress::TPrintProgress(QWidget* Parent) : parent_(Parent) {}

TPrintProgress::~TPrintProgress() = default;

void TPrintProgress::Attach(TPrintJobOptions& Options) {
  Options.ConfirmPages = [this](std::size_t Pages) { return ConfirmPages(Pages); };
  Options.Progress = [this](std::size_t Done, std::size_t Pages) { return Advance(Done, Pages); };
}

bool TPrintProgress::ConfirmPages(std::size_t Pages) {
  QMessageBox box(QMessageBox::Question, kApplicationTitle,
                  QStringLiteral("Die Schablone braucht %1 Seiten. Drucken?").arg(Pages),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setTextFormat(Qt::PlainText);
  // No is the default button, so Enter alone does not start a large job.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool TPrintProgress::Advance(std::size_t Done, std::size_t Pages) {
  // Built on the first call only; the minimum duration keeps it hidden for the first second, and
  // auto close is off because the dialog is reset here.
  if (!dialog_) {
    dialog_ =
        std::make_unique<QProgressDialog>(QStringLiteral("Die Seiten werden gedruckt …"),
                                          QStringLiteral("Abbrechen"), 0, int(Pages), parent_);
    dialog_->setObjectName(QStringLiteral("PrintProgress"));
    dialog_->setWindowTitle(kApplicationTitle);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(kShowAfterMs);
    dialog_->setAutoClose(false);
    dialog_->setValue(0);
  }
  dialog_->setMaximum(int(Pages));
  dialog_->setValue(int(Done)); // takes the events, the click on "Abbrechen" too
  const bool goOn = !dialog_->wasCanceled();
  // Example: at Done 12 of 12 the dialog is reset and true returned; a cancel at 5 of 12 resets it
  // and returns false.
  if (!goOn || Done == Pages) {
    dialog_.reset();
  }
  return goOn;
}

} // namespace velkori
