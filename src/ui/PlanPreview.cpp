#include "ui/PlanPreview.h"

#include "ui/PageTexts.h"
#include "vector/PlanExport.h"

namespace velkori {

void ShowPlanPreview(QWidget* Parent, const ribset::RibSet& Set, const std::string& Title,
                     const TPreviewTarget& Target) {
  // The drawing is made once; each repaint of the preview prints it again.
  const vec::Drawing plan = vec::PlanDrawingOf(Set, Title);
  ShowPagePreview(Parent, Target, QStringLiteral("Bauplan - ") + QString::fromStdString(Title),
                  [&](TPrinter& Pages) {
                    TPrintJobOptions options;
                    options.Texts = GermanPageTexts();
                    vec::PrintPlan(Pages, plan, Title, options);
                  });
}

} // namespace velkori
