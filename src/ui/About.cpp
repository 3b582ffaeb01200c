#include "ui/About.h"

#include "core/Version.h"
#include "ui/AppIcon.h"
#include "ui/FormFont.h"
#include "ui/Label.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TAboutBox* AboutBox = nullptr;

using velkori::MakeLabel;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  velkori::SetBorder(*this, velkori::TBorder::Dialog);
  setFont(velkori::FormFont());
  // Child geometries are fixed pixels within this size: the frame ends at 8 + 257 = 265 of 270,
  // and the button at 160 + 25 = 185 of 197.
  setFixedSize(270, 197);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(8, 9, 257, 144);

  ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Velkori"), {16, 16, 134, 37});
  // A fixed pixel size and a black colour keep the name's look independent of the form font and
  // the palette.
  QFont productFont(QStringLiteral("Arial"));
  productFont.setPixelSize(32);
  productFont.setBold(true);
  ProductName->setFont(productFont);
  ProductName->setStyleSheet(QStringLiteral("color: black"));

  Version =
      MakeLabel(Panel1, "Version", QStringLiteral("Version ") + QLatin1String(velkori::kVersion),
                {140, 33, 79, 16});
  Copyright = MakeLabel(Panel1, "Copyright", QStringLiteral("© 2026 die Velkori-Entwickler"),
                        {16, 80, 225, 16});
  Comments =
      MakeLabel(Panel1, "Comments",
                QStringLiteral("Rippenschablonen in Originalgröße\nfür den Modellflugzeugbau"),
                {16, 104, 225, 32});

  auto* icon = new QLabel(Panel1);
  icon->setPixmap(velkori::ApplicationIcon().pixmap(32, 32));
  icon->setGeometry(208, 80, 32, 32);

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(104, 160, 75, 25);
  // As the default button, Ok is pressed by Enter and accepts the dialog.
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Centred on the screen at every showing, not over the main window.
void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shows coming from the window system skip this, so border hints and centring are applied only
  // when the application shows the dialog.
  if (!event->spontaneous()) {
    velkori::WriteBorderHints(*this, velkori::TBorder::Dialog);
    centring_.Shown(*this);
  }
}

bool TAboutBox::event(QEvent* event) {
  // The base class handles the event first, and its result is returned unchanged, so watching
  // moves and activation never swallows an event.
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
    centring_.Moved(*this);
  }
  return handled;
}
