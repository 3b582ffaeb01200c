/*
 * Offers the rib set's full-size plan from a push button's menu: printing, a page preview and a
 * file export, plus an exclusive choice of the half the plan shows. Each action asks the source
 * callback for the dialog's current design and path, builds the rib set off the window's thread,
 * and hands it to the print or preview callback given by SetTarget, or to the vector plan export.
 * Print and preview stay disabled until SetTarget supplies callbacks, while export needs none.
 * Every menu click runs through RunHandler.
 */
#include "ui/PlanButton.h"

#include "core/Errors.h"
#include "platform/PdfWithoutDisplay.h"
#include "ui/ErrorBox.h"
#include "ui/OffWindowJob.h"
#include "ui/PageTexts.h"
#include "vector/PlanExport.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QMenu>

#include <filesystem>
#include <memory>
#include <optional>

using velkori::RunHandler;
namespace rs = velkori::ribset;

namespace {

// The last path component, used as the plan's title: "/w/fluegel.vrs" gives "fluegel.vrs".
std::string TitleOf(const std::string& path) {
  return std::filesystem::path(path).filename();
}

} // namespace

TPlanButton::TPlanButton(QWidget* parent, std::function<TPlanSource()> source)
    : QPushButton(QStringLiteral("Bauplan..."), parent), source_(std::move(source)) {
  setObjectName(QStringLiteral("PlanButton"));
  // The dialog's letters are all taken: reached by Tab, as "Drucken" is.
  setAutoDefault(false);
  setToolTip(QStringLiteral("Der Bauplan der Fläche in Originalgröße (1:1): drucken, als "
                            "Seitenansicht zeigen oder als PDF, SVG oder DXF exportieren"));
  auto* menu = new QMenu(this);
  PrintAction = menu->addAction(QStringLiteral("&Drucken"));
  PreviewAction = menu->addAction(QStringLiteral("&Seitenansicht..."));
  ExportAction = menu->addAction(QStringLiteral("&Exportieren..."));
  PrintAction->setEnabled(false);
  PreviewAction->setEnabled(false);
  menu->addSection(QStringLiteral("Hälfte"));
  // Actions in a QActionGroup are exclusive by default, so checking one half unchecks the others,
  // and Half reads whichever is checked.
  auto* halves = new QActionGroup(this);
  RightHalfAction = halves->addAction(QStringLiteral("&Rechte Hälfte"));
  LeftHalfAction = halves->addAction(QStringLiteral("&Linke Hälfte (gespiegelt)"));
  BothHalvesAction = halves->addAction(QStringLiteral("&Beide Hälften"));
  for (QAction* half : halves->actions()) {
    half->setCheckable(true);
    menu->addAction(half);
  }
  // One half is checked from the start; Half answers Right both for this and for any state where
  // neither Left nor Both is checked.
  RightHalfAction->setChecked(true);
  setMenu(menu);
  connect(PrintAction, &QAction::triggered, this, [this] { RunHandler([this] { PrintClick(); }); });
  connect(PreviewAction, &QAction::triggered, this,
          [this] { RunHandler([this] { PreviewClick(); }); });
  connect(ExportAction, &QAction::triggered, this,
          [this] { RunHandler([this] { ExportClick(); }); });
}

// Tests Left first, then Both; anything else gives Right.
rs::PlanHalf TPlanButton::Half() const {
  return LeftHalfAction->isChecked()     ? rs::PlanHalf::Left
         : BothHalvesAction->isChecked() ? rs::PlanHalf::Both
                                         : rs::PlanHalf::Right;
}

void TPlanButton::SetHalf(rs::PlanHalf half) {
  (half == rs::PlanHalf::Left   ? LeftHalfAction
   : half == rs::PlanHalf::Both ? BothHalvesAction
                                : RightHalfAction)
      ->setChecked(true);
}

void TPlanButton::OnHalfChanged(std::function<void()> changed) {
  // triggered, not toggled: only the builder's choice, not SetHalf.
  for (QAction* half : {RightHalfAction, LeftHalfAction, BothHalvesAction})
    connect(half, &QAction::triggered, this, [changed] { changed(); });
}

void TPlanButton::SetTarget(TPlanTarget target) {
  target_ = std::move(target);
  // An empty std::function disables its action, so a target with only a preview callback leaves
  // Drucken greyed out.
  PrintAction->setEnabled(static_cast<bool>(target_.print));
  PreviewAction->setEnabled(static_cast<bool>(target_.preview));
}

rs::RibSet TPlanButton::BuildSet(const TPlanSource& source) {
  // A wing of hundreds of ribs takes a while: off the window's thread.
  std::optional<rs::RibSet> set;
  velkori::RunOffWindow(this, QStringLiteral("Die Rippen werden berechnet …"),
                        [&](std::stop_token stop) {
                          // set is filled inside the job and read only after RunOffWindow has
                          // returned.
                          set = rs::BuildRibSet(source.design, source.path);
                          // A stop requested during the build throws AbortError, so the finished
                          // set is discarded instead of returned.
                          if (stop.stop_requested())
                            throw velkori::AbortError();
                        });
  return std::move(*set);
}

void TPlanButton::PrintClick() {
  // Without a print callback the action is disabled; this return covers a call that comes anyway.
  if (!target_.print)
    return;
  // The source is asked at click time, so the plan follows the dialog's fields as they are now,
  // not as they were when the button was made.
  const TPlanSource source = source_();
  const rs::RibSet set = BuildSet(source);
  const std::filesystem::path path(source.path);
  // The printer gets the set file's folder and name: "/w/fluegel.vrs" gives the folder "/w" and
  // the title "fluegel.vrs".
  target_.print(window(), set, path.parent_path(), TitleOf(source.path));
}

void TPlanButton::PreviewClick() {
  if (!target_.preview)
    return;
  const TPlanSource source = source_();
  target_.preview(window(), BuildSet(source), TitleOf(source.path));
}

void TPlanButton::ExportFile(const std::string& path) {
  const TPlanSource source = source_();
  const rs::RibSet set = BuildSet(source);
  // ExportPlan receives, besides set, path and title, a PDF printer that works without a display
  // and the German page texts.
  velkori::vec::ExportPlan(set, path, TitleOf(source.path),
                           {velkori::PrintToPdfFileWithoutDisplay, velkori::GermanPageTexts()});
}

void TPlanButton::ExportClick() {
  const QStringList filters{QStringLiteral("PDF-Dokument (*.pdf)"),
                            QStringLiteral("SVG-Zeichnung (*.svg)"),
                            QStringLiteral("DXF-Zeichnung (*.dxf)")};
  // Holds the source's path, not a rib set; only its folder and stem are used below.
  const std::filesystem::path set(source_().path);
  // Qt's own dialog, as the rest of the window's: German on every desktop.
  auto dialog = std::make_unique<QFileDialog>(window(), QStringLiteral("Bauplan exportieren"));
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(filters);
  dialog->setDirectory(QFile::decodeName(set.parent_path().c_str()));
  // The set's name with the type's extension, "-bauplan" to keep it apart
  // from the ribs' own export.
  const QString stem = QFile::decodeName(set.stem().c_str()) + QStringLiteral("-bauplan");
  // Sets both the default suffix, added when the typed name has none, and the proposed name: stem
  // "fluegel-bauplan" and "svg" give "fluegel-bauplan.svg".
  const auto propose = [d = dialog.get(), stem](const QString& suffix) {
    d->setDefaultSuffix(suffix);
    d->selectFile(stem + QLatin1Char('.') + suffix);
  };
  propose(QStringLiteral("pdf"));
  // Choosing another filter proposes the name again with that filter's extension; filters are
  // matched by position, and any other text falls back to pdf.
  connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(),
          [propose, filters](const QString& filter) {
            propose(filter == filters[1]   ? QStringLiteral("svg")
                    : filter == filters[2] ? QStringLiteral("dxf")
                                           : QStringLiteral("pdf"));
          });
  // Only the first selected file is exported; encodeName turns the dialog's text back into the
  // file system's bytes.
  if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
    ExportFile(QFile::encodeName(dialog->selectedFiles().constFirst()).toStdString());
}
