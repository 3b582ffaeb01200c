/*
 * Names the save dialog and sets its PDF filter, then hands it to SaveUntilWritten with the ".pdf"
 * extension, which does the asking and writing.
 */
#include "ui/PdfFileDialog.h"

#include "ui/SaveName.h"

namespace velkori {

std::optional<std::string> SavePdfFile(QWidget* Parent, const std::string& Folder,
                                       const std::string& ProfileName,
                                       const std::function<void(const std::string&)>& Write) {
  TSaveFileDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("PdfSaveDialog"));
  dialog.setNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
  return SaveUntilWritten(dialog, Folder, ProfileName, ".pdf", Write);
}

} // namespace velkori
