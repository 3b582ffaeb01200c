/*
 * Lists the system printers followed by the file printer's entries and sends each call to the one
 * selected. fileIndex_ is where the file entries start, recomputed by every Printers() call;
 * printing_ holds the printer a job was begun on.
 */
#include "platform/PrinterChoice.h"

#include "core/Errors.h"

namespace velkori {

int PrinterChoice::FileIndex() {
  if (fileIndex_ < 0) {
    fileIndex_ = int(system_.Printers().size());
  }
  return fileIndex_;
}

std::vector<std::string> PrinterChoice::Printers() {
  std::vector<std::string> names = system_.Printers();
  fileIndex_ = int(names.size());
  for (std::string& name : file_.Printers()) {
    names.push_back(std::move(name));
  }
  return names;
}

int PrinterChoice::PrinterIndex() {
  return current_ == &file_ ? FileIndex() : system_.PrinterIndex();
}

void PrinterChoice::SetPrinterIndex(int Index) {
  if (printing_ != nullptr) {
    throw PrinterError::Printing();
  }
  // -1 fails the first test, so the default goes to the system printer.
  if (Index >= 0 && Index == FileIndex()) {
    file_.SetPrinterIndex(0);
    current_ = &file_;
    return;
  }
  system_.SetPrinterIndex(Index);
  current_ = &system_;
}

void PrinterChoice::BeginDoc() {
  if (printing_ != nullptr) {
    throw PrinterError::Printing();
  }
  current_->BeginDoc();
  printing_ = current_;
}

void PrinterChoice::EndDoc() {
  TPrinter* const target = printing_ != nullptr ? printing_ : current_;
  // Cleared before the call, so a throwing EndDoc still leaves the choice free for a new job.
  printing_ = nullptr;
  target->EndDoc();
}

void PrinterChoice::Abort() {
  TPrinter* const target = printing_ != nullptr ? printing_ : current_;
  printing_ = nullptr;
  target->Abort();
}

} // namespace velkori
