#include "ui/PdfFileDialog.h"

#include "core/ProgramPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace velkori {

namespace {

QString Decoded(const std::string& Bytes) {
  return QFile::decodeName(QByteArray::fromStdString(Bytes));
}

// The dialog asked about the name it returned; a name changed here may
// belong to another file, which is not replaced without asking again.
bool MayReplace(QWidget* Parent, const QString& Title, const QString& Forced) {
  if (!QFile::exists(Forced)) {
    return true;
  }
  const QString question =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
          .arg(QFileInfo(Forced).fileName());
  return QMessageBox::warning(Parent, Title, question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

std::optional<std::string> AskPdfFileName(QWidget* Parent, const std::string& ProfileFile) {
  QFileDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("PdfSaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
  // Qt's own dialog: the same on every desktop, and it asks before overwriting.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.selectFile(Decoded(ChangeFileExt(ProfileFile, ".pdf")));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString confirmed = dialog.selectedFiles().constFirst();
  const std::string forced = ChangeFileExt(QFile::encodeName(confirmed).toStdString(), ".pdf");
  if (Decoded(forced) != confirmed && !MayReplace(Parent, dialog.windowTitle(), Decoded(forced))) {
    return std::nullopt;
  }
  return forced;
}

} // namespace velkori
