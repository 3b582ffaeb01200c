#pragma once
// A rib-set file read, its profiles loaded and its ribs built.
#include "airfoil/Airfoil.h"
#include "ribset/Rib.h"
#include "ribset/RibSetFile.h"

#include <string>
#include <vector>

namespace velkori::ribset {

struct RibSet {
  RibSetDesign design;
  std::vector<Rib> ribs; // with their lightening holes
  // One line for each rib that got fewer lightening holes than asked, and
  // for each building tab moved off a notch, a hole or the split.
  std::vector<std::string> notes;
  std::string fileName; // as messages name the set
  // What the airfoil reader warned of, each naming the set, key and file.
  std::vector<std::string> profileWarnings;
};

// One profile of a set: the file key names ("Wurzelprofil" or "Randprofil";
// written as the set has it, relative to the folder of ribSetPath) read by
// the airfoil reader, or a NACA section generated when no file lies there.
// Its messages and warnings start with ribSetPath, the key and the name.
airfoil::Airfoil LoadSetProfile(const std::string& ribSetPath, const std::string& key,
                                const std::string& written);

struct SetProfiles {
  airfoil::Airfoil root;
  airfoil::Airfoil tip; // the root again when the set names no tip
};
SetProfiles LoadSetProfiles(const RibSetDesign& design, const std::string& ribSetPath);

// Both profiles brought to common points.
std::pair<Section, Section> SectionsOf(const SetProfiles& profiles);

// The profiles named in design brought to common points (LoadSetProfiles,
// then SectionsOf).
std::pair<Section, Section> LoadSections(const RibSetDesign& design, const std::string& ribSetPath);

// Each warning as "WHO: WARNING", the tip's left out when it is the root.
std::vector<std::string> ProfileWarnings(const RibSetDesign& design, const SetProfiles& profiles);

// Everything from design (already checked); nothing is written.
RibSet BuildRibSet(const RibSetDesign& design, const std::string& ribSetPath);

// Rib number at station as BuildRibSet makes it (checked design, sections
// from LoadSections): its lightening holes and, with [Helling], its tabs on
// the whole set's board. notes gets that rib's lines of set.notes.
Rib BuildOneRib(const RibSetDesign& design, const Section& root, const Section& tip, int number,
                double station, const std::string& ribSetPath, std::vector<std::string>& notes);

// Reads the file and builds its ribs.
RibSet LoadRibSet(const std::string& ribSetPath);

} // namespace velkori::ribset
