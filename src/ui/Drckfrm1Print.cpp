// The window's print commands: the print itself and its target's file name.
#include "drawing/PrintRun.h"
#include "platform/PdfFilePrinter.h"
#include "profile/Profil.h"
#include "ui/Drckfrm1.h"
#include "ui/PageTexts.h"
#include "ui/PdfFileDialog.h"
#include "ui/PrintPreview.h"
#include "vector/RibPages.h"

#include <QComboBox>

bool TDruckForm1::PdfFileChosen() const {
  // The file target is the printer list's last entry.
  return ComboBox1->count() > 0 && ComboBox1->currentIndex() == ComboBox1->count() - 1;
}

void TDruckForm1::Print(TPrintRequest& Request) {
  Request.Job.Texts = velkori::GermanPageTexts();
  const TRibPrint rib = CheckedRibPrint(Request);
  if (PdfFileChosen()) {
    // Asked once the measurements have passed, before the job begins.
    const std::optional<std::string> file =
        velkori::AskPdfFileName(this, Folder(), SelectedFileName());
    if (!file) {
      return;
    }
    pdfFile_->SetFileName(*file);
  }
  PrintRib(printer_, Profil, rib);
}

void TDruckForm1::Seitenansicht1Click(QObject* /*Sender*/) {
  if (ProfilFiles->empty()) {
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
  velkori::ShowPrintPreview(this, Profil, rib, target);
}

void TDruckForm1::PrintRibSet(QWidget* Parent, const velkori::ribset::RibSet& Set,
                              const std::string& Folder, const std::string& Name) {
  if (PdfFileChosen()) {
    // Named before the job, as for a single rib.
    const std::optional<std::string> file = velkori::AskPdfFileName(Parent, Folder, Name);
    if (!file) {
      return;
    }
    pdfFile_->SetFileName(*file);
  }
  printer_.SetPrinterIndex(ComboBox1->currentIndex());
  TPrintJobOptions options;
  options.Texts = velkori::GermanPageTexts();
  velkori::vec::PrintRibSet(printer_, Set.ribs, Name, options);
}
