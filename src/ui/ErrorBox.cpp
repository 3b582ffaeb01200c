#include "ui/ErrorBox.h"

#include "core/Errors.h"
#include "ui/WindowBorder.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace velkori {

void ShowErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle,
                  QString::fromStdString(WithFinalPeriod(message.toStdString())), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ErrorBox"));
  // Messages carry names and entries: "<img src=...>" in one must stay text,
  // never make Qt load a file.
  box.setTextFormat(Qt::PlainText);
  SetBorder(box, TBorder::Dialog);
  WriteBorderHints(box, TBorder::Dialog);
  box.exec();
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const AbortError&) {
    // called off by the user: nothing to tell
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromStdString(error.what()));
  }
}

} // namespace velkori
