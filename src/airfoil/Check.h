#pragma once
// velkori --check FILE...: what the rib sets would make of each profile file.
#include <ostream>
#include <string>
#include <vector>

namespace velkori::airfoil {

// For every file a line "FILE: SUMMARY" and under it each warning
// ("  Warnung: ..."), or "FILE: abgelehnt" and the reason ("  Grund: ...").
// Returns 1 when any file was refused, else 0.
int RunCheck(const std::vector<std::string>& files, std::ostream& out);

} // namespace velkori::airfoil
