// The window's print commands: the print itself and its target's file name.
#include "core/SaveFolder.h"
#include "drawing/PrintRun.h"
#include "platform/PdfFilePrinter.h"
#include "profile/Profil.h"
#include "ui/Drckfrm1.h"
#include "ui/PageTexts.h"
#include "ui/PdfFileDialog.h"
#include "ui/PlanPreview.h"
#include "ui/PrintPreview.h"
#include "ui/PrintProgress.h"
#include "vector/PlanExport.h"
#include "vector/RibPages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

// The count > 0 guard matters because an empty list has a currentIndex of -1, which would equal
// count - 1 = -1. With three printers and the file entry, count is 4, and only index 3 means the
// file.
bool TDruckForm1::PdfFileChosen() const {
  // The file target is the printer list's last entry.
  return ComboBox1->count() > 0 && ComboBox1->currentIndex() == ComboBox1->count() - 1;
}

void TDruckForm1::Print(TPrintRequest& Request) {
  Request.Job.Texts = velkori::GermanPageTexts();
  // The progress object stays alive for the whole call, including the PrintRib that runs inside
  // the PDF callback.
  velkori::TPrintProgress progress(this);
  progress.Attach(Request.Job);
  // The measurements are checked before any branch, so a PDF file is never asked for while the
  // input is still refused.
  const TRibPrint rib = CheckedRibPrint(Request);
  if (!PdfFileChosen()) {
    PrintRib(printer_, profil_, rib);
    return;
  }
  // Asked once the measurements have passed, before the job begins.
  const std::optional<std::string> saved = velkori::SavePdfFile(
      this, SaveFolder(), SelectedFileName(), [this, &rib](const std::string& file) {
        // The file name goes to pdfFile_ before PrintRib, so the job writes to the name the user
        // chose.
        pdfFile_->SetFileName(file);
        PrintRib(printer_, profil_, rib);
      });
  // When SavePdfFile returns no path, lastSaveFolder_ keeps its earlier value.
  if (saved) {
    lastSaveFolder_ = velkori::FolderOf(*saved);
  }
}

std::string TDruckForm1::SaveFolder() const {
  // The home folder is passed in the local file-name encoding, the same form as the other two
  // paths.
  return velkori::ProposedSaveFolder(Folder(), lastSaveFolder_,
                                     QFile::encodeName(QDir::homePath()).toStdString());
}

void TDruckForm1::Seitenansicht1Click(QObject* /*Sender*/) {
  // With no profile listed, there is nothing to preview.
  if (files_.empty()) {
    return;
  }
  TPrintRequest request = ReadPrintRequest();
  request.Job.Texts = velkori::GermanPageTexts();
  // The preview uses the same check as the print, so it shows only a request that would print.
  const TRibPrint rib = CheckedRibPrint(request);
  velkori::ShowPrintPreview(this, profil_, rib, PreviewTarget());
}

void TDruckForm1::PrintRibSet(QWidget* Parent, const velkori::ribset::RibSet& Set,
                              const std::string& Folder, const std::string& Name) {
  // Job runs inside PrintForRibSet's call, while Set and Name are still in scope for the reference
  // captures.
  PrintForRibSet(Parent, Folder, Name, [&](const TPrintJobOptions& options) {
    velkori::vec::PrintRibSet(printer_, Set, Name, options);
  });
}

void TDruckForm1::PrintPlan(QWidget* Parent, const velkori::ribset::RibSet& Set,
                            const std::string& Folder, const std::string& Title) {
  // A PDF file is proposed as the set's name with "-bauplan", apart from the ribs'.
  const std::string stem = Title.substr(0, Title.rfind('.'));
  // The stem is the title up to its last dot. For example, "flügel.vrs" gives "flügel-bauplan". A
  // title without a dot makes rfind return npos, and substr then keeps the whole title.
  PrintForRibSet(Parent, Folder, stem + "-bauplan", [&](const TPrintJobOptions& options) {
    velkori::vec::PrintPlan(printer_, Set, Title, options);
  });
}

void TDruckForm1::PreviewPlan(QWidget* Parent, const velkori::ribset::RibSet& Set,
                              const std::string& Title) {
  velkori::ShowPlanPreview(Parent, Set, Title, PreviewTarget());
}

velkori::TPreviewTarget TDruckForm1::PreviewTarget() const {
  velkori::TPreviewTarget target;
  target.PdfFile = PdfFileChosen();
  // A queue name is given only for a real printer; an index of -1 leaves Queue empty.
  if (!target.PdfFile && ComboBox1->currentIndex() >= 0) {
    target.Queue = ComboBox1->currentText();
  }
  return target;
}

void TDruckForm1::PrintForRibSet(QWidget* Parent, const std::string& Folder,
                                 const std::string& Name,
                                 const std::function<void(const TPrintJobOptions&)>& Job) {
  TPrintJobOptions options;
  options.Texts = velkori::GermanPageTexts();
  velkori::TPrintProgress progress(Parent);
  progress.Attach(options);
  const auto print = [&] {
    // The index is set just before the job. For a PDF file this is the list's last entry, which is
    // the file target.
    printer_.SetPrinterIndex(ComboBox1->currentIndex());
    Job(options);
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
  // The saved folder is remembered, so the next save dialog, for a rib or a set, proposes it.
  if (saved) {
    lastSaveFolder_ = velkori::FolderOf(*saved);
  }
}
