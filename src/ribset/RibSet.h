#pragma once
// A rib-set file read, its profiles loaded and its ribs built.
#include "ribset/Rib.h"
#include "ribset/RibSetFile.h"

#include <string>
#include <vector>

namespace velkori::ribset {

struct RibSet {
  RibSetDesign design;
  std::vector<Rib> ribs;
};

// The profiles named in design, read with the program's one reader and
// brought to common points. Profile paths are taken relative to the folder
// of ribSetPath; errors name ribSetPath, the key and the profile file.
std::pair<Section, Section> LoadSections(const RibSetDesign& design, const std::string& ribSetPath);

// Everything from design (already checked); nothing is written.
RibSet BuildRibSet(const RibSetDesign& design, const std::string& ribSetPath);

// Reads the file and builds its ribs.
RibSet LoadRibSet(const std::string& ribSetPath);

} // namespace velkori::ribset
