#pragma once
// The building plan of a rib set's wing, each panel laid flat as it is
// built: its edges and edge stock, every rib as a strip of the ribs'
// thickness centred on its station and numbered, the spars as strips of
// their width, the shear webs on their faces, the planked stretches
// hatched, the hinge lines, the building tabs' places, the dihedral breaks
// marked, the stations dimensioned from the root and the set's title.
#include "plan/Plan.h"
#include "ribset/RibSet.h"

#include <string>

namespace velkori::plan {

// The half the set's [Bauplan] Haelfte names: the right one (root at x = 0,
// tip toward +x), the left one (its mirror image), or both, meeting at the
// root. title names the set in the plan's title line.
Plan BuildPlan(const ribset::RibSet& set, const std::string& title);

// One half as the right half lies; mirrored below for the left.
Plan BuildRightHalf(const ribset::RibSet& set);

// The plan turned over about the root's line x = 0; labels stay readable.
Plan Mirrored(const Plan& plan);

} // namespace velkori::plan
