#pragma once
// The printer the print run talks to: the system's printer list, one job at a
// time, a canvas in sheet units. QtPrinter prints over Qt PrintSupport and
// CUPS, PdfFilePrinter writes a PDF file, and PrinterChoice puts the two
// behind one list; tests may supply their own.
#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace velkori {

class TPrinter {
public:
  virtual ~TPrinter() = default;

  // The installed printers, in the print service's order and wording.
  virtual std::vector<std::string> Printers() = 0;
  // The index of the current printer (the system default at start) in the
  // list Printers() last gave out; raises PrinterError::NoDefaultPrinter when
  // there is none.
  virtual int PrinterIndex() = 0;
  // Selects a printer by its index in Printers(); -1 selects the default.
  virtual void SetPrinterIndex(int Index) = 0;
  // The font families that print on the current printer.
  virtual std::vector<std::string> Fonts() = 0;

  virtual void SetTitle(const std::string& Title) = 0;
  // Raises PrinterError::NotAvailable for a printer that has gone away.
  virtual void SetLandscape() = 0;
  // Opens the job and its first page; raises PrinterError::Printing while a job is open.
  virtual void BeginDoc() = 0;
  // The page's canvas, valid between BeginDoc and EndDoc/Abort.
  virtual TCanvas& Canvas() = 0;
  // From here on the canvas works in 0.1 mm, y upward, origin at the top-left
  // of the printable area.
  virtual void SetLometric() = 0;
  // The printable height of the page in whole millimetres.
  virtual int VertSize() = 0;
  // The printable width of the page in whole millimetres.
  virtual int HorzSize() = 0;
  // Ends the page and opens the next one of the same job; the canvas keeps
  // its mapping, pen and font.
  virtual void NewPage() = 0;
  // Ends the last page and hands the job to the print service.
  virtual void EndDoc() = 0;
  // Drops the open job so that nothing half-drawn is printed.
  virtual void Abort() = 0;
};

} // namespace velkori
