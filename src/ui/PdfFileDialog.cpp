#include "ui/PdfFileDialog.h"

#include "ui/SaveName.h"

#include <QFileDialog>

namespace velkori {

std::optional<std::string> AskPdfFileName(QWidget* Parent, const std::string& Folder,
                                          const std::string& ProfileName) {
  QFileDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("PdfSaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
  // Qt's own dialog: the same on every desktop, and it asks before overwriting.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  return AskSaveName(dialog, Folder, ProfileName, ".pdf");
}

} // namespace velkori
