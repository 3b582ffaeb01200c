#pragma once
// A plain drawing surface whose paint event calls back into its owner, and
// whose canvas exists only while it paints.
#include "platform/Canvas.h"

#include <QWidget>
#include <functional>
#include <memory>

class TPaintBox : public QWidget {
public:
  explicit TPaintBox(QWidget* parent);
  ~TPaintBox() override;

  std::function<void(QObject* Sender)> OnPaint;

  // The canvas of the paint in progress, or null outside a paint.
  velkori::TCanvas* Canvas() const { return canvas_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  velkori::TCanvas* canvas_ = nullptr;
};
