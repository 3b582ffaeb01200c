#pragma once
// The profiles of a folder: every ".DAT" and ".KOO" entry, ordered by file name.
#include <string>
#include <vector>

struct TCatalogue {
  std::vector<std::string> Files; // bare file names, as the folder holds them (bytes)
  std::vector<std::string> Names; // the profile names to list (bytes), same order
};

// Scans Folder into Catalogue (expected empty). A matching entry that cannot be
// opened raises its InOutError; the entries before it stay in Catalogue.
void ScanCatalogue(const std::string& Folder, TCatalogue& Catalogue);

// The path of a catalogue file (a bare name) in its folder.
std::string FileInFolder(const std::string& Folder, const std::string& Name);
