#pragma once
// The folder a window lists at start, from the path given on the command line.
#include <string>

struct TStartPath {
  std::string Folder = "."; // the folder to list
  std::string Entry;        // a profile file of it to select, by bare name; empty: the first
};

// A folder lists itself; a file lists its folder and, being a ".DAT" or ".KOO"
// file, selects itself. A path that is missing or cannot be read raises its
// InOutError.
TStartPath ResolveStartPath(const std::string& Path);
