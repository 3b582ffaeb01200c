#pragma once
// The steps every save dialog of the window takes between the proposed name
// and the file that is written.
#include <optional>
#include <string>

class QFileDialog;

namespace velkori {

// Runs Dialog (a save dialog its caller has set up) on Name with Extension, in
// Folder (both bytes), and returns the confirmed path with Extension put on
// it. A name kept as proposed keeps its own bytes, UTF-8 or not. Where the
// extension turns the confirmed name into the name of another existing file,
// asks before that is replaced. nullopt when the user cancels either.
std::optional<std::string> AskSaveName(QFileDialog& Dialog, const std::string& Folder,
                                       const std::string& Name, const std::string& Extension);

} // namespace velkori
