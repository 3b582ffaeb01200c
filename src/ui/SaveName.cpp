#include "ui/SaveName.h"

#include "core/Encoding.h"
#include "core/Errors.h"
#include "core/ProgramPath.h"
#include "core/SaveFolder.h"
#include "ui/ErrorBox.h"
#include "ui/ShownText.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <filesystem>

namespace velkori {

namespace {

// Qt's own question, in its German wording, but as plain text: a file name
// such as "<img src=...>" is shown as it is and loads nothing.
bool MayReplace(QWidget* Parent, const QString& Caption, const std::string& Target) {
  const QString question =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
          .arg(ShownText(std::filesystem::path(Target).filename().string()));
  QMessageBox box(QMessageBox::Warning, Caption, question, QMessageBox::Yes | QMessageBox::No,
                  Parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool IsFolder(const std::string& Path) {
  std::error_code unknown;
  return std::filesystem::is_directory(Path, unknown);
}

bool Exists(const std::string& Path) {
  std::error_code unknown; // a name that cannot be looked at is not asked about
  return std::filesystem::exists(Path, unknown);
}

} // namespace

TSaveFileDialog::TSaveFileDialog(QWidget* Parent) : QFileDialog(Parent) {
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile); // the folder must exist; the file need not
  // Qt's own dialog: the same on every desktop. The replace question is ours.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::DontConfirmOverwrite, true);
}

void TSaveFileDialog::Propose(const std::string& Folder, const std::string& Name,
                              const std::string& Extension) {
  proposed_ = ChangeFileExt(Name, Extension);
  extension_ = Extension;
  target_.clear();
  setDirectory(QFile::decodeName(Folder.c_str()));
  selectFile(ShownText(proposed_));
}

void TSaveFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (files.isEmpty()) {
    return;
  }
  const std::string confirmed = QFile::encodeName(files.constFirst()).toStdString();
  if (IsFolder(confirmed)) {
    QFileDialog::accept(); // the dialog opens the folder
    return;
  }
  const std::string target = ChangeFileExt(KeepProposedName(confirmed, proposed_), extension_);
  if (Exists(target) && !MayReplace(this, windowTitle(), target)) {
    return;
  }
  target_ = target;
  QFileDialog::accept();
}

std::optional<std::string> AskSaveName(TSaveFileDialog& Dialog, const std::string& Folder,
                                       const std::string& Name, const std::string& Extension) {
  Dialog.Propose(Folder, Name, Extension);
  if (Dialog.exec() != QDialog::Accepted || Dialog.Target().empty()) {
    return std::nullopt;
  }
  return Dialog.Target();
}

std::optional<std::string> SaveUntilWritten(TSaveFileDialog& Dialog, const std::string& Folder,
                                            const std::string& Name, const std::string& Extension,
                                            const std::function<void(const std::string&)>& Write) {
  std::string folder = Folder;
  for (;;) {
    const std::optional<std::string> target = AskSaveName(Dialog, folder, Name, Extension);
    if (!target) {
      return std::nullopt;
    }
    try {
      Write(*target);
      return target;
    } catch (const InOutError& error) {
      ShowErrorBox(QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2")
                       .arg(ShownText(*target), QString::fromUtf8(error.what())));
      folder = FolderOf(*target);
    }
  }
}

} // namespace velkori
