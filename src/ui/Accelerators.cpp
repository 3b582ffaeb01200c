/*
 * Intercepts Alt+letter and Alt+digit keys for one window and hands them to the control whose
 * caption carries that accelerator, before Qt's shortcut map and menu bar see them. eventFilter
 * acts on the ShortcutOverride event, which Qt sends before the KeyPress of the same key. There it
 * finds the control through ControlFor, accepts the override, runs Activate and remembers the key
 * in swallowKey_, so that the KeyPress that follows is eaten exactly once. Keys with no matching
 * control, keys for other windows and keys while a popup is open pass through.
 */
#include "ui/Accelerators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace velkori {

namespace {

// The accelerator letter of a caption ("&" before it; "&&" is a plain "&").
QChar AcceleratorOf(const QString& caption) {
  // The loop stops one character short of the end, so a trailing "&" yields no letter, and "&&"
  // skips both characters: "A&&B &Cut" gives 'C'.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (caption[i + 1] != u'&') {
        return caption[i + 1].toUpper();
      }
      ++i;
    }
  }
  return {};
}

QString CaptionOf(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return button->text();
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    // A label without a buddy yields no caption, so ControlFor only returns labels that have a
    // buddy, and Activate's label branch always has one to focus.
    return label->buddy() != nullptr ? label->text() : QString();
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    return group->title();
  }
  return {};
}

QChar LetterOf(const QKeyEvent* key) {
  if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
    // Only the key code is used, whatever Shift does, so Key_D gives 'D', the same case as
    // AcceleratorOf's uppercased letter.
    return QChar(u'A' + (key->key() - Qt::Key_A));
  }
  if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
    return QChar(u'0' + (key->key() - Qt::Key_0));
  }
  return {};
}

bool IsAltLetter(const QKeyEvent* key) {
  // Only Alt on its own counts, with the keypad flag ignored: Alt+Shift+D or Ctrl+Alt+D falls
  // through.
  return (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && !LetterOf(key).isNull();
}

} // namespace

TAcceleratorFilter::TAcceleratorFilter(QWidget* Window, QList<QWidget*> TabStops)
    : QObject(Window), window_(Window), tabStops_(std::move(TabStops)) {}

QWidget* TAcceleratorFilter::ControlFor(QChar letter) const {
  const QList<QWidget*> controls = window_->findChildren<QWidget*>();
  // When two captions share a letter, the first visible, enabled match in findChildren's order
  // wins.
  for (QWidget* control : controls) {
    if (control->isVisible() && control->isEnabled() &&
        AcceleratorOf(CaptionOf(control)) == letter) {
      return control;
    }
  }
  return nullptr;
}

void TAcceleratorFilter::Activate(QWidget* control) const {
  if (auto* check = qobject_cast<QCheckBox*>(control)) {
    check->setFocus(Qt::ShortcutFocusReason);
    check->toggle();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    // After the key has been handled, so that a dialog the click opens does
    // not run inside the keyboard event.
    QTimer::singleShot(0, button, &QAbstractButton::click);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->buddy()->setFocus(Qt::ShortcutFocusReason);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    for (QWidget* stop : tabStops_) {
      if (group->isAncestorOf(stop) && stop->isEnabled()) {
        stop->setFocus(Qt::ShortcutFocusReason);
        break;
      }
    }
  }
}

bool TAcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
    return QObject::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) {
    if (swallowKey_ != 0 && key->key() == swallowKey_) {
      swallowKey_ = 0;
      return true;
    }
    return false;
  }
  if (QApplication::activeWindow() != window_ || QApplication::activePopupWidget() != nullptr ||
      !IsAltLetter(key)) {
    return false;
  }
  QWidget* control = ControlFor(LetterOf(key));
  if (control == nullptr) {
    return false; // the menu bar's turn
  }
  // Accepting the override keeps Qt's shortcut map, and with it the menu bar,
  // out of this key.
  key->accept();
  swallowKey_ = key->key();
  Activate(control);
  return true;
}

} // namespace velkori
