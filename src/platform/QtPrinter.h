#pragma once
// The printer over Qt PrintSupport and the system's CUPS service. The program
// keeps one for its whole run, like the toolkit's global printer object: the
// chosen printer, the title, the orientation and the canvas's font stay set
// from one job to the next.
#include "platform/Printer.h"
#include "platform/QtCanvas.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace velkori {

class QtPrinter final : public TPrinter {
public:
  QtPrinter();
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  std::vector<std::string> Printers() override;
  int PrinterIndex() override;
  void SetPrinterIndex(int Index) override;
  std::vector<std::string> Fonts() override;
  void SetTitle(const std::string& Title) override;
  void SetLandscape() override;
  void BeginDoc() override;
  TCanvas& Canvas() override;
  void SetLometric() override;
  int VertSize() override;
  int HorzSize() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;

  bool Printing() const { return job_ != nullptr; }
  // The job title as it goes to the print service.
  const QString& Title() const { return title_; }

  // The resolution the canvas measures font heights with (LOGPIXELSY). The
  // print run never asks: the canvas is given it when a job opens.
  int LogPixelsY();

private:
  struct Page;
  struct Job;

  // The current printer's name; resolves the default on first use.
  const QString& CurrentPrinter();
  void CheckAvailable(const QString& Name) const;
  void CheckNotPrinting() const;
  Page SetUpPage();
  // Ends the page and detaches the canvas; true when all of it reached its file.
  bool FinishPage(Job& Finished);

  QString current_;    // empty until a printer is chosen or the default is resolved
  QStringList listed_; // the list last given out by Printers()
  QString title_;
  bool landscape_ = false;
  QtCanvas canvas_;
  std::unique_ptr<Job> job_;
};

} // namespace velkori
