#include "ui/SaveName.h"

#include "core/Encoding.h"
#include "core/ProgramPath.h"
#include "ui/ShownText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>

namespace velkori {

namespace {

// The dialog asked about the name it returned; another name may belong to
// another file, which is not replaced without asking again.
bool MayReplace(QFileDialog& Dialog, const std::string& Target) {
  std::error_code unknown; // a name that cannot be looked at is not asked about
  if (!std::filesystem::exists(Target, unknown)) {
    return true;
  }
  const QString question =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
          .arg(ShownText(std::filesystem::path(Target).filename().string()));
  return QMessageBox::warning(Dialog.parentWidget(), Dialog.windowTitle(), question,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

std::optional<std::string> AskSaveName(QFileDialog& Dialog, const std::string& Folder,
                                       const std::string& Name, const std::string& Extension) {
  const std::string proposed = ChangeFileExt(Name, Extension);
  Dialog.setDirectory(QFile::decodeName(Folder.c_str()));
  Dialog.selectFile(ShownText(proposed));
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const std::string confirmed =
      QFile::encodeName(Dialog.selectedFiles().constFirst()).toStdString();
  const std::string target = ChangeFileExt(KeepProposedName(confirmed, proposed), Extension);
  if (target != confirmed && !MayReplace(Dialog, target)) {
    return std::nullopt;
  }
  return target;
}

} // namespace velkori
