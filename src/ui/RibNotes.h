#pragma once
// The notes of a rib set as the dialog lists them: one line for ribs that
// are told the same, "Rippen 4–15: keine Erleichterungslöcher", so that thirty
// thin ribs do not bury the one line that matters.
#include <string>
#include <vector>

namespace velkori {

// Lines "Rippe N: WHAT" with the same WHAT joined into one, where the first
// of them stood, with the ribs as runs ("Rippen 2, 4–6: WHAT"); other lines
// as they are. A line given twice is shown once.
std::vector<std::string> SummarisedNotes(const std::vector<std::string>& lines);

} // namespace velkori
