#include "ui/PrintPreview.h"

#include "core/Errors.h"
#include "drawing/PrintRun.h"
#include "platform/PageGeometry.h"
#include "platform/PagedDevicePrinter.h"
#include "platform/PdfFilePrinter.h"
#include "platform/QtCanvas.h"
#include "ui/ErrorBox.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace velkori {

namespace {

// Landscape pages of the target, the job named as the print names it.
TPageGeometry SetUpPage(QPrinter& Printer, const QString& JobTitle, const TPreviewTarget& Target) {
  if (Target.PdfFile) {
    // Printing from the preview then writes a PDF file of the same pages.
    Printer.setOutputFormat(QPrinter::PdfFormat);
    return SetUpPdfPage(Printer, true, kPdfMarginMm);
  }
  // No queue chosen: the system's default, as the print takes it.
  const QString queue = Target.Queue.isEmpty() ? QPrinterInfo::defaultPrinterName() : Target.Queue;
  if (queue.isEmpty()) {
    throw PrinterError::NoDefaultPrinter();
  }
  return SetUpCupsPage(Printer, queue, true, JobTitle);
}

} // namespace

void ShowPagePreview(QWidget* Parent, const TPreviewTarget& Target, const QString& JobTitle,
                     const std::function<void(TPrinter& Pages)>& Print) {
  QPrinter printer(QPrinter::HighResolution);
  const TPageGeometry geometry = SetUpPage(printer, JobTitle, Target);
  QPrintPreviewDialog dialog(&printer, Parent);
  dialog.setObjectName(QStringLiteral("Seitenansicht"));
  // The preview's own canvas: its fonts are not the printer's to keep.
  QtCanvas canvas;
  const std::string name = Target.PdfFile ? "PDF-Datei" : Target.Queue.toStdString();
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* Pages) {
    RunHandler([&] {
      PagedDevicePrinter device(*Pages, geometry, canvas, name);
      Print(device);
    });
  });
  dialog.exec();
}

void ShowPrintPreview(QWidget* Parent, const TProfil& P, const TRibPrint& Rib,
                      const TPreviewTarget& Target) {
  ShowPagePreview(Parent, Target, QStringLiteral("Profil - ") + QString::fromStdString(Rib.Title),
                  [&](TPrinter& Pages) { PrintRib(Pages, P, Rib); });
}

} // namespace velkori
