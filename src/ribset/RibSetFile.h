#pragma once
// The rib-set file (.vrs): an INI text of 8-bit bytes read by core's
// document reader, sections and keys without regard to case or umlaut
// spelling, numbers with "." or "," read and "." written,
// lines ended with CR LF when written. Lengths in millimetres.
#include "ribset/BuildingBoard.h"
#include "ribset/ControlSurfaces.h"
#include "ribset/LaserSettings.h"
#include "ribset/Planform.h"
#include "ribset/Planking.h"

#include <string>
#include <vector>

namespace velkori::ribset {

struct Spar {
  bool top = true;    // Seite: oben | unten
  double width = 5;   // Breite, along the chord
  double depth = 5;   // Tiefe
  double atRoot = 50; // AbstandWurzel: leading edge to the notch's front wall
  double atTip = 50;  // AbstandRand
  int number = 0;     // N of the file's [HolmN], so that messages name it; 0: by its place
};

// The number messages give the spar at index in the set.
int SparNumber(const Spar& spar, std::size_t index);

// Which half of the wing the building plan shows ([Bauplan] Haelfte).
enum class PlanHalf { Right, Left, Both };

struct RibSetDesign {
  std::string rootProfile;      // Wurzelprofil, as written (relative to the file's folder)
  std::string tipProfile;       // Randprofil; empty: the root profile
  double rootChord = 200;       // Wurzeltiefe
  double tipChord = 200;        // Randtiefe
  double span = 600;            // Spannweite
  int ribCount = 2;             // Rippen, when no stations are given
  std::vector<double> stations; // Stationen; empty: Rippen equally spaced
  double sweep = 0;             // Pfeilung
  Planform planform;            // Grundriss, GeradeLinie, Tiefen, Nasenlinie
  double washout = 0;           // Schraenkung, degrees at the tip
  double pivot = 25;            // Drehpunkt, % of the local chord
  double plankTop = 0;          // BeplankungOben
  double plankBottom = 0;       // BeplankungUnten
  Stretches plankedTop;         // BeplanktOben; missing: the whole chord
  Stretches plankedBottom;      // BeplanktUnten
  double capTop = 0;            // AufleimerOben: cap strips where the top is not planked
  double capBottom = 0;         // AufleimerUnten
  std::vector<Spar> spars;      // [Holm1], [Holm2], ...
  double noseStock = 0;         // [Nasenleiste] Breite
  double tailStock = 0;         // [Endleiste] Breite
  double minTailThickness = 0;  // [Endleiste] Mindestdicke; 0: the tail runs out as drawn
  int copies = 1;               // Anzahl: each part cut this many times (2: left and right)
  double ribThickness = 2;      // Rippendicke: the ribs' material, as the plan draws them
  // [Bauplan] Haelfte: rechts | links | beide
  PlanHalf planHalf = PlanHalf::Right;

  // Building tabs and control surfaces; both optional.
  std::optional<BuildingBoard> board;          // [Helling]; missing: no tabs
  std::vector<ControlSurface> controlSurfaces; // [Ruder1], [Ruder2], ...
  LaserSettings laser;                         // [Laser], [Erleichterung]
};

constexpr int kMaxRibs = 500;
constexpr int kMaxCopies = 20; // Anzahl: more is a typo, not a fleet of wings
// Sizes no model wing reaches. Beyond them a rib would only take time and
// memory, and leave the integer range the polygon library works in.
constexpr double kMaxChord = 10000;        // mm: chords, sweep, spars, edge stock
constexpr double kMaxLength = 100000;      // mm: span, a sheet's side, any point of a rib
constexpr double kMaxThickness = 1000;     // mm: planking, the gap between parts, a web
constexpr long kMaxFileSize = 1024 * 1024; // bytes

// Reads and checks the file's bytes; fileName only names it in messages.
// Raises RibSetError for a missing or bad key, and for a key or section given
// twice. Unknown names do not stop the read: warnings, when given, receives
// one German line for each.
RibSetDesign ParseRibSet(const std::string& bytes, const std::string& fileName,
                         std::vector<std::string>* warnings = nullptr);
// Reads the file; a file that cannot be read raises its InOutError's message
// with the file's name, a file larger than kMaxFileSize is refused unread.
RibSetDesign ReadRibSetFile(const std::string& path, std::vector<std::string>* warnings = nullptr);

// Range checks of every key (also for values from the dialog); raises
// RibSetError naming fileName and the key.
void CheckRibSet(const RibSetDesign& design, const std::string& fileName);

// The file's text, every key written.
std::string RibSetText(const RibSetDesign& design);
// Writes the file whole or not at all.
void SaveRibSetFile(const std::string& path, const RibSetDesign& design);

inline PanelEnds EndsOf(const RibSetDesign& design) {
  return {design.rootChord, design.tipChord, design.span, design.sweep};
}

// The stations in mm from the root: Stationen, or Rippen equally spaced.
std::vector<double> StationsOf(const RibSetDesign& design);

// A profile path as written in the file, taken relative to the file's folder.
std::string ResolveBeside(const std::string& ribSetPath, const std::string& written);

// A profile path written for oldRibSetPath, rewritten for a file saved as
// newRibSetPath: relative where the profile lies in (or under) the new
// file's folder, else absolute.
std::string RebaseBeside(const std::string& written, const std::string& oldRibSetPath,
                         const std::string& newRibSetPath);

// The numbers of a Stationen value ("0 40 95,5 600"); where names the key in
// messages.
std::vector<double> ParseStationList(const std::string& text, const std::string& fileName);

} // namespace velkori::ribset
