#pragma once
// The borders of the classic forms on X11 window managers, and their placement
// in the centre of the screen.
#include <QMargins>

class QWidget;

namespace velkori {

enum class TBorder {
  Single, // fixed size; system menu and minimise, no maximise
  Dialog, // fixed size; close only
};

// Sets the window's flags. Call before the window is first shown.
void SetBorder(QWidget& window, TBorder border);

// Qt's own Motif hints always allow resizing, which some window managers
// answer with a maximise (and a minimise) button even on a fixed-size window;
// this writes the hints the border asks for. Call from the show event: it
// comes before the window is mapped, when window managers read the hints.
void WriteBorderHints(QWidget& window, TBorder border);

// Keeps a window centred on its screen, frame included, for each showing.
// Until the window manager has framed the window once its frame is unknown,
// so the window is centred once more when the frame becomes known; after that
// it stays where the user puts it until it is shown again. The frame learnt
// is kept, since Qt may report none while a shown-again window is being framed.
class TScreenCentring {
public:
  void Shown(QWidget& window);
  // From the window's move and activation events.
  void Moved(QWidget& window);

private:
  void Place(QWidget& window) const;
  QMargins frame_;
  bool frameUnknown_ = true;
};

} // namespace velkori
