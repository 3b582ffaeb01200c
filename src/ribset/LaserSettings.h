#pragma once
// What a rib set asks of the laser cutter or router: the keys of [Laser]
// and [Erleichterung] in the rib-set file. Lengths in millimetres.
#include <string>

namespace velkori::ribset {

struct LighteningHoleSpec {
  int count = 0;  // Anzahl: holes per rib (0: none)
  double web = 4; // Steg: least material between a hole and any cut
};

struct LaserSpec {
  double kerf = 0;        // Schnittbreite (0: none)
  double sheetWidth = 0;  // Tafelbreite (0: no nesting, ribs laid out in order)
  double sheetHeight = 0; // Tafelhoehe
  double gap = 2;         // Abstand: between parts, and from the sheet's edges
  bool mayTurn = true;    // Drehen: ja | nein
  LighteningHoleSpec holes;

  bool Nests() const { return sheetWidth > 0 && sheetHeight > 0; }
};

} // namespace velkori::ribset
