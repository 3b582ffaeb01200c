#pragma once
#include <string>

namespace velkori {

// The real path of the running program file, read from the process itself.
std::string ProgramFilePath();

// Replaces the extension of a file name (from the last "." within its last
// path component) or appends one when it has none.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);

// The extension of a file name, from its last "." within the last component; "" if none.
std::string ExtractFileExt(const std::string& fileName);

} // namespace velkori
