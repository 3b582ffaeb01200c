#pragma once
// What a rib set asks of the laser cutter or router: the keys of [Laser]
// and [Erleichterung] in the rib-set file. Lengths in millimetres.
#include <string>
#include <vector>

namespace velkori::ribset {

struct HoleSettings {
  int count = 0;  // Anzahl: holes per rib (0: none)
  double web = 4; // Steg: least material between a hole and any cut
};

struct LaserSettings {
  double kerf = 0;        // Schnittbreite (0: none)
  double sheetWidth = 0;  // Tafelbreite (0: no nesting, ribs laid out in order)
  double sheetHeight = 0; // Tafelhoehe
  double gap = 2;         // Abstand: between parts, and from the sheet's edges
  bool mayTurn = true;    // Drehen: ja | nein
  HoleSettings holes;

  bool Nests() const { return sheetWidth > 0 && sheetHeight > 0; }
};

constexpr double kMaxKerf = 2;  // mm: wider than any beam or router bit for ribs
constexpr double kLeastWeb = 1; // mm: thinner webs break
constexpr int kMaxHolesPerRib = 50;

class Reader;

// [Laser] and [Erleichterung], defaults for missing keys; raises
// RibSetError naming the key for one that is not a number or not "ja" or
// "nein".
LaserSettings ReadLaserSettings(const Reader& in);

// Range checks; raise RibSetError naming fileName and the key.
void CheckLaserSettings(const LaserSettings& laser, const std::string& fileName);

// The two sections' lines, every key written.
std::vector<std::string> LaserLines(const LaserSettings& laser);

} // namespace velkori::ribset
