/*
 * Edits a rib set: the profile, panel, spar and detail fields all feed Design, which builds one
 * RibSetDesign, and SetDesign writes a design back into them. Every field change calls
 * UpdatePreview. The profiles behind a design are read again only when their names or the set's
 * path change, and are cached as sections_ under sectionsKey_. Opening, saving, exporting and
 * printing resolve names through PathForNames, which is the saved file or an unnamed file in
 * folder_. Modified means that the current design's text differs from the text at the last save or
 * open.
 */
#include "ui/RibSetDialog.h"

#include "airfoil/Shape.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "platform/PdfWithoutDisplay.h"
#include "ribset/RibSet.h"
#include "ribset/RibSetError.h"
#include "ribset/TopView.h"
#include "ui/BoardGroup.h"
#include "ui/ControlSurfaceGroup.h"
#include "ui/ErrorBox.h"
#include "ui/ExactNumberBox.h"
#include "ui/LaserGroup.h"
#include "ui/OffWindowJob.h"
#include "ui/PageTexts.h"
#include "ui/PanelGroup.h"
#include "ui/PlanButton.h"
#include "ui/PlanformGroup.h"
#include "ui/PlankingGroup.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"
#include "ui/ShownText.h"
#include "ui/WebGroup.h"
#include "vector/RibDrawing.h"
#include "vector/RibPages.h"
#include "vector/RibSetExport.h"
#include "vector/SheetPages.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

using velkori::RunHandler;
namespace rs = velkori::ribset;

namespace {

// Paths from and to Qt's file dialogs, as the main window takes them.
QString Shown(const std::string& bytes) {
  // Shown turns stored path bytes into dialog text, and Stored turns dialog text back into bytes.
  return QFile::decodeName(bytes.c_str());
}
std::string Stored(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

// Any number can be typed: the ranges are the rib set's checks, which say
// what is wrong with a value.
QDoubleSpinBox* MakeNumber(const char* name, const QString& suffix) {
  return new TExactNumberBox(name, suffix);
}

// What the label under a profile shows: the summary line and each warning,
// or the reason a file was refused (without the set and key it starts with).
struct TProfileInfo {
  QString text;
  // True makes Show paint the label red.
  bool refused = false;
};

TProfileInfo InfoOf(const velkori::airfoil::Airfoil& profile) {
  // The summary line comes first, then one line per warning.
  std::string text = velkori::airfoil::SummaryLine(profile);
  for (const std::string& warning : profile.warnings)
    text += "\nWarnung: " + warning;
  return {QString::fromUtf8(text), false};
}

TProfileInfo InfoOf(const std::string& refusal, const std::string& who) {
  const std::string prefix = who + ": ";
  // Example: for who "/w/x.vrs: [Rippensatz] Wurzelprofil „a.dat“", an error that starts with who
  // and ": " keeps only the reason after it; an error that starts otherwise is shown whole.
  const std::string reason =
      refusal.rfind(prefix, 0) == 0 ? refusal.substr(prefix.size()) : refusal;
  return {QString::fromUtf8(reason), true};
}

void Show(QLabel* label, const TProfileInfo& info) {
  label->setText(info.text);
  label->setToolTip(info.text);
  label->setStyleSheet(info.refused ? QStringLiteral("color: #b00000") : QString());
}

// A profile name in its field: its bytes kept, the text trimmed.
std::string ProfileName(const QLineEdit* edit) {
  // Only spaces are trimmed, and a field of nothing but spaces becomes empty because the first
  // erase then removes everything.
  std::string bytes = velkori::BytesOf(edit);
  bytes.erase(0, bytes.find_first_not_of(' '));
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return bytes;
}

constexpr int kMostTyped = 99999; // counts: beyond the checks, so that they speak

// Sets the object name and returns the same widget, so a widget can be made and named in one
// expression.
template <typename T> T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

} // namespace

TRibSetDialog::TRibSetDialog(QWidget* parent, const TRibSetProposal& proposal)
    : QDialog(parent), folder_(proposal.folder) {
  setObjectName(QStringLiteral("RibSetDialog"));
  setSizeGripEnabled(true);
  // The controls exist before SetDesign fills them, and ConnectPreview comes after, so the first
  // fill triggers no preview updates; one UpdatePreview then draws the start, and MarkSaved makes
  // the proposal the unmodified state.
  CreateControls();
  rs::RibSetDesign design;
  // The proposed profile is rebased with a file in folder_ as both its old place and its new
  // place.
  design.rootProfile = rs::RebaseBeside(proposal.profile, folder_ + "/x.vrs", folder_ + "/x.vrs");
  // A new set starts untapered, with the proposal's chord at root and tip, and ten ribs.
  design.rootChord = design.tipChord = proposal.chord;
  design.plankTop = proposal.plankTop;
  design.plankBottom = proposal.plankBottom;
  design.ribCount = 10;
  SetDesign(design);
  ConnectPreview();
  UpdatePreview();
  MarkSaved();
}

TRibSetDialog::~TRibSetDialog() = default;

void TRibSetDialog::CreateControls() {
  auto* left = new QVBoxLayout;
  left->addWidget(CreateProfileGroup());
  left->addWidget(CreatePanelGroup());
  // The spar group takes the left column's spare height.
  left->addWidget(CreateSparGroup(), 1);
  auto* right = new QVBoxLayout;
  right->addWidget(CreatePreview(), 1);
  // What a built-up wing adds and the laser's settings, one tab each: the
  // dialog stays on a 768 px screen.
  auto* details = Named(new QTabWidget, "DetailTabs");
  details->addTab(Laser = new TLaserGroup, QStringLiteral("Laser"));
  details->addTab(Planking = new TPlankingGroup, QStringLiteral("Beplankung"));
  details->addTab(Board = new TBoardGroup, QStringLiteral("Helling"));
  details->addTab(ControlSurfaces = new TControlSurfaceGroup, QStringLiteral("Ruder"));
  details->addTab(Planform = new TPlanformGroup, QStringLiteral("Grundriss"));
  details->addTab(Panels = new TPanelGroup, QStringLiteral("Felder"));
  details->addTab(Webs = new TWebGroup, QStringLiteral("Stege"));
  Panels->OnBrowse([this](QLineEdit* edit) { RunHandler([this, edit] { BrowseProfile(edit); }); });
  // Panels gets TipChord's current value through this callback each time it asks.
  Panels->OnInnerTip([this] { return TipChord->value(); });
  right->addWidget(details);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right, 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(columns, 1);
  CreateActions();
  // ActionRow is added after the columns, so the buttons sit at the bottom.
  all->addLayout(ActionRow);
}

QWidget* TRibSetDialog::CreateProfileGroup() {
  auto* group = Named(new QGroupBox(QStringLiteral("Profile")), "ProfileGroup");
  auto* form = new QFormLayout(group);
  const auto row = [&](QLineEdit*& edit, QPushButton*& browse, const char* editName,
                       const char* browseName, const QString& label) {
    edit = Named(new QLineEdit, editName);
    browse = Named(new QPushButton(QStringLiteral("...")), browseName);
    browse->setAutoDefault(false);
    auto* line = new QHBoxLayout;
    line->addWidget(edit, 1);
    line->addWidget(browse);
    form->addRow(label, line);
    // The row's field is the layout, so labelForField is given the layout, and the buddy is the
    // edit inside it.
    static_cast<QLabel*>(form->labelForField(line))->setBuddy(edit);
  };
  const auto info = [&](QLabel*& label, const char* name) {
    label = Named(new QLabel, name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines whatever it says, so that the fields below stay where they
    // are; the whole text is its tooltip.
    label->setFixedHeight(2 * label->fontMetrics().lineSpacing());
    form->addRow(QString(), label);
  };
  row(RootProfile, RootBrowse, "RootProfile", "RootBrowse", QStringLiteral("&Wurzelprofil:"));
  info(RootInfo, "RootInfo");
  row(TipProfile, TipBrowse, "TipProfile", "TipBrowse", QStringLiteral("Rand&profil:"));
  info(TipInfo, "TipInfo");
  TipProfile->setPlaceholderText(QStringLiteral("wie Wurzelprofil"));
  // A name such as "NACA 2412" with no file of that name is generated.
  for (QLineEdit* edit : {RootProfile, TipProfile})
    edit->setToolTip(QStringLiteral("Profildatei, oder ein Name wie „NACA 2412“ oder "
                                    "„NACA23012“: ohne Datei dieses Namens wird das Profil "
                                    "berechnet"));
  // BrowseProfile rebases the chosen file and updates the preview itself.
  connect(RootBrowse, &QPushButton::clicked, this,
          [this] { RunHandler([this] { BrowseProfile(RootProfile); }); });
  connect(TipBrowse, &QPushButton::clicked, this,
          [this] { RunHandler([this] { BrowseProfile(TipProfile); }); });
  return group;
}

QWidget* TRibSetDialog::CreatePanelGroup() {
  const QString mm = QStringLiteral(" mm");
  auto* group = Named(new QGroupBox(QStringLiteral("Fläche")), "PanelGroup");
  auto* form = new QFormLayout(group);
  RootChord = MakeNumber("RootChord", mm);
  TipChord = MakeNumber("TipChord", mm);
  Span = MakeNumber("Span", mm);
  RibCount = Named(new QSpinBox, "RibCount");
  RibCount->setRange(0, kMostTyped);
  // Without keyboard tracking, a count of 120 typed does not also rebuild the preview for 1 and
  // 12.
  RibCount->setKeyboardTracking(false);
  UseStations = Named(new QCheckBox(QStringLiteral("St&ationen:")), "UseStations");
  Stations = Named(new QLineEdit, "Stations");
  Stations->setPlaceholderText(QStringLiteral("0 40 95 160 600"));
  Sweep = MakeNumber("Sweep", mm);
  Washout = MakeNumber("Washout", QStringLiteral(" °"));
  Pivot = MakeNumber("Pivot", QStringLiteral(" %"));
  PlankTop = MakeNumber("PlankTop", mm);
  PlankBottom = MakeNumber("PlankBottom", mm);
  NoseStock = MakeNumber("NoseStock", mm);
  TailStock = MakeNumber("TailStock", mm);
  form->addRow(QStringLiteral("Wurzel&tiefe:"), RootChord);
  form->addRow(QStringLiteral("&Randtiefe:"), TipChord);
  form->addRow(QStringLiteral("&Spannweite:"), Span);
  form->addRow(QStringLiteral("Rippen (&gleichmäßig):"), RibCount);
  form->addRow(UseStations, Stations);
  form->addRow(QStringLiteral("P&feilung:"), Sweep);
  form->addRow(QStringLiteral("Schrän&kung:"), Washout);
  form->addRow(QStringLiteral("&Drehpunkt:"), Pivot);
  form->addRow(QStringLiteral("Beplankung &oben:"), PlankTop);
  form->addRow(QStringLiteral("Beplankung &unten:"), PlankBottom);
  form->addRow(QStringLiteral("&Nasenleiste:"), NoseStock);
  form->addRow(QStringLiteral("&Endleiste:"), TailStock);
  // Stations and UseStations are not in the list, because that row's label is the check box itself
  // and not a QLabel.
  for (QWidget* field :
       {static_cast<QWidget*>(RootChord), static_cast<QWidget*>(TipChord),
        static_cast<QWidget*>(Span), static_cast<QWidget*>(RibCount), static_cast<QWidget*>(Sweep),
        static_cast<QWidget*>(Washout), static_cast<QWidget*>(Pivot),
        static_cast<QWidget*>(PlankTop), static_cast<QWidget*>(PlankBottom),
        static_cast<QWidget*>(NoseStock), static_cast<QWidget*>(TailStock)})
    static_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
  ExplainPanelFields();
  // Stations and the rib count exclude each other: checking UseStations enables the list and
  // disables the count.
  connect(UseStations, &QCheckBox::toggled, this, [this](bool on) {
    Stations->setEnabled(on);
    RibCount->setEnabled(!on);
  });
  return group;
}

void TRibSetDialog::ExplainPanelFields() {
  const std::pair<QWidget*, const char*> tips[] = {
      {RootChord, "Profiltiefe der Wurzelrippe (Rippe 1), in mm"},
      {TipChord, "Profiltiefe der Randrippe (letzte Rippe), in mm"},
      {Span, "Abstand von der Wurzelrippe bis zur Randrippe, in mm"},
      {RibCount, "Anzahl der Rippen, gleichmäßig über die Spannweite verteilt"},
      {UseStations, "Stattdessen die Lage jeder Rippe angeben"},
      {Stations, "Abstand jeder Rippe von der Wurzel, in mm, durch Leerzeichen getrennt"},
      {Sweep, "Wie weit die Nasenleiste der Randrippe hinter der der Wurzelrippe liegt, in mm"},
      {Washout, "Verdrehung der Randrippe gegen die Wurzelrippe, in Grad; positiv: Nase nach "
                "unten"},
      {Pivot, "Um diesen Punkt der Profilsehne wird verdreht, in % der Profiltiefe ab "
              "Nasenleiste"},
      {PlankTop, "Dicke der Beplankung auf der Oberseite, in mm; die Rippe wird um so viel "
                 "kleiner"},
      {PlankBottom, "Dicke der Beplankung auf der Unterseite, in mm"},
      {NoseStock, "Breite der Nasenleiste, in mm; so viel fehlt der Rippe vorn"},
      {TailStock, "Breite der Endleiste, in mm; so viel fehlt der Rippe hinten"},
  };
  for (const auto& [field, tip] : tips)
    field->setToolTip(QString::fromUtf8(tip));
}

QWidget* TRibSetDialog::CreatePreview() {
  auto* group = Named(new QGroupBox(QStringLiteral("Vorschau")), "PreviewGroup");
  auto* layout = new QVBoxLayout(group);
  Panel = Named(new TPanelView(group), "Panel");
  RibPicture = Named(new TRibView(group), "RibPicture");
  ChosenRib = Named(new QSpinBox, "ChosenRib");
  // The range runs from the root rib, 1, to the set's limit kMaxRibs.
  ChosenRib->setRange(1, rs::kMaxRibs);
  ChosenRib->setToolTip(QStringLiteral("Die Rippe, die unten gezeigt wird; 1 ist die Wurzel"));
  auto* chooser = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Gewäh&lte Rippe:"));
  label->setBuddy(ChosenRib);
  chooser->addWidget(label);
  chooser->addWidget(ChosenRib);
  chooser->addStretch(1);
  Status = Named(new TMessageList, "Status");
  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(Panel);
  split->addWidget(RibPicture);
  layout->addWidget(split, 1);
  layout->addLayout(chooser);
  layout->addWidget(Status);
  return group;
}

void TRibSetDialog::CreateActions() {
  ActionRow = new QHBoxLayout;
  const auto button = [this](const char* name, const QString& caption) {
    auto* b = Named(new QPushButton(caption), name);
    b->setAutoDefault(false);
    ActionRow->addWidget(b);
    return b;
  };
  OpenButton = button("OpenButton", QStringLiteral("&Öffnen..."));
  SaveButton = button("SaveButton", QStringLiteral("Spei&chern"));
  SaveButton->setShortcut(QKeySequence::Save);
  SaveButton->setToolTip(QStringLiteral("In die Datei des Rippensatzes speichern (Strg+S)"));
  SaveAsButton = button("SaveAsButton", QStringLiteral("Speichern unter..."));
  ExportButton = button("ExportButton", QStringLiteral("E&xportieren..."));
  // Every letter of "Drucken" already leads another control: reached by Tab.
  PrintButton = button("PrintButton", QStringLiteral("Drucken"));
  PrintButton->setEnabled(false);
  // The plan button asks for the design and path at click time; Design can raise on fields that do
  // not read.
  PlanButton = new TPlanButton(this, [this] { return TPlanSource{Design(), PathForNames()}; });
  ActionRow->addWidget(PlanButton);
  ActionRow->addStretch(1);
  CloseButton = button("CloseButton", QStringLiteral("Schl&ießen"));
  connect(OpenButton, &QPushButton::clicked, this, [this] { RunHandler([this] { OpenClick(); }); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { RunHandler([this] { SaveClick(); }); });
  connect(SaveAsButton, &QPushButton::clicked, this,
          [this] { RunHandler([this] { SaveAsClick(); }); });
  // Export and print go through TellingRibsAsTheDialogDoes inside RunHandler, so a RibSetError is
  // shortened line by line before RunHandler gets it.
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    RunHandler([this] { TellingRibsAsTheDialogDoes([this] { ExportClick(); }); });
  });
  connect(PrintButton, &QPushButton::clicked, this,
          [this] { RunHandler([this] { TellingRibsAsTheDialogDoes([this] { PrintClick(); }); }); });
  // Close goes to the overridden reject, which asks about unsaved changes.
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TRibSetDialog::ConnectPreview() {
  // Every field, each detail group and the plan's half redraw the preview through this one lambda;
  // the line edits do so only when editing finishes.
  const auto update = [this] { UpdatePreview(); };
  for (QLineEdit* edit : {RootProfile, TipProfile, Stations})
    connect(edit, &QLineEdit::editingFinished, this, update);
  for (QDoubleSpinBox* box : {RootChord, TipChord, Span, Sweep, Washout, Pivot, PlankTop,
                              PlankBottom, NoseStock, TailStock})
    connect(box, &QDoubleSpinBox::valueChanged, this, update);
  connect(RibCount, &QSpinBox::valueChanged, this, update);
  connect(ChosenRib, &QSpinBox::valueChanged, this, update);
  connect(UseStations, &QCheckBox::toggled, this, update);
  Laser->OnChange(update);
  Planking->OnChange(update);
  Board->OnChange(update);
  ControlSurfaces->OnChange(update);
  Planform->OnChange(update);
  Panels->OnChange(update);
  Webs->OnChange(update);
  PlanButton->OnHalfChanged(update);
}

rs::RibSetDesign TRibSetDialog::Design() const {
  rs::RibSetDesign design;
  // Profile names keep their bytes and are only trimmed of spaces.
  design.rootProfile = ProfileName(RootProfile);
  design.tipProfile = ProfileName(TipProfile);
  design.rootChord = RootChord->value();
  design.tipChord = TipChord->value();
  design.span = Span->value();
  design.ribCount = RibCount->value();
  // The rib count is kept even while stations are used; the stations are parsed only when the box
  // is checked, and a list that does not read raises here.
  if (UseStations->isChecked())
    design.stations = rs::ParseStationList(Stations->text().toStdString(), PathForNames());
  design.sweep = Sweep->value();
  design.washout = Washout->value();
  design.pivot = Pivot->value();
  design.plankTop = PlankTop->value();
  design.plankBottom = PlankBottom->value();
  // One spar per table row, in row order.
  for (int row = 0; row < Spars->rowCount(); ++row)
    design.spars.push_back(SparOfRow(row));
  design.noseStock = NoseStock->value();
  design.tailStock = TailStock->value();
  design.laser = Laser->Settings();
  // The groups fill the design one after another; the first whose text does not read raises, and
  // the groups after it are not read.
  Planking->Fill(design, PathForNames());
  Board->Fill(design, PathForNames());
  ControlSurfaces->Fill(design);
  Planform->Fill(design, PathForNames());
  Panels->Fill(design, PathForNames());
  Webs->Fill(design, PathForNames());
  design.planHalf = PlanButton->Half();
  return design;
}

void TRibSetDialog::SetDesign(const rs::RibSetDesign& design) {
  filling_ = true;
  velkori::ShowBytes(RootProfile, design.rootProfile);
  velkori::ShowBytes(TipProfile, design.tipProfile);
  RootChord->setValue(design.rootChord);
  TipChord->setValue(design.tipChord);
  Span->setValue(design.span);
  RibCount->setValue(design.ribCount);
  // An empty station list unchecks UseStations, so the rib count is used.
  UseStations->setChecked(!design.stations.empty());
  QStringList stations;
  // FileNumber writes each station as in the file, and the stations are joined with spaces: 0, 40,
  // 95 become "0 40 95".
  for (double s : design.stations)
    stations << QString::fromStdString(velkori::FileNumber(s));
  Stations->setText(stations.join(QLatin1Char(' ')));
  // The enabled states are also set directly, because setChecked to the state already shown emits
  // no toggled.
  Stations->setEnabled(UseStations->isChecked());
  RibCount->setEnabled(!UseStations->isChecked());
  Sweep->setValue(design.sweep);
  Washout->setValue(design.washout);
  Pivot->setValue(design.pivot);
  PlankTop->setValue(design.plankTop);
  PlankBottom->setValue(design.plankBottom);
  // The spar table is emptied before the design's spars are added.
  Spars->setRowCount(0);
  for (const rs::Spar& spar : design.spars)
    AddSparRow(spar);
  NoseStock->setValue(design.noseStock);
  TailStock->setValue(design.tailStock);
  Laser->SetSettings(design.laser);
  Planking->Show(design);
  Board->Show(design);
  ControlSurfaces->Show(design);
  Planform->Show(design);
  Panels->Show(design);
  Webs->Show(design);
  PlanButton->SetHalf(design.planHalf);
  filling_ = false;
}

std::string TRibSetDialog::PathForNames() const {
  // Example: an unsaved set in folder_ "/w" resolves names from "/w/unbenannt.vrs".
  return filePath_.empty() ? folder_ + "/unbenannt.vrs" : filePath_;
}

void TRibSetDialog::LoadProfiles(const rs::RibSetDesign& design) {
  // Files are read again only when a profile name changes.
  std::string key = PathForNames() + '\n' + design.rootProfile + '\n' + design.tipProfile;
  // The key joins path, root, tip and every panel tip with newlines, e.g.
  // "/w/x.vrs\na.dat\n\nb.dat" for root a.dat, no tip and one panel ending in b.dat; any change
  // among them reads every file again.
  for (const rs::OuterPanel& panel : design.panels)
    key += '\n' + panel.tipProfile;
  if (key == sectionsKey_)
    return;
  sectionsKey_ = key;
  // Cleared first, so a failure anywhere leaves no sections from the previous names.
  sections_.reset();
  profileError_.clear();
  std::optional<velkori::airfoil::Airfoil> profiles[2];
  const std::string* names[2] = {&design.rootProfile, &design.tipProfile};
  const char* keys[2] = {"Wurzelprofil", "Randprofil"};
  QLabel* labels[2] = {RootInfo, TipInfo};
  for (int i = 0; i < 2; ++i) {
    labels[i]->clear();
    labels[i]->setToolTip(QString());
    // An empty name shows nothing and reads nothing; an empty tip profile then takes the root's
    // profile.
    if (names[i]->empty())
      continue;
    const std::string who = PathForNames() + ": [Rippensatz] " + keys[i] + " „" + *names[i] + "“";
    try {
      profiles[i] = rs::LoadSetProfile(PathForNames(), keys[i], *names[i]);
      Show(labels[i], InfoOf(*profiles[i]));
    } catch (const velkori::AppError& error) {
      Show(labels[i], InfoOf(error.what(), who));
      // Only the first failure is kept as profileError_, while each label shows its own.
      if (profileError_.empty())
        profileError_ = error.what();
    }
  }
  // No sections when the root is empty or failed, or when a named tip failed.
  if (!profiles[0] || (!design.tipProfile.empty() && !profiles[1]))
    return;
  const velkori::airfoil::Airfoil& tip = profiles[1] ? *profiles[1] : *profiles[0];
  if (auto panelTips = LoadPanelTips(design, tip))
    sections_ = rs::PanelSectionsOf({*profiles[0], tip, std::move(*panelTips)});
}

std::optional<std::vector<velkori::airfoil::Airfoil>>
TRibSetDialog::LoadPanelTips(const rs::RibSetDesign& design,
                             const velkori::airfoil::Airfoil& innerTip) {
  std::vector<velkori::airfoil::Airfoil> tips;
  for (std::size_t i = 0; i < design.panels.size(); ++i) {
    const std::string& written = design.panels[i].tipProfile;
    const int row = static_cast<int>(i);
    Panels->ShowProfileInfo(row, QString());
    if (written.empty()) {
      // An empty panel tip repeats the tip before it: the inner tip for the first panel, the
      // previous panel's tip after that.
      tips.push_back(i == 0 ? innerTip : tips.back());
      continue;
    }
    // Panels are numbered from 2 in the file, so the first extra panel is [Feld2].
    const std::string section = "Feld" + std::to_string(i + 2);
    try {
      tips.push_back(rs::LoadSetProfile(PathForNames(), "Randprofil", written, section));
      Panels->ShowProfileInfo(row, InfoOf(tips.back()).text);
    } catch (const velkori::AppError& error) {
      const std::string who = PathForNames() + ": [" + section + "] Randprofil „" + written + "“";
      Panels->ShowProfileInfo(row, InfoOf(error.what(), who).text);
      // The first failing panel ends the loop, and its error replaces profileError_.
      profileError_ = error.what();
      return std::nullopt;
    }
  }
  return tips;
}

const rs::PanelSections& TRibSetDialog::Sections(const rs::RibSetDesign& design) {
  LoadProfiles(design);
  // Without sections, the kept error is raised as a RibSetError, so callers see the profile's own
  // message.
  if (!sections_)
    throw rs::RibSetError(profileError_);
  return *sections_;
}

void TRibSetDialog::OpenFile(const std::string& path) {
  std::vector<std::string> warnings;
  // ReadRibSetFile raises on a file that does not read, before anything in the dialog changes.
  const rs::RibSetDesign design = rs::ReadRibSetFile(path, &warnings);
  // On stderr too, as the export without a window tells them.
  for (const std::string& warning : warnings)
    std::cerr << "velkori: " << warning << '\n';
  warnings_ = std::move(warnings);
  // Absolute: names saved elsewhere later are found from it.
  filePath_ = std::filesystem::absolute(path).lexically_normal().string();
  sectionsKey_.clear(); // read the profiles again
  SetDesign(design);
  // The preview starts at the root rib for each file opened.
  ChosenRib->setValue(1);
  UpdatePreview();
  // Called after the fields are filled, so the opened file's text counts as unmodified.
  MarkSaved();
}

void TRibSetDialog::SaveFile(const std::string& path) {
  rs::RibSetDesign design = Design();
  // Profile names stay valid from the new file's folder.
  design.rootProfile = rs::RebaseBeside(design.rootProfile, PathForNames(), path);
  design.tipProfile = rs::RebaseBeside(design.tipProfile, PathForNames(), path);
  // A failing save raises before filePath_ or the fields change.
  rs::SaveRibSetFile(path, design);
  warnings_.clear(); // the names it warned of are not written
  filePath_ = path;
  sectionsKey_.clear(); // read the profiles again
  // The fields then show the rebased names that were written.
  SetDesign(design);
  UpdatePreview();
  MarkSaved();
}

// Only RibSetError is reworded; any other error passes through unchanged.
void TRibSetDialog::TellingRibsAsTheDialogDoes(const std::function<void()>& work) {
  try {
    work();
  } catch (const rs::RibSetError& error) {
    // Every failing rib on its line, without the set's file: the title
    // names it, and a set never saved has none.
    const std::string file = PathForNames() + ": ";
    std::istringstream told(error.what());
    std::string lines;
    for (std::string line; std::getline(told, line);) {
      // Example: with PathForNames "/w/x.vrs", "/w/x.vrs: Rippe 3: zu dünn" becomes "Rippe 3: zu
      // dünn", and lines that start otherwise stay as they are.
      if (line.rfind(file, 0) == 0)
        line.erase(0, file.size());
      lines += (lines.empty() ? "" : "\n") + line;
    }
    throw rs::RibSetError(lines);
  }
}

void TRibSetDialog::ExportFile(const std::string& path) {
  // Design and the path are taken on the window's thread before the job starts; the job itself
  // only builds the set and writes it.
  const rs::RibSetDesign design = Design();
  const std::string names = PathForNames();
  const std::string title = std::filesystem::path(names).filename();
  // Hundreds of ribs take seconds to nest and write: off the window's thread.
  velkori::vec::ExportSummary summary;
  velkori::RunOffWindow(
      this, QStringLiteral("Die Rippen werden exportiert …"), [&](std::stop_token stop) {
        // The job hands its stop token on to ExportRibSet.
        summary = velkori::vec::ExportRibSet(
            rs::BuildRibSet(design, names), path, title,
            {velkori::PrintToPdfFileWithoutDisplay, velkori::GermanPageTexts()}, stop);
      });
  // The summary's lines replace any earlier export notes, and the preview is updated after that.
  exportNotes_ = velkori::vec::SummaryLines(summary, design.laser);
  UpdatePreview();
}

void TRibSetDialog::SetPrintTarget(TRibSetPrint print) {
  print_ = std::move(print);
  // Drucken is enabled only while print_ holds a callback.
  PrintButton->setEnabled(static_cast<bool>(print_));
}

void TRibSetDialog::PrintClick() {
  if (!print_)
    return;
  const rs::RibSetDesign design = Design();
  const std::string names = PathForNames();
  // The ribs are built off the window's thread; the printer is driven from
  // it, with the print job's own progress and "Abbrechen".
  std::optional<rs::RibSet> set;
  velkori::RunOffWindow(this, QStringLiteral("Die Rippen werden berechnet …"),
                        [&](std::stop_token stop) {
                          set = rs::BuildRibSet(design, names);
                          if (stop.stop_requested())
                            throw velkori::AbortError();
                        });
  // The folder and file name of the names path, e.g. "/w" and "x.vrs".
  const std::filesystem::path path(names);
  print_(this, *set, path.parent_path(), path.filename());
}

QFileDialog* TRibSetDialog::MakeFileDialog(const QString& caption, const QStringList& filters,
                                           bool save) {
  auto* dialog = new QFileDialog(this, caption);
  // The caller's unique_ptr owns the dialog, so it must not be deleted on close.
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  // Qt's own dialog, as the main window's: German on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setNameFilters(filters);
  const std::string path = PathForNames();
  // The folder is everything before the last slash: "/w/x.vrs" gives "/w".
  dialog->setDirectory(Shown(path.substr(0, path.rfind('/'))));
  return dialog;
}

void TRibSetDialog::BrowseProfile(QLineEdit* edit) {
  std::unique_ptr<QFileDialog> dialog(MakeFileDialog(
      QStringLiteral("Profil wählen"),
      {QStringLiteral("Profile (*.dat *.DAT *.koo *.KOO)"), QStringLiteral("Alle Dateien (*)")},
      false));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return;
  const std::string chosen = Stored(dialog->selectedFiles().constFirst());
  // The chosen file is rebased with PathForNames as both its old place and its new place.
  velkori::ShowBytes(edit, rs::RebaseBeside(chosen, PathForNames(), PathForNames()));
  UpdatePreview();
}

void TRibSetDialog::OpenClick() {
  // Unsaved changes are saved or dropped, or the open is called off, before another set is opened.
  if (!MaySetAside())
    return;
  std::unique_ptr<QFileDialog> dialog(MakeFileDialog(
      QStringLiteral("Rippensatz öffnen"), {QStringLiteral("Rippensatz (*.vrs *.VRS)")}, false));
  if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
    OpenFile(Stored(dialog->selectedFiles().constFirst()));
}

bool TRibSetDialog::SaveClick() {
  // An unnamed set goes to Speichern unter, and the result tells whether anything was saved.
  if (filePath_.empty())
    return SaveAsClick();
  SaveFile(filePath_);
  return true;
}

bool TRibSetDialog::SaveAsClick() {
  std::unique_ptr<QFileDialog> dialog(MakeFileDialog(QStringLiteral("Rippensatz speichern"),
                                                     {QStringLiteral("Rippensatz (*.vrs)")}, true));
  dialog->setDefaultSuffix(QStringLiteral("vrs"));
  // The current file's name is proposed; a set never saved gets no proposed name.
  if (!filePath_.empty())
    dialog->selectFile(Shown(std::filesystem::path(filePath_).filename()));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return false;
  SaveFile(Stored(dialog->selectedFiles().constFirst()));
  return true;
}

std::string TRibSetDialog::CurrentText() const {
  try {
    return rs::RibSetText(Design());
  } catch (const velkori::AppError&) {
    // Stations that do not read: still a change against any saved text.
    return "\n" + Stations->text().toStdString();
  }
}

bool TRibSetDialog::IsModified() const {
  // A field changed and changed back gives the same text again, so the set then counts as
  // unmodified.
  return CurrentText() != savedText_;
}

void TRibSetDialog::MarkSaved() {
  savedText_ = CurrentText();
  ShowTitle();
}

void TRibSetDialog::ShowTitle() {
  const QString name = filePath_.empty() ? QStringLiteral("unbenannt")
                                         : Shown(std::filesystem::path(filePath_).filename());
  // A trailing asterisk marks unsaved changes, as in "Rippensatz – x.vrs*".
  setWindowTitle(QStringLiteral("Rippensatz – ") + name +
                 (IsModified() ? QStringLiteral("*") : QString()));
}

bool TRibSetDialog::MaySetAside() {
  if (!IsModified())
    return true;
  const auto answer = QMessageBox::question(
      this, windowTitle(), QStringLiteral("Änderungen am Rippensatz speichern?"),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  // No discards the changes and Yes saves them; Cancel or closing the box keeps the dialog.
  if (answer == QMessageBox::No)
    return true;
  if (answer != QMessageBox::Yes)
    return false;
  bool saved = false;
  // saved stays false unless SaveClick returns true, so a cancelled Speichern unter keeps the
  // dialog open.
  RunHandler([&] { saved = SaveClick(); });
  return saved;
}

void TRibSetDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Never past the screen it opens on, title bar included: the buttons at
  // the bottom stay within reach.
  if (const QScreen* shown = screen()) {
    // The frame is the title bar and borders: the frame's size less the client size.
    const QSize frame = frameGeometry().size() - size();
    const QSize room = shown->availableSize() - frame;
    // Example: a room of 1364×698 and a dialog of 900×760 give 900×698, because boundedTo takes
    // the smaller value on each side.
    if (width() > room.width() || height() > room.height())
      resize(size().boundedTo(room));
  }
}

// Escape and Schließen both come here, and the dialog stays open when MaySetAside answers false.
void TRibSetDialog::reject() {
  // The main window keeps the dialog: a set not saved is still there when it
  // opens again.
  if (MaySetAside())
    QDialog::reject();
}

void TRibSetDialog::ExportClick() {
  const QStringList filters{QStringLiteral("SVG-Zeichnung (*.svg)"),
                            QStringLiteral("DXF-Zeichnung (*.dxf)"),
                            QStringLiteral("PDF-Dokument (*.pdf)")};
  std::unique_ptr<QFileDialog> dialog(
      MakeFileDialog(QStringLiteral("Rippensatz exportieren"), filters, true));
  // The set's name with the type's extension, as printing proposes it.
  const QString stem = Shown(std::filesystem::path(PathForNames()).stem());
  const auto propose = [d = dialog.get(), stem](const QString& suffix) {
    d->setDefaultSuffix(suffix);
    d->selectFile(stem + QLatin1Char('.') + suffix);
  };
  // SVG is proposed first, matching the first filter.
  propose(QStringLiteral("svg"));
  connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(),
          [propose, filters](const QString& filter) {
            // Filters are matched by position: the second gives dxf, the third pdf, and anything
            // else svg.
            propose(filter == filters[1]   ? QStringLiteral("dxf")
                    : filter == filters[2] ? QStringLiteral("pdf")
                                           : QStringLiteral("svg"));
          });
  if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
    ExportFile(Stored(dialog->selectedFiles().constFirst()));
}
