#pragma once
// The save dialog of the PDF file target.
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace velkori {

// Asks, in Qt's own German save dialog, where the PDF of the rib of
// ProfileName goes (proposed in Folder as its base name with ".pdf"), and
// writes it there with Write; a failed write is shown and the dialog comes
// back. The path written, or nullopt when the user cancels.
std::optional<std::string> SavePdfFile(QWidget* Parent, const std::string& Folder,
                                       const std::string& ProfileName,
                                       const std::function<void(const std::string&)>& Write);

} // namespace velkori
