#pragma once
// Alt+letter accelerators of the main window's controls. The controls are
// asked before the menu bar, so Alt+D clicks "&Drucken" although the menu
// "&Datei" has the same letter: Qt would call that pair ambiguous and only
// move the focus. A button is clicked without taking the focus, a label
// focuses its control, a group box its first tab stop, and the check box is
// focused and toggled.
#include <QChar>
#include <QList>
#include <QObject>

class QWidget;

namespace velkori {

class TAcceleratorFilter : public QObject {
public:
  // Window: the window whose controls answer; TabStops: its tab order.
  TAcceleratorFilter(QWidget* Window, QList<QWidget*> TabStops);

  // The control whose caption has this accelerator letter, or null.
  QWidget* ControlFor(QChar letter) const;
  // What pressing the control's accelerator does.
  void Activate(QWidget* control) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* window_;
  QList<QWidget*> tabStops_;
  int swallowKey_ = 0; // the key press that follows a handled accelerator
};

} // namespace velkori
