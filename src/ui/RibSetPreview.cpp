// The rib-set dialog's preview: the panel, the chosen rib and every rib that
// cannot be built, rebuilt from the controls.
#include "core/Errors.h"
#include "ribset/LighteningHoles.h"
#include "ribset/RibSet.h"
#include "ribset/RibSetError.h"
#include "ribset/Tabs.h"
#include "ribset/TopView.h"
#include "ui/BoardGroup.h"
#include "ui/ControlSurfaceGroup.h"
#include "ui/LaserGroup.h"
#include "ui/PanelGroup.h"
#include "ui/PlanformGroup.h"
#include "ui/PlankingGroup.h"
#include "ui/RibNotes.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"
#include "ui/RibSetViews.h"
#include "ui/WebGroup.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <set>

namespace rs = velkori::ribset;

namespace {

// The message is about key itself, not a longer key it begins ("Rippen" is
// not "Rippenxyz").
bool StartsWithKey(const std::string& text, const std::string& key) {
  return text.rfind(key, 0) == 0 &&
         (text.size() == key.size() || text[key.size()] == ' ' || text[key.size()] == ':');
}

} // namespace

void TRibSetDialog::UpdatePreview() {
  if (filling_)
    return;
  ShowTitle();
  try {
    const rs::RibSetDesign design = Design();
    LoadProfiles(design);
    rs::CheckRibSet(design, PathForNames());
    // Every rib of the wing, through all its panels.
    const std::vector<double> stations = rs::WingStations(design);
    ChosenRib->setMaximum(static_cast<int>(stations.size()));
    const int chosen = ChosenRib->value();
    Panel->Show(rs::TopViewOf(design), chosen);
    const rs::RibsAndFaults& built = Built(design);
    std::set<int> failing;
    std::vector<std::string> errors;
    for (const rs::RibFault& fault : built.faults) {
      failing.insert(fault.number);
      errors.push_back(fault.message);
    }
    if (built.faults.empty())
      CheckWebParts(design, errors);
    Panel->Show(Panel->Shown(), chosen, failing);
    ShowChosenRib(chosen);
    ShowStatus(errors);
  } catch (const velkori::AppError& error) {
    RibPicture->Show(std::nullopt);
    ShowStatus({error.what()});
  }
}

const rs::RibsAndFaults& TRibSetDialog::Built(const rs::RibSetDesign& design) {
  // The chosen rib changes often, the design less: all ribs only for a new one.
  const std::string key = PathForNames() + '\n' + rs::RibSetText(design);
  if (key != builtKey_) {
    built_ = rs::BuildRibsAndFaults(design, Sections(design), PathForNames());
    builtKey_ = key;
    holeNotes_.clear();
    exportNotes_.clear(); // they told of another design
    std::optional<velkori::geo::Box> all;
    for (const rs::Rib& rib : built_.ribs) {
      // Each rib with its leading edge at the same place, as drawn.
      const velkori::geo::Box box = TRibView::BoxOf(rib);
      const velkori::geo::Box moved{0, box.minY, box.Width(), box.maxY, false};
      if (all)
        all->Add(moved);
      else
        all = moved;
    }
    RibPicture->SetSetBox(all);
    for (rs::Rib& rib : built_.ribs) {
      const rs::HolesCut cut = rs::CutLighteningHoles(rib, design, design.laser.holes);
      if (cut.made < design.laser.holes.count)
        holeNotes_.push_back(rs::FewerHolesNote(rib, cut, design.laser.holes, design.spars.size()));
    }
    // After the holes, as the export: a tab keeps off them, and the board
    // lies under every rib that can be built.
    if (design.board)
      rs::AddTabs(built_.ribs, *design.board, design.spars, holeNotes_, PathForNames());
  }
  return built_;
}

void TRibSetDialog::CheckWebParts(const rs::RibSetDesign& design,
                                  std::vector<std::string>& errors) const {
  // As the export makes them: the clear height between the spars at each
  // rib, and each bay longer than the ribs' thickness.
  try {
    static_cast<void>(rs::WebParts(design, built_.ribs, PathForNames()));
  } catch (const rs::RibSetError& error) {
    errors.push_back(error.what());
  }
}

void TRibSetDialog::ShowChosenRib(int chosen) {
  const auto isChosen = [chosen](const auto& r) { return r.number == chosen; };
  const auto fault = std::find_if(built_.faults.begin(), built_.faults.end(), isChosen);
  if (fault != built_.faults.end()) {
    rs::RibFault shown = *fault;
    shown.message = ForTheField(fault->message);
    RibPicture->ShowFault(shown);
    return;
  }
  RibPicture->Show(*std::find_if(built_.ribs.begin(), built_.ribs.end(), isChosen));
}

std::string TRibSetDialog::ForTheField(const std::string& error) {
  // The title names the set's file; a set never saved has none to name.
  std::string text = error;
  const std::string file = PathForNames() + ": ";
  if (text.rfind(file, 0) == 0)
    text.erase(0, file.size());
  struct Field {
    const char* key;
    QWidget* widget;
    const char* label;
  };
  const Field fields[] = {
      {"Wurzelprofil", RootProfile, "Wurzelprofil"},
      {"Randprofil", TipProfile, "Randprofil"},
      {"Wurzeltiefe", RootChord, "Wurzeltiefe"},
      {"Randtiefe", TipChord, "Randtiefe"},
      {"Spannweite", Span, "Spannweite"},
      {"Rippen", RibCount, "Rippen"},
      {"Stationen", Stations, "Stationen"},
      {"Pfeilung", Sweep, "Pfeilung"},
      {"Schraenkung", Washout, "Schränkung"},
      {"Drehpunkt", Pivot, "Drehpunkt"},
      {"BeplankungOben", PlankTop, "Beplankung oben"},
      {"BeplankungUnten", PlankBottom, "Beplankung unten"},
  };
  for (const TFieldNames& group :
       {Planking->Fields(), Board->Fields(), ControlSurfaces->Fields(), Planform->Fields(),
        Panels->Fields(), Webs->Fields(), SparFields()})
    for (const TFieldName& field : group)
      if (StartsWithKey(text, field.where)) {
        text.replace(0, field.where.size(), field.label);
        MarkField(field.widget);
        return text;
      }
  const std::string section = "[Rippensatz] ";
  const std::size_t at = text.find(section);
  for (const Field& field : fields) {
    const std::string key = section + field.key;
    if (at == std::string::npos || text.compare(at, key.size(), key) != 0)
      continue;
    const char after = at + key.size() < text.size() ? text[at + key.size()] : ' ';
    if (after != ' ' && after != ':')
      continue;    // "Rippen" is not "Rippenxyz"
    if (at == 0) { // a message about the set's own key, not a profile's file
      text.replace(0, key.size(), field.label);
      MarkField(field.widget);
    }
    break;
  }
  return text;
}

void TRibSetDialog::MarkField(QWidget* field) {
  markedField_ = field;
  // Colours only: a border of its own would change its size and move the
  // fields round it.
  field->setStyleSheet(QStringLiteral("color: #b00000; background-color: #fff0f0"));
}

void TRibSetDialog::ShowStatus(const std::vector<std::string>& errors) {
  if (markedField_ != nullptr)
    markedField_->setStyleSheet(QString());
  markedField_ = nullptr;
  std::vector<TMessage> lines;
  for (const std::string& error : errors)
    lines.push_back({TMessage::Error, ForTheField(error)});
  for (const std::string& warning : warnings_)
    lines.push_back({TMessage::Note, warning});
  // The export's figures first, then what it and the preview note of ribs.
  std::vector<std::string> notes = exportNotes_;
  notes.insert(notes.end(), holeNotes_.begin(), holeNotes_.end());
  for (const std::string& note : velkori::SummarisedNotes(notes))
    lines.push_back({TMessage::Note, note});
  Status->Show(lines);
}
