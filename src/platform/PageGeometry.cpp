#include "platform/PageGeometry.h"

#include "core/Errors.h"
#include "platform/CupsDest.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velkori {

namespace {

// The PDF file's page: the title as tall as on a 300-dpi printer.
constexpr int kPdfDotsPerInch = 300;

// What Qt does not tell about a printer, from the print service itself.
struct DeviceFacts {
  // The resolution it is set to print at (its IPP default), 0 when unknown;
  // Qt's high-resolution PDF stream always claims 1200 dpi.
  int Dpi = 0;
  // The margins it cannot reach on the sheet of the given size, in
  // millimetres, as the sheet is fed (portrait); Qt rounds them to points,
  // and in landscape it does not turn them with the page.
  std::optional<QMarginsF> Margins;
};

int DefaultResolution(cups_dest_t* Dest, cups_dinfo_t* Info) {
  ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, Dest, Info, "printer-resolution");
  if (attr == nullptr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) {
    return 0;
  }
  int yres = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  ippGetResolution(attr, 0, &yres, &units);
  return units == IPP_RES_PER_CM ? int(std::lround(yres * 2.54)) : yres;
}

std::optional<QMarginsF> SheetMargins(cups_dest_t* Dest, cups_dinfo_t* Info,
                                      const QPageSize& Size) {
  const QSizeF mm = Size.size(QPageSize::Millimeter);
  cups_size_t media{};
  // CUPS measures in hundredths of a millimetre.
  if (!cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, Dest, Info, int(std::lround(mm.width() * 100)),
                              int(std::lround(mm.height() * 100)), CUPS_MEDIA_FLAGS_DEFAULT,
                              &media)) {
    return std::nullopt;
  }
  return QMarginsF(media.left, media.top, media.right, media.bottom) / 100.0;
}

DeviceFacts QueryDevice(const QString& Name, const QPageSize& Size) {
  const CupsDest dest(Name);
  if (dest.Get() == nullptr) {
    return {};
  }
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.Get());
  if (info == nullptr) {
    return {};
  }
  const DeviceFacts facts{DefaultResolution(dest.Get(), info),
                          SheetMargins(dest.Get(), info, Size)};
  cupsFreeDestInfo(info);
  return facts;
}

// The printable area of the page as it is printed, in millimetres from the
// page's top-left corner. A landscape page is turned a quarter anticlockwise
// on the sheet (the IPP rule), so its top lies along the sheet's left edge.
QRectF PrintableArea(const QPageLayout& Layout, const QMarginsF& Portrait) {
  const QRectF page = Layout.fullRect(QPageLayout::Millimeter);
  const QMarginsF margins =
      Layout.orientation() == QPageLayout::Landscape
          ? QMarginsF(Portrait.bottom(), Portrait.left(), Portrait.top(), Portrait.right())
          : Portrait;
  return page.marginsRemoved(margins);
}

QPageLayout PdfLayout(bool Landscape) {
  // No margins of the device's own: they would round the origin to whole dots.
  return QPageLayout(QPageSize(QPageSize::A4),
                     Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

TPageGeometry PdfGeometry(const QPageLayout& Layout, int MarginMm) {
  const QRectF page = Layout.fullRect(QPageLayout::Millimeter);
  return {page.marginsRemoved(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm)), kPdfDotsPerInch};
}

} // namespace

TPageGeometry SetUpCupsPage(QPrinter& Printer, const QString& Name, bool Landscape,
                            const QString& DocName) {
  if (!QPrinterInfo::availablePrinterNames().contains(Name)) {
    throw PrinterError::NotAvailable();
  }
  Printer.setPrinterName(Name);
  if (!Printer.isValid() || Printer.printerName() != Name) {
    throw PrinterError::NotAvailable();
  }
  QPageLayout portrait = Printer.pageLayout();
  portrait.setUnits(QPageLayout::Millimeter);
  const DeviceFacts facts = QueryDevice(Name, portrait.pageSize());
  if (facts.Dpi > 0) {
    Printer.setResolution(facts.Dpi);
  }
  const QMarginsF portraitMargins = facts.Margins.value_or(portrait.minimumMargins());
  Printer.setFullPage(true);
  Printer.setDocName(DocName);
  Printer.setPageOrientation(Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return {PrintableArea(Printer.pageLayout(), portraitMargins), Printer.resolution()};
}

TPageGeometry SetUpPdfPage(QPdfWriter& Writer, bool Landscape, int MarginMm) {
  Writer.setResolution(kPdfDotsPerInch);
  Writer.setPageLayout(PdfLayout(Landscape));
  return PdfGeometry(Writer.pageLayout(), MarginMm);
}

TPageGeometry SetUpPdfPage(QPdfWriter& Writer, TPaperSize Paper) {
  Writer.setResolution(kPdfDotsPerInch);
  // Described upright and turned, so that a wide sheet gets a wide page
  // whichever way Qt would store the size.
  const bool wide = Paper.WidthMm > Paper.HeightMm;
  const QSizeF upright(std::min(Paper.WidthMm, Paper.HeightMm),
                       std::max(Paper.WidthMm, Paper.HeightMm));
  Writer.setPageLayout(
      QPageLayout(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                  wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return PdfGeometry(Writer.pageLayout(), 0);
}

TPageGeometry SetUpPdfPage(QPrinter& Printer, bool Landscape, int MarginMm) {
  Printer.setResolution(kPdfDotsPerInch);
  Printer.setFullPage(true);
  Printer.setPageLayout(PdfLayout(Landscape));
  return PdfGeometry(Printer.pageLayout(), MarginMm);
}

int WholeMillimetres(double Mm) {
  // The epsilon keeps 210 from becoming 209.99999.
  return int(std::floor(Mm + 1e-6));
}

} // namespace velkori
