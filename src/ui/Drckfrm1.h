#pragma once
// The main window: the profile list and its preview, printer, measurements,
// title options, and the commands print, export, info and quit.
#include "profile/Profil.h"
#include "profile/StartPath.h"
#include "ui/PrintPreview.h"
#include "ui/WindowBorder.h"

#include <QList>
#include <QMainWindow>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class TPaintBox;
class TRibSetDialog;
struct TRibSetProposal;
struct TCatalogue;
struct TPrintRequest;
struct TPrintJobOptions;

namespace velkori::ribset {
struct RibSet;
}

namespace velkori {
class PdfFilePrinter;
class PrinterChoice;
class TAcceleratorFilter;
class TPrinter;
class TSaveFileDialog;
} // namespace velkori

// The file names behind the entries of ListBox1, in the same order: the
// catalogue of the window, which owns it (from FormCreate to FormDestroy).
using TStringList = std::vector<std::string>;
extern TStringList* ProfilFiles;

class TDruckForm1 : public QMainWindow {
public:
  // SettingsPath: the settings file; empty means where SettingsFileName() puts it.
  // Start: the folder to list and the entry to select; by default the current folder.
  // Current: the profile the window loads, previews, prints and exports.
  explicit TDruckForm1(velkori::TPrinter& Printer, std::string SettingsPath = {},
                       TStartPath Start = {}, TProfil& Current = Profil);
  ~TDruckForm1() override;

  QPushButton* Button1;
  QPushButton* Button2;
  QGroupBox* GroupBox1;
  QCheckBox* CheckBox1;
  QComboBox* ComboBox2;
  QLabel* Label5;
  QGroupBox* GroupBox2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QGroupBox* GroupBox3;
  QComboBox* ComboBox1;
  QLabel* Label6;
  QLabel* Label7;
  QLineEdit* Edit3;
  QLabel* Label8;
  QGroupBox* GroupBox4;
  QListWidget* ListBox1;
  QFrame* Panel1;
  TPaintBox* PaintBox1;
  QMenuBar* MainMenu1;
  QMenu* Datei1;
  QAction* Ende1;
  QMenu* Hilfe1;
  QAction* Info1;
  QPushButton* Button3;
  velkori::TSaveFileDialog* SaveDialog1 = nullptr; // built for the first export
  QAction* Drucken1;
  QAction* Seitenansicht1;
  QAction* Exportieren1;
  QAction* N1;
  QAction* OrdnerOeffnen1;
  QAction* Rippensatz1;

  void FormCreate(QObject* Sender);
  void Button2Click(QObject* Sender);
  void FormDestroy(QObject* Sender);
  void PaintProfil(QObject* Sender);
  void ListBox1Click(QObject* Sender);
  void EditExit(QObject* Sender);
  void Button1Click(QObject* Sender);
  void FormClose(QObject* Sender);
  void Ende1Click(QObject* Sender);
  void Info1Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void OrdnerOeffnen1Click(QObject* Sender);
  // The page preview of what "&Drucken" would print now (Drckfrm1Print.cpp).
  void Seitenansicht1Click(QObject* Sender);
  void Rippensatz1Click(QObject* Sender);
  // Opens the rib-set dialog on a .vrs file (velkori FILE.vrs).
  void OpenRibSet(const std::string& Path);

  // The listed folder, absolute: the scan, the loads and proposed file names refer to it.
  const std::string& Folder() const { return folder_; }

  // The tab stops in their order.
  QList<QWidget*> TabStops() const;
  // Makes the outer size 559 x 357 once the window system has framed the window.
  void FitOuterSize();

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

private:
  void CreateControls();
  void CreateProfileGroup(QWidget* client);
  void CreatePrinterGroup(QWidget* client);
  void CreateMeasureGroup(QWidget* client);
  void CreateTitleGroup(QWidget* client);
  void CreateButtons(QWidget* client);
  void CreateMenu();
  void CreateSaveDialog();
  void SetTabOrder();
  // The one rib-set dialog of the session, made on first use.
  TRibSetDialog& RibSetDialog(const TRibSetProposal& proposal);
  void ConnectHandlers();

  void FillPrinterList();
  void SelectPdfFile();
  void FillFontList();
  void StartScan();
  void ScanProfiles();
  void ListFolder(const std::string& Folder);
  int StartRow() const;
  void SelectLoadedEntry();
  std::string SelectedFileName() const;
  // The folder the save dialogs propose: the listed one when writable.
  std::string SaveFolder() const;
  TPrintRequest ReadPrintRequest() const;
  // The print of the request read from the controls (Drckfrm1Print.cpp).
  void Print(TPrintRequest& Request);
  bool PdfFileChosen() const;
  // The rib-set dialog's "Drucken": to the printer chosen in ComboBox1 (Drckfrm1Print.cpp).
  void PrintRibSet(QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Folder,
                   const std::string& Name);
  // Its "Bauplan...": printed on the same printer, or its preview (Drckfrm1Print.cpp).
  void PrintPlan(QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Folder,
                 const std::string& Title);
  void PreviewPlan(QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Title);
  velkori::TPreviewTarget PreviewTarget() const;
  // Runs Job on the chosen printer, asking a PDF file's name (Name proposed) first.
  void PrintForRibSet(QWidget* Parent, const std::string& Folder, const std::string& Name,
                      const std::function<void(const TPrintJobOptions&)>& Job);

  TProfil& profil_; // the current profile: the selected entry's, once loaded
  // The system's printers followed by the PDF file, as ComboBox1 lists them.
  std::unique_ptr<velkori::PdfFilePrinter> pdfFile_;
  std::unique_ptr<velkori::PrinterChoice> printers_;
  velkori::TPrinter& printer_;
  std::string settingsPath_;
  std::string folder_;
  std::string chosenFolder_;            // chosen in the folder dialog during this run; empty: none
  std::string startEntry_;              // the file to select after the first scan
  std::unique_ptr<TCatalogue> scanned_; // filled by scan_ while the window is built
  std::future<void> scan_;
  velkori::TAcceleratorFilter* accelerators_ = nullptr;
  TStringList files_;           // the catalogue ProfilFiles names while the window lives
  std::string lastSaveFolder_;  // where the last save went; empty before the first
  int loadedEntry_ = -1;        // the entry whose profile profil_ holds
  bool restoringFocus_ = false; // an edit takes its focus back after a failed check
  velkori::TScreenCentring centring_;
  TRibSetDialog* ribSetDialog_ = nullptr; // a child of the window
};

extern TDruckForm1* DruckForm1;
