#include "platform/PagedDevicePrinter.h"

#include "core/Errors.h"
#include "platform/FontFamilies.h"

#include <QPagedPaintDevice>

namespace velkori {

PagedDevicePrinter::PagedDevicePrinter(QPagedPaintDevice& Device, TPageGeometry Geometry,
                                       QtCanvas& Canvas, std::string Name)
    : device_(Device), geometry_(Geometry), canvas_(Canvas), name_(std::move(Name)) {}

PagedDevicePrinter::~PagedDevicePrinter() {
  Abort();
}

void PagedDevicePrinter::SetPrinterIndex(int /*Index*/) {
  if (Printing()) {
    throw PrinterError::Printing();
  }
}

std::vector<std::string> PagedDevicePrinter::Fonts() {
  return InstalledFontFamilies();
}

void PagedDevicePrinter::BeginDoc() {
  if (Printing()) {
    throw PrinterError::Printing();
  }
  if (!painter_.begin(&device_)) {
    throw PrinterError::NotAvailable();
  }
  // Device units start at the printable area's corner, as on a printer's
  // device context, placed exactly rather than at a whole dot.
  const double pixelsPerMm = geometry_.Dpi / 25.4;
  painter_.translate(geometry_.Printable.topLeft() * pixelsPerMm);
  // Nothing lands beyond the printable area, as on the device itself: a sheet
  // cut into pages draws each element whole on every page it touches.
  painter_.setClipRect(QRectF(QPointF(0, 0), geometry_.Printable.size() * pixelsPerMm));
  canvas_.Attach(&painter_, geometry_.Dpi);
}

void PagedDevicePrinter::SetLometric() {
  canvas_.SetLometric(geometry_.Dpi, geometry_.Dpi);
}

void PagedDevicePrinter::NewPage() {
  if (!device_.newPage()) {
    throw PrinterError::NotAvailable();
  }
}

void PagedDevicePrinter::Detach() {
  canvas_.Attach(nullptr, 0);
}

void PagedDevicePrinter::EndDoc() {
  Detach();
  if (!painter_.end()) {
    throw PrinterError::NotAvailable();
  }
}

void PagedDevicePrinter::Abort() {
  if (!Printing()) {
    return;
  }
  Detach();
  painter_.end();
}

} // namespace velkori
