#pragma once
// The building board ([Helling]): the ribs stand on tabs on one flat board,
// so that washout and taper come out right with nothing to shim. The keys
// of the rib-set file; the tabs themselves are Tabs.h's.
#include <optional>
#include <string>
#include <vector>

namespace velkori::ribset {

class Reader;

struct BuildingBoard {
  bool top = false;                      // Seite: oben | unten, the side facing the board
  double clearance = 3;                  // Abstand: board to the nearest point of any outline
  std::vector<double> positions{10, 90}; // Positionen: tab centres, % of the local chord
  double width = 6;                      // Breite of a tab
  double neck = 0;                       // Hals: width where a tab meets the rib; 0: no neck
};

// Over this length (mm) a tab with a neck is narrowed where it meets the
// rib, so that it snaps off flush.
constexpr double kNeckLength = 1.5;

// [Helling], or nothing when the file has no such section (no tabs).
// Raises RibSetError naming the key for a value it cannot read.
std::optional<BuildingBoard> ReadBuildingBoard(const Reader& in);

// Range checks; raise RibSetError naming fileName and the key.
void CheckBuildingBoard(const BuildingBoard& board, const std::string& fileName);

// The section's lines, every key written.
std::vector<std::string> BuildingBoardLines(const BuildingBoard& board);

} // namespace velkori::ribset
