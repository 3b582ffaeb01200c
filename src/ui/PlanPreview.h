#pragma once
// The building plan's page preview: Qt's print preview over the pages the
// plan would print now on the chosen printer, drawn by the plan's print.
#include "ribset/RibSet.h"
#include "ui/PrintPreview.h"

#include <string>

class QWidget;

namespace velkori {

// Modal; an error of the job is shown in the error box. Raises
// PrinterError::NotAvailable for a queue that has gone, before anything opens.
void ShowPlanPreview(QWidget* Parent, const ribset::RibSet& Set, const std::string& Title,
                     const TPreviewTarget& Target);

} // namespace velkori
