#pragma once
// The save dialog of the PDF file target.
#include <optional>
#include <string>

class QWidget;

namespace velkori {

// Asks, in Qt's own German save dialog, where the PDF of the rib of
// ProfileName (a file in Folder) goes: proposed beside it as its base name
// with ".pdf", the way AskSaveName confirms a name. nullopt when the user cancels.
std::optional<std::string> AskPdfFileName(QWidget* Parent, const std::string& Folder,
                                          const std::string& ProfileName);

} // namespace velkori
