#include "ribset/RibSet.h"

#include "profile/Profil.h"
#include "ribset/RibSetError.h"

#include <memory>

namespace velkori::ribset {
namespace {

Surfaces LoadSurfaces(const std::string& ribSetPath, const std::string& key,
                      const std::string& written) {
  const std::string path = ResolveBeside(ribSetPath, written);
  const std::string who = ribSetPath + ": [Rippensatz] " + key + " „" + written + "“";
  // TProfil holds 2.4 kB of points; keep it off the stack.
  const auto profil = std::make_unique<TProfil>();
  try {
    LoadProfilOrRaise(path, *profil);
  } catch (const AppError& error) {
    throw RibSetError(who + ": " + error.what());
  }
  return SplitAtLeadingEdge(*profil, who);
}

} // namespace

std::pair<Section, Section> LoadSections(const RibSetDesign& design,
                                         const std::string& ribSetPath) {
  const Surfaces root = LoadSurfaces(ribSetPath, "Wurzelprofil", design.rootProfile);
  const Surfaces tip =
      design.tipProfile.empty() ? root : LoadSurfaces(ribSetPath, "Randprofil", design.tipProfile);
  return CommonSections(root, tip);
}

RibSet BuildRibSet(const RibSetDesign& design, const std::string& ribSetPath) {
  CheckRibSet(design, ribSetPath);
  const auto [root, tip] = LoadSections(design, ribSetPath);
  return {design, BuildRibs(design, root, tip, ribSetPath)};
}

RibSet LoadRibSet(const std::string& ribSetPath) {
  return BuildRibSet(ReadRibSetFile(ribSetPath), ribSetPath);
}

} // namespace velkori::ribset
