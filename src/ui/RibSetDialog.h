#pragma once
// The rib-set dialog: edits every key of a .vrs file, shows the panel from
// above and the chosen rib as it will be cut, opens, saves and exports.
#include "ribset/RibSet.h"
#include "ribset/RibSetFile.h"
#include "ribset/Section.h"
#include "ui/FieldName.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QFileDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TBoardGroup;
class TControlSurfaceGroup;
class TLaserGroup;
class TMessageList;
class TPlanButton;
class TPanelGroup;
class TPlanformGroup;
class TPlankingGroup;
class TPanelView;
class TRibView;
class TWebGroup;

// What the main window proposes for a new set.
struct TRibSetProposal {
  std::string folder;  // where relative profile names point until the set is saved
  std::string profile; // the selected profile file, empty if none
  double chord = 200;
  double plankTop = 0;
  double plankBottom = 0;
};

// Prints a set on the printer the main window has chosen; Parent for its
// questions, Folder and Name (the set's file name) to propose a PDF file's name.
using TRibSetPrint = std::function<void(QWidget* Parent, const velkori::ribset::RibSet& Set,
                                        const std::string& Folder, const std::string& Name)>;

class TRibSetDialog : public QDialog {
public:
  TRibSetDialog(QWidget* parent, const TRibSetProposal& proposal);
  ~TRibSetDialog() override;

  QLineEdit* RootProfile;
  QPushButton* RootBrowse;
  QLineEdit* TipProfile;
  QPushButton* TipBrowse;
  // Under each profile: what the reader found and its warnings, or in red
  // why it refused the file.
  QLabel* RootInfo;
  QLabel* TipInfo;
  QDoubleSpinBox* RootChord;
  QDoubleSpinBox* TipChord;
  QDoubleSpinBox* Span;
  QSpinBox* RibCount;
  QCheckBox* UseStations;
  QLineEdit* Stations;
  QDoubleSpinBox* Sweep;
  QDoubleSpinBox* Washout;
  QDoubleSpinBox* Pivot;
  QDoubleSpinBox* PlankTop;
  QDoubleSpinBox* PlankBottom;
  QTableWidget* Spars;
  QPushButton* AddSpar;
  QPushButton* RemoveSpar;
  QDoubleSpinBox* NoseStock;
  QDoubleSpinBox* TailStock;
  TLaserGroup* Laser;                    // [Laser], [Erleichterung] and what the export tells
  TPlankingGroup* Planking;              // planked stretches, cap strips, Anzahl
  TBoardGroup* Board;                    // [Helling]
  TControlSurfaceGroup* ControlSurfaces; // [RuderN]
  TPlanformGroup* Planform;              // Grundriss
  TPanelGroup* Panels;                   // [Feld2], [Feld3], ...
  TWebGroup* Webs;                       // [StegN] and Rippendicke
  QSpinBox* ChosenRib;
  TPanelView* Panel;
  TRibView* RibPicture;
  // Every rib that cannot be built, why the preview is empty and the
  // warnings of the file opened, in German.
  TMessageList* Status;
  QPushButton* OpenButton;
  QPushButton* SaveButton;   // the set's own file; a name is asked the first time
  QPushButton* SaveAsButton; // always asks a name
  QPushButton* ExportButton;
  QPushButton* PrintButton; // usable once a print target is given
  TPlanButton* PlanButton;  // the building plan: print, preview, export
  QPushButton* CloseButton;
  // The row of actions; printing and PDF come in beside "Exportieren...".
  QHBoxLayout* ActionRow;

  velkori::ribset::RibSetDesign Design() const;
  void SetDesign(const velkori::ribset::RibSetDesign& design);
  // The file the set came from or was saved to; empty for a new set.
  const std::string& FilePath() const { return filePath_; }
  // The controls differ from what was last opened or saved (or proposed).
  bool IsModified() const;

  // Closing (Schließen, Escape, the window's button) asks first whether
  // unsaved changes are to be saved.
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

public:
  // Each raises the German error of the file, key or rib.
  void OpenFile(const std::string& path);
  void SaveFile(const std::string& path);
  // PDF, SVG or DXF by the name's extension.
  void ExportFile(const std::string& path);
  void SetPrintTarget(TRibSetPrint print);

  // Rebuilds the pictures from the controls.
  void UpdatePreview();

private:
  void CreateControls();
  QWidget* CreateProfileGroup();
  QWidget* CreatePanelGroup();
  QWidget* CreateSparGroup();
  // A tooltip on each field: what it means and its unit.
  void ExplainPanelFields();
  QWidget* CreatePreview();
  void CreateActions();
  void ConnectPreview();
  void FitSparColumns();
  void AddSparRow(const velkori::ribset::Spar& spar);
  velkori::ribset::Spar SparOfRow(int row) const;
  // With Abstaende given, the root's and tip's places are its ends.
  void EnableSparPlaces(int row);
  // What a message about a spar names: "Holm 2 Höhe Rand".
  TFieldNames SparFields() const;
  // What "Holm hinzufügen" proposes.
  velkori::ribset::Spar NextSpar() const;
  void BrowseProfile(QLineEdit* edit);
  void OpenClick();
  // Each true when the set was written.
  bool SaveClick();
  bool SaveAsClick();
  // Asks whether to save unsaved changes; false: the user cancelled, or the
  // save did not happen.
  bool MaySetAside();
  // What the controls now hold, as the file would be written.
  std::string CurrentText() const;
  void MarkSaved();
  void ShowTitle();
  void ExportClick();
  void PrintClick();
  // Runs work; a rib set's error it raises is raised again as the dialog
  // tells it.
  void TellingRibsAsTheDialogDoes(const std::function<void()>& work);
  std::string PathForNames() const;
  // Reads the profiles again when a name changed, and tells under each.
  void LoadProfiles(const velkori::ribset::RibSetDesign& design);
  // The preview's errors (a failing rib's each), and the warnings of the
  // file opened.
  void ShowStatus(const std::vector<std::string>& errors);
  // Every rib of the design built (again only when the design changed).
  const velkori::ribset::RibsAndFaults& Built(const velkori::ribset::RibSetDesign& design);
  void ShowChosenRib(int chosen);
  // A message about a typed value as the dialog tells it: the field's name
  // instead of the file's key, no file that was never saved; the field is
  // marked in red.
  std::string ForTheField(const std::string& error);
  void MarkField(QWidget* field);
  // Each panel's root and tip section.
  const velkori::ribset::PanelSections& Sections(const velkori::ribset::RibSetDesign& design);
  // The further panels' tip profiles, each the one inside it where it names
  // none; an error goes to profileError_.
  std::optional<std::vector<velkori::airfoil::Airfoil>>
  LoadPanelTips(const velkori::ribset::RibSetDesign& design,
                const velkori::airfoil::Airfoil& innerTip);
  // The web parts checked over the ribs built: a web without room is told.
  void CheckWebParts(const velkori::ribset::RibSetDesign& design,
                     std::vector<std::string>& errors) const;
  QFileDialog* MakeFileDialog(const QString& caption, const QStringList& filters, bool save);

  std::string folder_;
  std::string filePath_;
  std::string savedText_; // CurrentText() when last opened, saved or proposed
  bool filling_ = false;  // SetDesign in progress: no previews on the way
  std::string sectionsKey_;
  std::optional<velkori::ribset::PanelSections> sections_;
  std::string profileError_;             // why sections_ is empty after LoadProfiles
  std::string builtKey_;                 // the design built_ was built from
  velkori::ribset::RibsAndFaults built_; // the ribs with their lightening holes
  std::vector<std::string> holeNotes_;   // ribs of built_ with fewer holes
  std::vector<std::string> exportNotes_; // what the last export told
  TRibSetPrint print_;
  std::vector<std::string> warnings_; // unknown names in the file opened
  QWidget* markedField_ = nullptr;    // the field the shown message is about
};
