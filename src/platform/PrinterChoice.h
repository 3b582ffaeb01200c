#pragma once
// The system's printers followed by one more target, a PDF file, behind one
// printer list: the print run talks to whichever the list's index selects.
#include "platform/Printer.h"

#include <string>
#include <vector>

namespace velkori {

class PrinterChoice final : public TPrinter {
public:
  PrinterChoice(TPrinter& System, TPrinter& File) : system_(System), file_(File) {}

  // The system's printers, then the file target's one entry. The file target
  // keeps the index it had in the last list given out, so that a printer
  // added since does not take its place.
  std::vector<std::string> Printers() override;
  // Raises PrinterError::NoDefaultPrinter, as the system does, until an
  // entry is chosen on a system without a default printer.
  int PrinterIndex() override;
  // -1 selects the system's default printer.
  void SetPrinterIndex(int Index) override;
  std::vector<std::string> Fonts() override { return current_->Fonts(); }
  void SetTitle(const std::string& Title) override { current_->SetTitle(Title); }
  void SetLandscape() override { current_->SetLandscape(); }
  void BeginDoc() override;
  TCanvas& Canvas() override { return current_->Canvas(); }
  void SetLometric() override { current_->SetLometric(); }
  int VertSize() override { return current_->VertSize(); }
  int HorzSize() override { return current_->HorzSize(); }
  void NewPage() override { current_->NewPage(); }
  void EndDoc() override;
  void Abort() override;

private:
  int FileIndex();

  TPrinter& system_;
  TPrinter& file_;
  TPrinter* current_ = &system_;
  TPrinter* printing_ = nullptr; // the target whose job is open
  int fileIndex_ = -1;           // unknown until the list is first given out
};

} // namespace velkori
