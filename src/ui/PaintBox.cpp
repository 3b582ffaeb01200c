#include "ui/PaintBox.h"

#include "platform/QtCanvas.h"

#include "ui/ErrorBox.h"

#include <QPainter>
#include <QTimer>
#include <exception>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent); // every paint covers the whole box
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  velkori::QtCanvas canvas(painter, logicalDpiY());
  canvas_ = &canvas;
  try {
    if (OnPaint) {
      OnPaint(this);
    }
  } catch (const std::exception& error) {
    // Not inside the paint: the error box runs a modal loop of its own.
    const QString message = QString::fromStdString(error.what());
    QTimer::singleShot(0, [message] { velkori::ShowErrorBox(message); });
  }
  canvas_ = nullptr;
}
