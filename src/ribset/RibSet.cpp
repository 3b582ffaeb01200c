/*
 * Turns a rib-set design into built ribs. LoadRibSet reads the file and hands it to BuildRibSet,
 * which checks the design, loads the profiles it names, pairs them into common-point sections
 * panel by panel and builds the ribs. It then cuts lightening holes, adds building tabs and makes
 * web parts, in that order, and gathers notes along the way. BuildOneRib repeats these steps for a
 * single rib. Any failure to load a profile reaches the caller as a RibSetError.
 */
#include "ribset/RibSet.h"

#include "airfoil/Load.h"
#include "ribset/LighteningHoles.h"
#include "ribset/RibSetError.h"
#include "ribset/Tabs.h"

namespace velkori::ribset {
namespace {

Surfaces SurfacesOf(const airfoil::Airfoil& profile) {
  return SplitAtLeadingEdge(profile.outline, profile.fileName);
}

} // namespace

airfoil::Airfoil LoadSetProfile(const std::string& ribSetPath, const std::string& key,
                                const std::string& written, const std::string& section) {
  // Every message names the profile, e.g. path "s.vrs", section "Feld2", key "Randprofil", written
  // "tip.dat" gives "s.vrs: [Feld2] Randprofil „tip.dat“".
  const std::string who = ribSetPath + ": [" + section + "] " + key + " „" + written + "“";
  try {
    return airfoil::LoadAirfoil(ResolveBeside(ribSetPath, written), who);
  } catch (const AppError& error) {
    throw RibSetError(error.what());
  }
}

SetProfiles LoadSetProfiles(const RibSetDesign& design, const std::string& ribSetPath) {
  // Without a Randprofil the tip is a copy of the root.
  airfoil::Airfoil root = LoadSetProfile(ribSetPath, "Wurzelprofil", design.rootProfile);
  SetProfiles profiles{root,
                       design.tipProfile.empty()
                           ? root
                           : LoadSetProfile(ribSetPath, "Randprofil", design.tipProfile),
                       {}};
  // Each further panel starts from the tip before it (the set's tip for i = 0) and repeats that
  // profile when it names none; messages number it from 2, so i = 0 is [Feld2].
  for (std::size_t i = 0; i < design.panels.size(); ++i) {
    const std::string& written = design.panels[i].tipProfile;
    const airfoil::Airfoil& inner = i == 0 ? profiles.tip : profiles.panelTips.back();
    profiles.panelTips.push_back(written.empty() ? inner
                                                 : LoadSetProfile(ribSetPath, "Randprofil", written,
                                                                  "Feld" + std::to_string(i + 2)));
  }
  return profiles;
}

PanelSections PanelSectionsOf(const SetProfiles& profiles) {
  // This gives 1 + panelTips.size() pairs, root to tip; inner points into profiles, which outlives
  // the loop.
  PanelSections sections{SectionsOf(profiles)};
  const airfoil::Airfoil* inner = &profiles.tip;
  for (const airfoil::Airfoil& tip : profiles.panelTips) {
    sections.push_back(CommonSections(SurfacesOf(*inner), SurfacesOf(tip)));
    inner = &tip;
  }
  return sections;
}

std::pair<Section, Section> SectionsOf(const SetProfiles& profiles) {
  return CommonSections(SurfacesOf(profiles.root), SurfacesOf(profiles.tip));
}

std::pair<Section, Section> LoadSections(const RibSetDesign& design,
                                         const std::string& ribSetPath) {
  return SectionsOf(LoadSetProfiles(design, ribSetPath));
}

// Copies are skipped (a tip the set does not name, a panel tip that repeats the one inside it), so
// their warnings are not repeated.
std::vector<std::string> ProfileWarnings(const RibSetDesign& design, const SetProfiles& profiles) {
  std::vector<std::string> lines;
  const auto add = [&lines](const airfoil::Airfoil& profile) {
    for (const std::string& warning : profile.warnings)
      lines.push_back(profile.fileName + ": " + warning);
  };
  add(profiles.root);
  if (!design.tipProfile.empty())
    add(profiles.tip);
  for (std::size_t i = 0; i < design.panels.size(); ++i)
    if (!design.panels[i].tipProfile.empty())
      add(profiles.panelTips[i]);
  return lines;
}

RibSet BuildRibSet(const RibSetDesign& design, const std::string& ribSetPath) {
  // Checked first, so no out-of-range value reaches loading or building.
  CheckRibSet(design, ribSetPath);
  const SetProfiles profiles = LoadSetProfiles(design, ribSetPath);
  RibSet set{design,
             BuildRibs(design, PanelSectionsOf(profiles), ribSetPath),
             {},
             ribSetPath,
             ProfileWarnings(design, profiles)};
  const HoleSettings& holes = design.laser.holes;
  for (Rib& rib : set.ribs) {
    const HolesCut cut = CutLighteningHoles(rib, design, holes);
    if (cut.made < holes.count)
      set.notes.push_back(FewerHolesNote(rib, cut, holes, design.spars.size()));
  }
  // After the holes: a tab keeps off them, and the board lies under every rib.
  if (design.board)
    AddTabs(set.ribs, *design.board, design.spars, set.notes, ribSetPath);
  // Made last, from the ribs with their holes and tabs.
  set.webs = WebParts(design, set.ribs, ribSetPath);
  return set;
}

Rib BuildOneRib(const RibSetDesign& design, const Section& root, const Section& tip, int number,
                double station, const std::string& ribSetPath, std::vector<std::string>& notes) {
  Rib rib = BuildRib(design, root, tip, number, station, ribSetPath);
  const HoleSettings& holes = design.laser.holes;
  const HolesCut cut = CutLighteningHoles(rib, design, holes);
  if (cut.made < holes.count)
    notes.push_back(FewerHolesNote(rib, cut, holes, design.spars.size()));
  // The board lies under every rib of the set: their outlines place it,
  // holes or not.
  if (design.board)
    AddTabs(rib, *design.board, BoardLevel(BuildRibs(design, root, tip, ribSetPath), *design.board),
            design.spars, notes, ribSetPath);
  return rib;
}

RibSet LoadRibSet(const std::string& ribSetPath) {
  return BuildRibSet(ReadRibSetFile(ribSetPath), ribSetPath);
}

} // namespace velkori::ribset
