#pragma once
// The page preview: Qt's print preview over the pages the print would make
// now, on the chosen printer's page, drawn by the print job itself.
#include <QString>

#include <functional>

class QWidget;
struct TProfil;
struct TRibPrint;

namespace velkori {

class TPrinter;

// Where the print would go: the PDF file, or a queue of the print service.
struct TPreviewTarget {
  bool PdfFile = false;
  QString Queue; // the queue's name, when not the PDF file; empty: the default
};

// Shows Qt's preview of the landscape pages Print draws for Target (the job
// named JobTitle), modal; an error of the job is shown in the error box.
// Raises PrinterError::NotAvailable for a queue that has gone, before
// anything opens.
void ShowPagePreview(QWidget* Parent, const TPreviewTarget& Target, const QString& JobTitle,
                     const std::function<void(TPrinter& Pages)>& Print);

// Shows the preview of Rib's pages for Target, modal; an error of the job is
// shown in the error box. Raises PrinterError::NotAvailable for a queue that
// has gone, before anything opens.
void ShowPrintPreview(QWidget* Parent, const TProfil& P, const TRibPrint& Rib,
                      const TPreviewTarget& Target);

} // namespace velkori
