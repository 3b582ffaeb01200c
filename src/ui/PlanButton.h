#pragma once
// "Bauplan..." in the rib-set dialog: the wing's full-size plan printed on
// the main window's printer, shown in its page preview, or written as a PDF,
// SVG or DXF file.
#include "ribset/RibSet.h"

#include <QPushButton>

#include <functional>
#include <string>

class QAction;

// What the plan is drawn from: the dialog's set now, and the file that names
// it (relative profile names point from there; the title is its name).
struct TPlanSource {
  velkori::ribset::RibSetDesign design;
  std::string path;
};

// The main window's printer: print asks for a PDF file's name where that is
// the printer; preview shows the pages as they would print.
struct TPlanTarget {
  std::function<void(QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Folder,
                     const std::string& Title)>
      print;
  std::function<void(QWidget* Parent, const velkori::ribset::RibSet& Set, const std::string& Title)>
      preview;
};

class TPlanButton : public QPushButton {
public:
  TPlanButton(QWidget* parent, std::function<TPlanSource()> source);

  QAction* PrintAction;
  QAction* PreviewAction;
  QAction* ExportAction;
  // Which half the plan shows ([Bauplan] Haelfte), one of them checked.
  QAction* RightHalfAction;
  QAction* LeftHalfAction;
  QAction* BothHalvesAction;

  velkori::ribset::PlanHalf Half() const;
  void SetHalf(velkori::ribset::PlanHalf half);
  // Called when the builder picks another half (not on SetHalf).
  void OnHalfChanged(std::function<void()> changed);

  // Printing and the preview are offered once a target is given.
  void SetTarget(TPlanTarget target);
  // PDF, SVG or DXF by the name's extension; raises the German error.
  void ExportFile(const std::string& path);

private:
  velkori::ribset::RibSet BuildSet(const TPlanSource& source);
  void PrintClick();
  void PreviewClick();
  void ExportClick();

  std::function<TPlanSource()> source_;
  TPlanTarget target_;
};
