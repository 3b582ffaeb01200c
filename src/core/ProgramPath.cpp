/*
 * Finds the running program's file path and reads or swaps file-name extensions, where an
 * extension runs from the last dot after the last slash.
 */
#include "core/ProgramPath.h"

#include <filesystem>

namespace velkori {

std::string ProgramFilePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  // A failed link read yields an empty string rather than an error.
  return error ? std::string() : path.string();
}

namespace {
std::size_t ExtensionStart(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.rfind('/');
  // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
  // 3, so there is no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return std::string::npos;
  }
  return dot;
}
} // namespace

std::string ChangeFileExt(const std::string& fileName, const std::string& extension) {
  const std::size_t dot = ExtensionStart(fileName);
  // "a.b/c" with ".txt" gives "a.b/c.txt"; "c.old" gives "c.txt".
  return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + extension;
}

std::string ExtractFileExt(const std::string& fileName) {
  const std::size_t dot = ExtensionStart(fileName);
  return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

} // namespace velkori
