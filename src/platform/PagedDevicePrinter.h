#pragma once
// A printer over any Qt paged device: a PDF writer, the print service's
// QPrinter, or the QPrinter of a print preview. The device is set up before
// (PageGeometry.h); this only opens the pages, places the canvas's origin at
// the printable area's corner and keeps the drawing inside that area.
#include "platform/PageGeometry.h"
#include "platform/Printer.h"
#include "platform/QtCanvas.h"

#include <QPainter>

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace velkori {

class PagedDevicePrinter final : public TPrinter {
public:
  // Canvas: its owner's, so that pen and font settings outlive the job.
  PagedDevicePrinter(QPagedPaintDevice& Device, TPageGeometry Geometry, QtCanvas& Canvas,
                     std::string Name);
  ~PagedDevicePrinter() override;
  PagedDevicePrinter(const PagedDevicePrinter&) = delete;
  PagedDevicePrinter& operator=(const PagedDevicePrinter&) = delete;

  // The device is the one printer: its name is the only entry, any index selects it.
  std::vector<std::string> Printers() override { return {name_}; }
  int PrinterIndex() override { return 0; }
  void SetPrinterIndex(int Index) override;
  std::vector<std::string> Fonts() override;
  void SetTitle(const std::string&) override {}
  // The device's orientation was chosen when it was set up.
  void SetLandscape() override {}
  void BeginDoc() override;
  TCanvas& Canvas() override { return canvas_; }
  void SetLometric() override;
  int VertSize() override { return WholeMillimetres(geometry_.Printable.height()); }
  int HorzSize() override { return WholeMillimetres(geometry_.Printable.width()); }
  void NewPage() override;
  // Raises PrinterError::NotAvailable when the device could not take the pages.
  void EndDoc() override;
  void Abort() override;

  bool Printing() const { return painter_.isActive(); }
  int LogPixelsY() const { return geometry_.Dpi; }

private:
  void Detach();

  QPagedPaintDevice& device_;
  TPageGeometry geometry_;
  QtCanvas& canvas_;
  std::string name_;
  QPainter painter_;
};

} // namespace velkori
