/*
 * Gives windows their border. SetBorder picks Qt window flags. On X11, WriteBorderHints also
 * writes the Motif hints property. TScreenCentring centres the window with its frame on its
 * screen's available area. The frame size is learnt from the first report of a non-empty frame,
 * and the window is placed again then.
 */
#include "ui/WindowBorder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace velkori {

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
enum : std::uint32_t {
  // Bits of the flags field, which say which of the later fields apply.
  kHintFunctions = 1U << 0,
  kHintDecorations = 1U << 1,
  kFuncMove = 1U << 2,
  kFuncMinimize = 1U << 3,
  kFuncClose = 1U << 5,
  // Decoration bits use their own positions, so the value 2 means border here but decorations
  // among the flags.
  kDecorBorder = 1U << 1,
  kDecorTitle = 1U << 3,
  kDecorMenu = 1U << 4,
  kDecorMinimize = 1U << 5,
};

// Single adds minimise to both the functions and the decorations. Any other border gets move and
// close only. Input mode and status stay 0.
std::array<std::uint32_t, 5> MotifHints(TBorder border) {
  if (border == TBorder::Single) {
    return {kHintFunctions | kHintDecorations, kFuncMove | kFuncMinimize | kFuncClose,
            kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize, 0, 0};
  }
  return {kHintFunctions | kHintDecorations, kFuncMove | kFuncClose,
          kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  // A failed request returns no reply and yields XCB_ATOM_NONE. Freeing a null reply does nothing.
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

} // namespace

void SetBorder(QWidget& window, TBorder border) {
  const Qt::WindowFlags buttons =
      border == TBorder::Single
          ? Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
          : Qt::WindowCloseButtonHint;
  // Single makes a top-level window with system menu, minimise and close. Other borders make a
  // dialog with close only. CustomizeWindowHint makes only the listed hints apply.
  window.setWindowFlags((border == TBorder::Single ? Qt::Window : Qt::Dialog) |
                        Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons);
}

void WriteBorderHints(QWidget& window, TBorder border) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) {
    return; // another window system: Qt's flags are all there is
  }
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
  const std::array<std::uint32_t, 5> values = MotifHints(border);
  // Five 32-bit items, with the property typed by its own atom, as the Motif convention has it.
  // winId() creates the native window if none exists yet.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, static_cast<std::uint32_t>(values.size()), values.data());
  // Sends the request now instead of leaving it buffered.
  xcb_flush(connection);
}

void TScreenCentring::Shown(QWidget& window) {
  Moved(window);
  Place(window);
}

void TScreenCentring::Moved(QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  // Frame thickness on each side. Example: a window at (108,130) inside a frame at (100,100) gives
  // left 8 and top 30.
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // Only the first non-empty frame is kept. Until then, Place uses frame_ as it was initialised.
  if (frameUnknown_ && !frame.isNull()) {
    frame_ = frame;
    frameUnknown_ = false;
    Place(window);
  }
}

void TScreenCentring::Place(QWidget& window) const {
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    return;
  }
  // Example: a 400×300 window with frame margins 8, 30, 8, 8 centres a 416×338 rectangle. The
  // window goes 8 right of that rectangle's corner and 30 below it.
  QRect outer(QPoint(), window.size().grownBy(frame_));
  outer.moveCenter(screen->availableGeometry().center());
  // The window's own rectangle, inside the frame: exact whatever Qt knows of the frame.
  window.setGeometry(QRect(outer.topLeft() + QPoint(frame_.left(), frame_.top()), window.size()));
}

} // namespace velkori
