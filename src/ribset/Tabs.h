#pragma once
// Building tabs ([Helling]): one board for the whole panel, a plane parallel
// to the root's chord line below (or above) every rib. The ribs' frames
// share the panel's height (each rib turns about its pivot on the root's
// chord line), so the board is one line y = level in every rib's frame, and
// each tab runs upright from the rib's cut contour to it: laid on a flat
// board by their tabs, the ribs stand at their washout and height.
//
// A tab is centred at its position along the rib's (turned) chord line. It
// is moved beside a spar notch on the board side, a lightening hole or the
// control surface's split, kTabClearance clear of it, to the nearest free
// place under the same part. With a neck, the tab's body stops kNeckLength
// short of the rib's nearest point above it and a strip of the neck's width
// joins it to the rib.
#include "ribset/Rib.h"

#include <string>
#include <vector>

namespace velkori::ribset {

constexpr double kTabClearance = 1; // mm from a notch, a hole or the split
constexpr double kTabIntoRib = 0.1; // mm a tab reaches into the rib to join it

// The board's y: Abstand below the lowest point of every outline (above
// the highest with Seite=oben).
double BoardLevel(const std::vector<Rib>& ribs, const BuildingBoard& board);

// The x of a tab's centre at percent of the rib's chord, and back.
double TabCentre(const Rib& rib, double percent);
double TabPercent(const Rib& rib, double centre);

// Joins the tabs to every rib's parts (after its lightening holes) and sets
// rib.board; one line in notes for each tab moved, naming the rib. Raises
// RibSetError naming the file and rib where a tab finds no place or the rib
// is too thin over it.
void AddTabs(std::vector<Rib>& ribs, const BuildingBoard& board, const std::vector<Spar>& spars,
             std::vector<std::string>& notes, const std::string& fileName);
// The same for one rib, on the board at level (BoardLevel of the whole set).
void AddTabs(Rib& rib, const BuildingBoard& board, double level, const std::vector<Spar>& spars,
             std::vector<std::string>& notes, const std::string& fileName);

} // namespace velkori::ribset
