// Building the main window's controls: every position, size and caption of
// the designed form, in client pixels of the control's parent.
#include "ui/Drckfrm1.h"
#include "ui/SaveName.h"

#include "ui/DropDownList.h"
#include "ui/ItemHeight.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PaintBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using velkori::MakeLabel;

namespace {

// Passed to TItemHeightDelegate for both drop-down lists and for ListBox1, so all three show rows
// of the same height.
constexpr int kItemHeight = 13;

// Sets the object name and the geometry in the parent's client pixels, then returns the same
// pointer with its concrete type kept, so callers can go on using members of the derived class.
// The name is read as Latin-1, so it must be plain ASCII.
template <typename Widget> Widget* Named(Widget* widget, const char* name, QRect geometry) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  return widget;
}

// Group boxes take no focus, so Tab moves only between the controls inside them; TabStops lists no
// group.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* group = Named(new QGroupBox(caption, parent), name, geometry);
  group->setFocusPolicy(Qt::NoFocus);
  return group;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  return Named(new QLineEdit(text, parent), name, geometry);
}

// Built as a TDropDownList but returned as a QComboBox. The delegate is parented to the combo box,
// so it is deleted along with it.
QComboBox* MakeDropDownList(QWidget* parent, const char* name, QRect geometry) {
  auto* combo = Named(new TDropDownList(parent), name, geometry);
  combo->setItemDelegate(new TItemHeightDelegate(kItemHeight, combo));
  return combo;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* AddAction(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// With autoDefault off, a button that gets the focus does not become a default button that Enter
// would press.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* button = Named(new QPushButton(caption, parent), name, geometry);
  button->setAutoDefault(false);
  return button;
}

} // namespace

// The client area has a fixed size of 555 x 311, and no layout is used: every group is placed by
// absolute position. For example, GroupBox4 ends at y 1 + 304 = 305, inside the 311.
void TDruckForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(555, 311);
  setCentralWidget(client);
  CreateProfileGroup(client);
  CreatePrinterGroup(client);
  CreateMeasureGroup(client);
  CreateTitleGroup(client);
  CreateButtons(client);
  CreateMenu();
  // SetTabOrder must come last, because it reads every widget that TabStops lists and PaintBox1.
  // If it were called earlier, those members would not be set yet.
  SetTabOrder();
}

void TDruckForm1::CreateProfileGroup(QWidget* client) {
  GroupBox4 = MakeGroup(client, "GroupBox4", QStringLiteral("Pro&fil"), {5, 1, 250, 304});
  ListBox1 = Named(new TListBox(GroupBox4), "ListBox1", {12, 21, 226, 139});
  ListBox1->setItemDelegate(new TItemHeightDelegate(kItemHeight, ListBox1));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // The panel starts at y 168, below the list, which ends at 21 + 139 = 160.
  Panel1 = Named(new QFrame(GroupBox4), "Panel1", {11, 168, 228, 84});
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setFocusPolicy(Qt::NoFocus);
  // The panel is 228 x 84 and the paint box is 226 x 82 at (1, 1), which leaves the panel's
  // one-pixel sunken line visible on each side.
  PaintBox1 = Named(new TPaintBox(Panel1), "PaintBox1", {1, 1, 226, 82});
  // At y 264 with height 25, the button ends at 289, inside the group's height of 304.
  Button3 = MakeButton(GroupBox4, "Button3", QStringLiteral("in D&XF Datei exportieren..."),
                       {10, 264, 228, 25});
}

void TDruckForm1::CreatePrinterGroup(QWidget* client) {
  GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("Dru&cker"), {262, 1, 283, 57});
  ComboBox1 = MakeDropDownList(GroupBox3, "ComboBox1", {72, 16, 193, 21});
  Label6 = MakeLabel(GroupBox3, "Label6", QStringLiteral("&Name :"), {16, 20, 46, 16}, ComboBox1);
}

void TDruckForm1::CreateMeasureGroup(QWidget* client) {
  GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral("&Maße"), {262, 60, 283, 113});
  // The default measurements are a chord of 200 mm and skins of 2 mm and 1.5 mm. Edit3's default
  // is the text "1,5", written with a decimal comma.
  Edit1 = MakeEdit(GroupBox2, "Edit1", QStringLiteral("200"), {96, 23, 41, 19});
  Edit2 = MakeEdit(GroupBox2, "Edit2", QStringLiteral("2"), {200, 51, 33, 19});
  Edit3 = MakeEdit(GroupBox2, "Edit3", QStringLiteral("1,5"), {200, 79, 33, 19});
  Label1 =
      MakeLabel(GroupBox2, "Label1", QStringLiteral("&Profiltiefe :"), {16, 24, 70, 16}, Edit1);
  Label3 = MakeLabel(GroupBox2, "Label3", QStringLiteral("mm"), {145, 24, 24, 16});
  Label2 = MakeLabel(GroupBox2, "Label2", QStringLiteral("Beplankungsstärke (&Oberseite) :"),
                     {16, 52, 177, 16}, Edit2);
  Label4 = MakeLabel(GroupBox2, "Label4", QStringLiteral("mm"), {240, 52, 24, 16});
  Label7 = MakeLabel(GroupBox2, "Label7", QStringLiteral("Beplankungsstärke (&Unterseite) :"),
                     {16, 80, 177, 16}, Edit3);
  Label8 = MakeLabel(GroupBox2, "Label8", QStringLiteral("mm"), {240, 80, 24, 16});
}

void TDruckForm1::CreateTitleGroup(QWidget* client) {
  GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("&Titel"), {262, 176, 283, 89});
  CheckBox1 = Named(new QCheckBox(QStringLiteral("  Titel&zeile drucken"), GroupBox1), "CheckBox1",
                    {16, 24, 145, 17});
  // Checked at start, so the title line is printed unless the user clears it.
  CheckBox1->setChecked(true);
  ComboBox2 = MakeDropDownList(GroupBox1, "ComboBox2", {88, 49, 177, 21});
  Label5 =
      MakeLabel(GroupBox1, "Label5", QStringLiteral("&Schriftart :"), {16, 50, 66, 16}, ComboBox2);
}

void TDruckForm1::CreateButtons(QWidget* client) {
  Button1 = MakeButton(client, "Button1", QStringLiteral("&Drucken"), {278, 274, 113, 25});
  Button2 = MakeButton(client, "Button2", QStringLiteral("&Beenden"), {414, 274, 113, 25});
}

void TDruckForm1::CreateMenu() {
  // menuBar() creates the window's bar on its first call, and the main window owns it.
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Datei1 = AddMenu(MainMenu1, "Datei1", QStringLiteral("&Datei"));
  OrdnerOeffnen1 = AddAction(Datei1, "OrdnerOeffnen1", QStringLiteral("&Ordner öffnen..."));
  Rippensatz1 = AddAction(Datei1, "Rippensatz1", QStringLiteral("&Rippensatz..."));
  Exportieren1 = AddAction(Datei1, "Exportieren1", QStringLiteral("E&xportieren..."));
  Drucken1 = AddAction(Datei1, "Drucken1", QStringLiteral("&Drucken"));
  Seitenansicht1 = AddAction(Datei1, "Seitenansicht1", QStringLiteral("Seiten&ansicht..."));
  // The separator is a QAction too; it is named so it can be found like the others.
  N1 = Datei1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Ende1 = AddAction(Datei1, "Ende1", QStringLiteral("&Beenden"));
  Hilfe1 = AddMenu(MainMenu1, "Hilfe1", QStringLiteral("&Hilfe"));
  Info1 = AddAction(Hilfe1, "Info1", QStringLiteral("&Info..."));
}

// Built for the first export, not at start: the dialog starts a thread that
// reads the folder it shows.
void TDruckForm1::CreateSaveDialog() {
  SaveDialog1 = new velkori::TSaveFileDialog(this);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  // Only .dxf files are listed. The empty default suffix means the dialog appends no extension to
  // a typed name by itself.
  SaveDialog1->setNameFilter(QStringLiteral("AutoCAD (DXF) (*.dxf)"));
  SaveDialog1->setDefaultSuffix(QString());
  // Leaves the dialog's file view writable rather than read-only.
  SaveDialog1->setOption(QFileDialog::ReadOnly, false);
}

// The order is the list, export, printer, the three measurements, the title check box, the font,
// print and quit.
QList<QWidget*> TDruckForm1::TabStops() const {
  return {ListBox1, Button3,   ComboBox1, Edit1,   Edit2,
          Edit3,    CheckBox1, ComboBox2, Button1, Button2};
}

void TDruckForm1::SetTabOrder() {
  const QList<QWidget*> stops = TabStops();
  // Links each stop to the next one: 10 stops take 9 calls, with i running from 0 to 8.
  for (int i = 0; i + 1 < stops.size(); ++i) {
    setTabOrder(stops[i], stops[i + 1]);
  }
  for (QWidget* stop : stops) {
    // Each stop takes the focus both by Tab and by click.
    stop->setFocusPolicy(Qt::StrongFocus);
  }
  // The profile drawing takes no focus; it is set after the loop so that it stays out of the tab
  // chain.
  PaintBox1->setFocusPolicy(Qt::NoFocus);
}
