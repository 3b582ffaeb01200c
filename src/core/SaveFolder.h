#pragma once
// The folder a save dialog proposes: one the user can write to, so that
// "Speichern" on the proposal does not fail.
#include <string>

namespace velkori {

// Whether this user may create files in Folder (an existing folder, not
// read-only to them, on a writable file system).
bool IsWritableFolder(const std::string& Folder);

// Listed when it is writable, else LastSaved (the folder of the last
// successful save, empty when none) when it still is, else Home.
std::string ProposedSaveFolder(const std::string& Listed, const std::string& LastSaved,
                               const std::string& Home);

// The folder part of a file path, as the next save proposes it.
std::string FolderOf(const std::string& Path);

} // namespace velkori
