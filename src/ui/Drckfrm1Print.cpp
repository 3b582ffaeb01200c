// The window's print commands: the print itself and its target's file name.
#include "core/SaveFolder.h"
#include "drawing/PrintRun.h"
#include "platform/PdfFilePrinter.h"
#include "profile/Profil.h"
#include "ui/Drckfrm1.h"
#include "ui/PageTexts.h"
#include "ui/PdfFileDialog.h"
#include "ui/PrintPreview.h"
#include "ui/PrintProgress.h"
#include "vector/RibPages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

bool TDruckForm1::PdfFileChosen() const {
  // The file target is the printer list's last entry.
  return ComboBox1->count() > 0 && ComboBox1->currentIndex() == ComboBox1->count() - 1;
}

void TDruckForm1::Print(TPrintRequest& Request) {
  Request.Job.Texts = velkori::GermanPageTexts();
  velkori::TPrintProgress progress(this);
  progress.Attach(Request.Job);
  const TRibPrint rib = CheckedRibPrint(Request);
  if (!PdfFileChosen()) {
    PrintRib(printer_, profil_, rib);
    return;
  }
  // Asked once the measurements have passed, before the job begins.
  const std::optional<std::string> saved = velkori::SavePdfFile(
      this, SaveFolder(), SelectedFileName(), [this, &rib](const std::string& file) {
        pdfFile_->SetFileName(file);
        PrintRib(printer_, profil_, rib);
      });
  if (saved) {
    lastSaveFolder_ = velkori::FolderOf(*saved);
  }
}

std::string TDruckForm1::SaveFolder() const {
  return velkori::ProposedSaveFolder(Folder(), lastSaveFolder_,
                                     QFile::encodeName(QDir::homePath()).toStdString());
}

void TDruckForm1::Seitenansicht1Click(QObject* /*Sender*/) {
  if (files_.empty()) {
    return;
  }
  TPrintRequest request = ReadPrintRequest();
  request.Job.Texts = velkori::GermanPageTexts();
  const TRibPrint rib = CheckedRibPrint(request);
  velkori::TPreviewTarget target;
  target.PdfFile = PdfFileChosen();
  if (!target.PdfFile && ComboBox1->currentIndex() >= 0) {
    target.Queue = ComboBox1->currentText();
  }
  velkori::ShowPrintPreview(this, profil_, rib, target);
}

void TDruckForm1::PrintRibSet(QWidget* Parent, const velkori::ribset::RibSet& Set,
                              const std::string& Folder, const std::string& Name) {
  TPrintJobOptions options;
  options.Texts = velkori::GermanPageTexts();
  velkori::TPrintProgress progress(Parent);
  progress.Attach(options);
  const auto print = [&] {
    printer_.SetPrinterIndex(ComboBox1->currentIndex());
    velkori::vec::PrintRibSet(printer_, Set.ribs, Name, options);
  };
  if (!PdfFileChosen()) {
    print();
    return;
  }
  // Named before the job, as for a single rib; proposed beside the set.
  const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
  const std::optional<std::string> saved =
      velkori::SavePdfFile(Parent, velkori::ProposedSaveFolder(Folder, lastSaveFolder_, home), Name,
                           [&](const std::string& file) {
                             pdfFile_->SetFileName(file);
                             print();
                           });
  if (saved) {
    lastSaveFolder_ = velkori::FolderOf(*saved);
  }
}
