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
  kHintFunctions = 1U << 0,
  kHintDecorations = 1U << 1,
  kFuncMove = 1U << 2,
  kFuncMinimize = 1U << 3,
  kFuncClose = 1U << 5,
  kDecorBorder = 1U << 1,
  kDecorTitle = 1U << 3,
  kDecorMenu = 1U << 4,
  kDecorMinimize = 1U << 5,
};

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
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, static_cast<std::uint32_t>(values.size()), values.data());
  xcb_flush(connection);
}

void TScreenCentring::Shown(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft()); // a window's position is that of its frame
  }
  frameUnknown_ = window.frameGeometry().size() == window.geometry().size();
}

void TScreenCentring::Moved(QWidget& window) {
  if (frameUnknown_ && window.frameGeometry().size() != window.geometry().size()) {
    Shown(window);
  }
}

} // namespace velkori
