#include "ui/Drckfrm1.h"

#include "core/Checked.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/SaveFolder.h"
#include "core/Version.h"
#include "drawing/Preview.h"
#include "drawing/PrintRun.h"
#include "dxf/DxfExport.h"
#include "platform/PdfFilePrinter.h"
#include "platform/Printer.h"
#include "platform/PrinterChoice.h"
#include "profile/Catalogue.h"
#include "profile/Profil.h"
#include "ui/About.h"
#include "ui/Accelerators.h"
#include "ui/DecimalSeparator.h"
#include "ui/ErrorBox.h"
#include "ui/FormFont.h"
#include "ui/ListBox.h"
#include "ui/PaintBox.h"
#include "ui/PlanButton.h"
#include "ui/RibSetDialog.h"
#include "ui/SaveName.h"
#include "ui/Settings.h"
#include "ui/ShownText.h"
#include "ui/WindowBorder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <future>

TStringList* ProfilFiles = nullptr;
TDruckForm1* DruckForm1 = nullptr;

using velkori::RunHandler;

namespace {

constexpr int kOuterWidth = 559;
constexpr int kOuterHeight = 357;

// Fixed at start, so that a later change of the process's folder moves nothing.
std::string AbsoluteFolder(const std::string& folder) {
  std::error_code error;
  std::string absolute = std::filesystem::absolute(folder, error).lexically_normal().string();
  if (error) {
    return folder;
  }
  if (absolute.size() > 1 && absolute.back() == '/') {
    absolute.pop_back(); // "." gives "/home/user/." and then "/home/user/"
  }
  return absolute;
}

// Started from the menu, the folder chosen last, where it can still be
// listed; otherwise the folder the start path names.
std::string FolderToList(const TStartPath& start, const std::string& settingsPath) {
  if (start.ChosenFolder) {
    const std::string chosen = ReadChosenFolder(settingsPath);
    if (IsListableFolder(chosen)) {
      return chosen;
    }
  }
  return start.Folder;
}

bool IsFocusMove(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
         reason == Qt::OtherFocusReason;
}

} // namespace

TDruckForm1::TDruckForm1(velkori::TPrinter& Printer, std::string SettingsPath, TStartPath Start,
                         TProfil& Current)
    : profil_(Current), pdfFile_(std::make_unique<velkori::PdfFilePrinter>()),
      printers_(std::make_unique<velkori::PrinterChoice>(Printer, *pdfFile_)), printer_(*printers_),
      settingsPath_(SettingsPath.empty() ? SettingsFileName() : SettingsPath),
      folder_(AbsoluteFolder(FolderToList(Start, settingsPath_))),
      startEntry_(std::move(Start.Entry)) {
  StartScan();
  setObjectName(QStringLiteral("DruckForm1"));
  setWindowTitle(QStringLiteral("Quelmar's Velkori Version ") + QLatin1String(velkori::kVersion));
  velkori::SetBorder(*this, velkori::TBorder::Single);
  setFont(velkori::FormFont());
  CreateControls();
  ConnectHandlers();
  FormCreate(this);
}

TDruckForm1::~TDruckForm1() {
  FormDestroy(this);
}

void TDruckForm1::ConnectHandlers() {
  accelerators_ = new velkori::TAcceleratorFilter(this, TabStops());
  qApp->installEventFilter(accelerators_);
  for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
    edit->installEventFilter(this);
  }
  const auto guarded = [this](void (TDruckForm1::*handler)(QObject*), QObject* sender) {
    return [this, handler, sender] { RunHandler([&] { (this->*handler)(sender); }); };
  };
  connect(Button1, &QPushButton::clicked, this, guarded(&TDruckForm1::Button1Click, Button1));
  connect(Drucken1, &QAction::triggered, this, guarded(&TDruckForm1::Button1Click, Drucken1));
  connect(Seitenansicht1, &QAction::triggered, this,
          guarded(&TDruckForm1::Seitenansicht1Click, Seitenansicht1));
  connect(Button3, &QPushButton::clicked, this, guarded(&TDruckForm1::Button3Click, Button3));
  connect(Exportieren1, &QAction::triggered, this,
          guarded(&TDruckForm1::Button3Click, Exportieren1));
  connect(Button2, &QPushButton::clicked, this, guarded(&TDruckForm1::Button2Click, Button2));
  connect(Ende1, &QAction::triggered, this, guarded(&TDruckForm1::Ende1Click, Ende1));
  connect(OrdnerOeffnen1, &QAction::triggered, this,
          guarded(&TDruckForm1::OrdnerOeffnen1Click, OrdnerOeffnen1));
  connect(Rippensatz1, &QAction::triggered, this,
          guarded(&TDruckForm1::Rippensatz1Click, Rippensatz1));
  connect(Info1, &QAction::triggered, this, guarded(&TDruckForm1::Info1Click, Info1));
  static_cast<TListBox*>(ListBox1)->OnClick = guarded(&TDruckForm1::ListBox1Click, ListBox1);
  PaintBox1->OnPaint = [this](QObject* sender) { PaintProfil(sender); };
  // F10 opens the menu, as Alt pressed alone and then a letter does.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this,
          [this] { MainMenu1->setActiveAction(Datei1->menuAction()); });
  // Without a window manager nobody else turns Alt+F4 into a close.
  auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(altF4, &QShortcut::activated, this, &QWidget::close);
}

// Each step runs even when an earlier one failed (no default printer, say):
// otherwise the settings would not be read, and the close would overwrite the
// stored ones with the defaults.
void TDruckForm1::FormCreate(QObject* /*Sender*/) {
  RunHandler([this] { setFixedSize(kOuterWidth, kOuterHeight); });
  RunHandler([this] { ProfilFiles = &files_; });
  bool printerFound = false;
  RunHandler([this, &printerFound] {
    FillPrinterList();
    printerFound = true;
  });
  if (!printerFound) { // without a default printer, the PDF file
    RunHandler([this, &printerFound] {
      SelectPdfFile();
      printerFound = true;
    });
  }
  if (printerFound) { // the fonts are those of the current printer
    RunHandler([this] { FillFontList(); });
  }
  RunHandler([this] { ReadSettings(settingsPath_, {ComboBox2, CheckBox1, Edit1, Edit2, Edit3}); });
  RunHandler([this] { ScanProfiles(); });
  ListBox1->setFocus(Qt::OtherFocusReason);
}

void TDruckForm1::FillPrinterList() {
  const std::vector<std::string> printers = printer_.Printers();
  for (const std::string& name : printers) {
    ComboBox1->addItem(QString::fromStdString(name));
  }
  ComboBox1->setCurrentIndex(printer_.PrinterIndex()); // raises without a default printer
}

void TDruckForm1::SelectPdfFile() {
  const int last = ComboBox1->count() - 1;
  printer_.SetPrinterIndex(last); // the file target is the list's last entry
  ComboBox1->setCurrentIndex(last);
}

void TDruckForm1::FillFontList() {
  QStringList fonts;
  for (const std::string& family : printer_.Fonts()) {
    fonts << QString::fromStdString(family);
  }
  // The list is kept sorted: a stored index means a position in this order.
  std::stable_sort(fonts.begin(), fonts.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  ComboBox2->addItems(fonts);
  ComboBox2->setCurrentIndex(-1);
}

// Reading the name lines of a large folder is mostly waiting for the file
// system, so it runs beside the building of the window and the talks with the
// print service; ScanProfiles takes its result (or its error) in its place.
void TDruckForm1::StartScan() {
  scanned_ = std::make_unique<TCatalogue>();
  scan_ = std::async(std::launch::async, [catalogue = scanned_.get(), folder = folder_] {
    ScanCatalogue(folder, *catalogue);
  });
}

void TDruckForm1::ScanProfiles() {
  const TCatalogue& catalogue = *scanned_;
  const auto fill = [this, &catalogue] {
    files_ = catalogue.Files;
    QStringList names;
    names.reserve(static_cast<qsizetype>(catalogue.Names.size()));
    for (const std::string& name : catalogue.Names) {
      names << velkori::ShownText(name);
    }
    const QSignalBlocker blocker(ListBox1);
    ListBox1->addItems(names);
    ListBox1->setCurrentRow(-1);
  };
  try {
    scan_.get();
  } catch (...) {
    fill(); // the entries found before the failing one stay listed
    throw;
  }
  fill();
  if (!files_.empty()) {
    {
      const QSignalBlocker blocker(ListBox1);
      ListBox1->setCurrentRow(StartRow());
    }
    // The first entry stays selected even when its file fails to load, so
    // that the commands name it rather than a missing entry.
    loadedEntry_ = ListBox1->currentRow();
    ListBox1Click(ListBox1);
  }
}

int TDruckForm1::StartRow() const {
  const auto found = std::find(files_.begin(), files_.end(), startEntry_);
  return found == files_.end() ? 0 : static_cast<int>(found - files_.begin());
}

// Lists another folder as the start-up does, from an empty list and profile.
void TDruckForm1::ListFolder(const std::string& Folder) {
  folder_ = AbsoluteFolder(Folder);
  startEntry_.clear();
  files_.clear();
  {
    const QSignalBlocker blocker(ListBox1);
    ListBox1->clear();
  }
  loadedEntry_ = -1;
  profil_ = TProfil();
  PaintBox1->update();
  StartScan();
  ScanProfiles();
}

void TDruckForm1::OrdnerOeffnen1Click(QObject* /*Sender*/) {
  // Qt's own dialog, as for the export: German on every desktop.
  QFileDialog dialog(this);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(QFile::decodeName(folder_.c_str()));
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const std::string chosen = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    chosenFolder_ = AbsoluteFolder(chosen); // remembered at close, even if its scan fails
    ListFolder(chosen);
  }
}

// The dialog proposes what the window shows: the selected profile, the chord
// and the planking (an entry that does not read as a number proposes nothing).
void TDruckForm1::Rippensatz1Click(QObject* /*Sender*/) {
  TRibSetProposal proposal;
  proposal.folder = folder_;
  if (ListBox1->currentRow() >= 0 && !files_.empty()) {
    proposal.profile = FileInFolder(folder_, SelectedFileName());
  }
  const auto read = [](const QLineEdit* edit, double& value) {
    try {
      value = static_cast<double>(
          velkori::StrToFloat(edit->text().toStdString(), velkori::DecimalSeparator()));
    } catch (const velkori::ConvertError&) {
    }
  };
  read(Edit1, proposal.chord);
  read(Edit2, proposal.plankTop);
  read(Edit3, proposal.plankBottom);
  RibSetDialog(proposal).exec();
}

// The rib-set dialog is made once and kept: a set closed without saving is
// still there when the builder opens the dialog again during the session.
TRibSetDialog& TDruckForm1::RibSetDialog(const TRibSetProposal& proposal) {
  if (ribSetDialog_ == nullptr) {
    ribSetDialog_ = new TRibSetDialog(this, proposal);
    ribSetDialog_->SetPrintTarget(
        [this](QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Folder,
               const std::string& Name) { PrintRibSet(Parent, Set, Folder, Name); });
    ribSetDialog_->PlanButton->SetTarget(
        {[this](QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Folder,
                const std::string& Title) { PrintPlan(Parent, Set, Folder, Title); },
         [this](QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Title) {
           PreviewPlan(Parent, Set, Title);
         }});
  }
  return *ribSetDialog_;
}

void TDruckForm1::OpenRibSet(const std::string& Path) {
  TRibSetProposal proposal;
  proposal.folder = folder_;
  TRibSetDialog& dialog = RibSetDialog(proposal);
  RunHandler([&] { dialog.OpenFile(Path); });
  dialog.exec();
}

void TDruckForm1::FormDestroy(QObject* /*Sender*/) {
  files_.clear();
  if (ProfilFiles == &files_) {
    ProfilFiles = nullptr;
  }
}

std::string TDruckForm1::SelectedFileName() const {
  const int row = ListBox1->currentRow();
  velkori::CheckListIndex(row, files_.size());
  return files_[static_cast<std::size_t>(row)];
}

// Puts the selection back on the entry whose profile profil_ holds, so that the
// printed title and the proposed DXF name never name another profile.
void TDruckForm1::SelectLoadedEntry() {
  const QSignalBlocker blocker(ListBox1);
  ListBox1->setCurrentRow(loadedEntry_);
  if (loadedEntry_ < 0) {
    ListBox1->clearSelection();
  }
}

void TDruckForm1::ListBox1Click(QObject* Sender) {
  if (files_.empty()) {
    return;
  }
  try {
    LoadProfilOrRaise(FileInFolder(folder_, SelectedFileName()), profil_);
  } catch (...) {
    SelectLoadedEntry();
    throw;
  }
  loadedEntry_ = ListBox1->currentRow();
  PaintProfil(Sender);
}

void TDruckForm1::PaintProfil(QObject* /*Sender*/) {
  velkori::TCanvas* canvas = PaintBox1->Canvas();
  if (canvas == nullptr) {
    PaintBox1->repaint(); // draws at once, through the paint event
    return;
  }
  DrawPreview(*canvas, profil_, PaintBox1->width(), PaintBox1->height());
}

bool TDruckForm1::eventFilter(QObject* watched, QEvent* event) {
  // Qt hands the focus to its new owner before it tells the old one, so the
  // destination is known here: only a move to another control of this window
  // counts (not a dialog, not the window closing). The check itself runs once
  // this event is done, whatever the control opens meanwhile (a drop-down
  // list's popup).
  const QWidget* destination = QApplication::focusWidget();
  if (event->type() == QEvent::FocusOut && !restoringFocus_ &&
      IsFocusMove(static_cast<QFocusEvent*>(event)->reason()) && destination != nullptr &&
      destination != watched && destination->window() == this) {
    QTimer::singleShot(0, this, [this, watched] {
      if (isVisible() && QApplication::focusWidget() != watched) {
        RunHandler([&] { EditExit(watched); });
      }
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TDruckForm1::EditExit(QObject* Sender) {
  auto* edit = qobject_cast<QLineEdit*>(Sender);
  try {
    velkori::StrToFloat(edit->text().toStdString(), velkori::DecimalSeparator());
  } catch (const velkori::ConvertError&) {
    if (QApplication::focusWidget() == Button2) {
      return; // leaving for "Beenden": the close goes on without a word
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close(); // the list the click opened would hide the error box
    }
    restoringFocus_ = true;
    edit->setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
    throw;
  }
}

void TDruckForm1::Button1Click(QObject* /*Sender*/) {
  if (files_.empty()) {
    return;
  }
  TPrintRequest request = ReadPrintRequest();
  Print(request);
}

TPrintRequest TDruckForm1::ReadPrintRequest() const {
  TPrintRequest request;
  request.ChordText = Edit1->text().toStdString();
  request.SkinTopText = Edit2->text().toStdString();
  request.SkinBottomText = Edit3->text().toStdString();
  request.DecimalSeparator = velkori::DecimalSeparator();
  request.PrinterIndex = ComboBox1->currentIndex();
  if (ListBox1->currentRow() < 0) {
    request.MissingEntry = ListBox1->currentRow();
  } else {
    request.EntryText = ListBox1->currentItem()->text().toStdString();
  }
  request.PrintTitle = CheckBox1->isChecked();
  request.FontName = ComboBox2->currentText().toStdString();
  return request;
}

void TDruckForm1::Button3Click(QObject* /*Sender*/) {
  if (files_.empty()) {
    return;
  }
  if (SaveDialog1 == nullptr) {
    CreateSaveDialog();
  }
  const std::optional<std::string> saved =
      velkori::SaveUntilWritten(*SaveDialog1, SaveFolder(), SelectedFileName(), ".dxf",
                                [this](const std::string& target) { WriteDxf(target, profil_); });
  if (saved) {
    lastSaveFolder_ = velkori::FolderOf(*saved);
  }
}

void TDruckForm1::Button2Click(QObject* /*Sender*/) {
  close();
}

void TDruckForm1::Ende1Click(QObject* /*Sender*/) {
  close();
}

void TDruckForm1::Info1Click(QObject* /*Sender*/) {
  AboutBox->exec();
}

void TDruckForm1::FormClose(QObject* /*Sender*/) {
  WriteSettings(settingsPath_, {ComboBox2, CheckBox1, Edit1, Edit2, Edit3}, chosenFolder_);
}

void TDruckForm1::closeEvent(QCloseEvent* event) {
  // A failed write is shown, and the window still closes.
  RunHandler([this] { FormClose(this); });
  event->accept();
}

void TDruckForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) { // shown by the program, not restored by the user
    velkori::WriteBorderHints(*this, velkori::TBorder::Single);
    centring_.Shown(*this);
    // Without a window manager nobody else gives the window the keyboard.
    activateWindow();
  }
}

void TDruckForm1::FitOuterSize() {
  // Where a window manager draws a frame, the frame counts into the outer
  // size. A frame taller than the classic one would cut off the bottom row of
  // controls, so the window never gets smaller than its controls need.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize inner = QSize(kOuterWidth, kOuterHeight) - frame;
  const QSize fitted = inner.expandedTo(layout()->minimumSize());
  if (minimumSize() != fitted || maximumSize() != fitted) {
    setFixedSize(fitted);
  }
}

bool TDruckForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The window manager's frame becomes known once it has taken the window,
  // which it shows by moving or activating it.
  if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && isVisible()) {
    FitOuterSize();
    centring_.Moved(*this);
  }
  return handled;
}
