#pragma once
// The save dialog of the PDF file target.
#include <optional>
#include <string>

class QWidget;

namespace velkori {

// Asks, in Qt's own German save dialog, where the PDF of ProfileFile's rib
// goes: proposed beside it as its base name with ".pdf"; ".pdf" is put on a
// name without it, asking again before that replaces another file. nullopt
// when the user cancels.
std::optional<std::string> AskPdfFileName(QWidget* Parent, const std::string& ProfileFile);

} // namespace velkori
