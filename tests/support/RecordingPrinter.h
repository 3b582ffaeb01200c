#pragma once
// A printer that draws nothing and writes down its calls, for the print run's tests.
#include "core/Errors.h"
#include "platform/Printer.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkori::test {

// A printer that writes its calls into the page's recording canvas, so that
// printer and canvas calls show up in one sequence. Like the real one it
// refuses a second job while one is open and gives out its canvas only
// during a job.
class RecordingPrinter : public TPrinter {
public:
  RecordingCanvas Page;
  int Vert = 210;
  int Horz = 297;
  bool FailAbort = false;

  std::vector<std::string> Printers() override { return {"PDF", "Laser"}; }
  int PrinterIndex() override { return 0; }
  void SetPrinterIndex(int Index) override { Page.Record("PrinterIndex " + std::to_string(Index)); }
  std::vector<std::string> Fonts() override { return {"Arial"}; }
  void SetTitle(const std::string& Title) override { Page.Record("Title " + Title); }
  void SetLandscape() override { Page.Record("Landscape"); }
  void BeginDoc() override {
    if (open_) {
      throw PrinterError::Printing();
    }
    open_ = true;
    Page.Record("BeginDoc");
  }
  TCanvas& Canvas() override {
    EXPECT_TRUE(open_) << "canvas used outside a job";
    return Page;
  }
  void SetLometric() override { Page.Record("Lometric"); }
  int VertSize() override {
    Page.Record("VertSize");
    return Vert;
  }
  int HorzSize() override { return Horz; }
  void NewPage() override { Page.Record("NewPage"); }
  void EndDoc() override {
    open_ = false;
    Page.Record("EndDoc");
  }
  void Abort() override {
    open_ = false;
    Page.Record("Abort");
    if (FailAbort) {
      throw PrinterError("abort failed");
    }
  }

private:
  bool open_ = false;
};

} // namespace velkori::test
