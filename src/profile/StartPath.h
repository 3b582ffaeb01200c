#pragma once
// The folder a window lists at start, from the path given on the command line.
#include <string>

struct TStartPath {
  std::string Folder = "."; // the folder to list
  std::string Entry;        // a profile file of it to select, by bare name; empty: the first
  // Started from the desktop menu without a path: the window lists the folder
  // chosen last instead, where there is one that can still be listed.
  bool ChosenFolder = false;
};

// A folder lists itself; a file lists its folder and, being a ".DAT" or ".KOO"
// file, selects itself. A path that is missing raises an InOutError that names
// it; one that cannot be read, or is a pipe or a device, raises its
// InOutError. Nothing here waits on a pipe.
TStartPath ResolveStartPath(const std::string& Path);

// Whether Folder is a folder that can be listed now.
bool IsListableFolder(const std::string& Folder);
