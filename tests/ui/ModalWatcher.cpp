/*
 * Polls every 20 ms for the application's active modal widget and handles it by kind. Message
 * boxes are recorded and answered. File dialogs are handed to the test's script once. Any other
 * dialog is recorded, shown to the test's hook and rejected. Dialogs passed to Keep are left
 * alone.
 */
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

TModalWatcher::TModalWatcher() {
  connect(&timer_, &QTimer::timeout, this, &TModalWatcher::Poll);
  timer_.start(20);
}

QStringList TModalWatcher::Texts() const {
  QStringList texts;
  for (const TSeenBox& box : Boxes) {
    texts << box.Text;
  }
  return texts;
}

void TModalWatcher::Keep(QDialog* dialog) {
  kept_.append(dialog);
}

void TModalWatcher::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    return;
  }
  for (const QPointer<QDialog>& kept : kept_) {
    if (kept == modal) {
      return;
    }
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Boxes.append({box->windowTitle(), box->text(), box->icon(), box->buttons().size(),
                  box->parentWidget() ? box->parentWidget()->focusWidget() : nullptr,
                  box->textFormat()});
    // A box without the Answer button falls back to OK: a plain OK box with Answer set to No gets
    // OK. With neither button, the box is rejected.
    QAbstractButton* answer = box->button(Answer);
    if (answer == nullptr) {
      answer = box->button(QMessageBox::Ok);
    }
    if (answer != nullptr) {
      answer->click();
    } else {
      box->reject();
    }
  } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    if (dialog == scripted_) {
      return; // still at work on it
    }
    if (!OnFileDialog) {
      dialog->reject();
      return;
    }
    // Outside this timer's slot: a question the script causes must find the
    // watcher free to answer it.
    scripted_ = dialog;
    QPointer<QFileDialog> guarded(dialog);
    QTimer::singleShot(0, this, [this, guarded] {
      if (guarded) {
        OnFileDialog(guarded);
      }
      if (guarded && guarded->isVisible()) {
        guarded->reject(); // the script left it open: do not loop on it
      }
      // Cleared only after the script returns, so Poll skips this dialog while a nested event loop
      // inside the script runs.
      scripted_ = nullptr;
    });
  } else if (auto* other = qobject_cast<QDialog*>(modal)) {
    OtherDialogs.append(other);
    if (OnOtherDialog) {
      OnOtherDialog(other);
    }
    other->reject();
  }
}
