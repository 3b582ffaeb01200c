#pragma once
// Where on a page a printer can print: the printable area and the resolution.
// The print job and the page preview set their pages up through the same
// functions, so that the preview shows the pages as they print.
#include "platform/PaperSize.h"

#include <QRectF>
#include <QString>

class QPdfWriter;
class QPrinter;

namespace velkori {

struct TPageGeometry {
  QRectF Printable; // millimetres from the page's top-left corner
  int Dpi = 0;      // the device's resolution, also LOGPIXELSY for font heights
};

// Sets Printer up for the print service's queue Name: its own resolution,
// full-page mode (the canvas places its origin itself), the orientation and
// the document name; returns the page's printable area as the device reaches
// it. Raises PrinterError::NotAvailable for a queue that is not there.
TPageGeometry SetUpCupsPage(QPrinter& Printer, const QString& Name, bool Landscape,
                            const QString& DocName);

// The PDF file's page: A4 at 300 dpi, printable inside MarginMm on every side.
TPageGeometry SetUpPdfPage(QPdfWriter& Writer, bool Landscape, int MarginMm);
// A PDF page of the given size at 300 dpi, printable to its edges: the
// drawing keeps its own margin.
TPageGeometry SetUpPdfPage(QPdfWriter& Writer, TPaperSize Paper);
// The same page on a printer (the preview of the PDF file).
TPageGeometry SetUpPdfPage(QPrinter& Printer, bool Landscape, int MarginMm);

// Whole millimetres of a length, as VERTSIZE and HORZSIZE give it.
int WholeMillimetres(double Mm);

} // namespace velkori
