#pragma once
// A canvas that draws nothing: settings and text measurements go to Metrics
// (when there is one), so that a drawing can be recorded, and its extent
// known, before any page shows it.
#include "platform/Canvas.h"

class TMeasuringCanvas final : public velkori::TCanvas {
public:
  explicit TMeasuringCanvas(velkori::TCanvas* Metrics = nullptr) : metrics_(Metrics) {}

  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  void Rectangle(int, int, int, int) override {}
  void SetPenStyle(velkori::TPenStyle) override {}
  void SetPenColor(velkori::TColor) override {}
  void SetPenWidth(int) override {}
  void SetBrushStyle(velkori::TBrushStyle) override {}
  void SetBrushColor(velkori::TColor) override {}
  void SetFontName(const std::string& Name) override {
    if (metrics_ != nullptr) {
      metrics_->SetFontName(Name);
    }
  }
  void SetFontSize(int Size) override {
    if (metrics_ != nullptr) {
      metrics_->SetFontSize(Size);
    }
  }
  velkori::TTextSize TextExtent(const std::string& Text) override {
    return metrics_ != nullptr ? metrics_->TextExtent(Text) : velkori::TTextSize{};
  }

private:
  velkori::TCanvas* metrics_;
};
