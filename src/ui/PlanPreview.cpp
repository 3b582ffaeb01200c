#include "ui/PlanPreview.h"

#include "core/Errors.h"
#include "platform/PageGeometry.h"
#include "platform/PagedDevicePrinter.h"
#include "platform/PdfFilePrinter.h"
#include "platform/QtCanvas.h"
#include "ui/ErrorBox.h"
#include "ui/PageTexts.h"
#include "vector/PlanExport.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace velkori {

namespace {

// The plan prints landscape, as PrintPlan sets it.
TPageGeometry SetUpPlanPage(QPrinter& Printer, const std::string& Title,
                            const TPreviewTarget& Target) {
  if (Target.PdfFile) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    return SetUpPdfPage(Printer, true, kPdfMarginMm);
  }
  const QString queue = Target.Queue.isEmpty() ? QPrinterInfo::defaultPrinterName() : Target.Queue;
  if (queue.isEmpty())
    throw PrinterError::NoDefaultPrinter();
  return SetUpCupsPage(Printer, queue, true,
                       QStringLiteral("Bauplan - ") + QString::fromStdString(Title));
}

} // namespace

void ShowPlanPreview(QWidget* Parent, const ribset::RibSet& Set, const std::string& Title,
                     const TPreviewTarget& Target) {
  QPrinter printer(QPrinter::HighResolution);
  const TPageGeometry geometry = SetUpPlanPage(printer, Title, Target);
  QPrintPreviewDialog dialog(&printer, Parent);
  dialog.setObjectName(QStringLiteral("Seitenansicht"));
  QtCanvas canvas;
  const std::string name = Target.PdfFile ? "PDF-Datei" : Target.Queue.toStdString();
  // The drawing is made once; each repaint of the preview prints it again.
  const vec::Drawing plan = vec::PlanDrawingOf(Set, Title);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* Pages) {
    RunHandler([&] {
      PagedDevicePrinter device(*Pages, geometry, canvas, name);
      TPrintJobOptions options;
      options.Texts = GermanPageTexts();
      vec::PrintPlan(device, plan, Title, options);
    });
  });
  dialog.exec();
}

} // namespace velkori
