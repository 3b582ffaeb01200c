#pragma once
// A PDF file as the print target: an A4 page whose printable area keeps a
// margin of kPdfMarginMm on every side (home printers cannot reach the
// paper's outer 5 to 6.35 mm, and a page printed at 100 % must lose nothing),
// 300 dots per inch for the title's height, vector drawing. The file is named
// before the job begins and written whole when it ends: until then the pages
// grow in memory, so a failed or dropped job leaves any old file as it was.
#include "platform/PaperSize.h"
#include "platform/Printer.h"
#include "platform/QtCanvas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkori {

// Wider than the 6.35 mm that the least capable common printers leave blank.
constexpr int kPdfMarginMm = 10;

class PdfFilePrinter final : public TPrinter {
public:
  // MarginMm: the blank edge around the printable area, in whole millimetres.
  explicit PdfFilePrinter(int MarginMm = kPdfMarginMm);
  ~PdfFilePrinter() override;
  PdfFilePrinter(const PdfFilePrinter&) = delete;
  PdfFilePrinter& operator=(const PdfFilePrinter&) = delete;

  // The file the next job writes; chosen before the job, never during it.
  void SetFileName(const std::string& FileName) { fileName_ = FileName; }
  const std::string& FileName() const { return fileName_; }
  int MarginMm() const { return margin_; }
  // Pages of this size for the next jobs, printable to their edges (no
  // margin, orientation by the size); none: A4 as above.
  void SetPaperSize(std::optional<TPaperSize> Paper);

  // One entry, "PDF-Datei", always there and always the current one.
  std::vector<std::string> Printers() override;
  int PrinterIndex() override;
  void SetPrinterIndex(int Index) override;
  std::vector<std::string> Fonts() override;
  void SetTitle(const std::string& Title) override;
  void SetLandscape() override;
  // Raises std::logic_error when no file has been named.
  void BeginDoc() override;
  TCanvas& Canvas() override;
  void SetLometric() override;
  int VertSize() override;
  int HorzSize() override;
  void NewPage() override;
  // Writes the file atomically; a failure raises and keeps the old file.
  void EndDoc() override;
  void Abort() override;

  bool Printing() const { return job_ != nullptr; }

  // The resolution the canvas measures font heights with (LOGPIXELSY). The
  // print run never asks: the canvas is given it when a job opens.
  int LogPixelsY();

private:
  struct Job;

  void CheckNotPrinting() const;
  Job& OpenJob() const;

  int margin_;
  std::string fileName_;
  std::string title_;
  bool landscape_ = false;
  std::optional<TPaperSize> paper_;
  QtCanvas canvas_;
  std::unique_ptr<Job> job_;
};

} // namespace velkori
