/*
 * Reads, checks and writes the [Helling] section. ReadBuildingBoard starts from BuildingBoard's
 * defaults, so any missing key keeps its default, and it refuses only text it cannot read.
 * CheckBuildingBoard then applies the ranges and the rules linking neck, width and clearance,
 * naming the file and key. Values are only known good after both have run, in that order.
 * BuildingBoardLines writes every key back, defaults included.
 */
#include "ribset/BuildingBoard.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"

namespace velkori::ribset {
namespace {

const char* const kBoard = "Helling";

// A missing key gives the fallback, the default 10 and 90. Each listed item is read as a number
// through the Reader, so a bad item is reported against Positionen.
std::vector<double> ReadPositions(const Reader& in, const std::vector<double>& fallback) {
  const auto text = in.Text(kBoard, "Positionen");
  if (!text)
    return fallback;
  std::vector<double> positions;
  for (const std::string& item : ListItems(*text))
    positions.push_back(in.ToNumber(kBoard, "Positionen", item));
  // A key that is present but lists no items is refused rather than given the fallback, so an
  // empty value never quietly becomes 10 and 90.
  if (positions.empty())
    throw RibSetError(in.Where(kBoard, "Positionen") + " nennt keine Position.");
  return positions;
}

} // namespace

std::optional<BuildingBoard> ReadBuildingBoard(const Reader& in) {
  if (!in.HasSection(kBoard))
    return std::nullopt;
  BuildingBoard board;
  // Seite defaults to unten. The match ignores case, so OBEN sets top, and any other word is
  // refused with that word quoted.
  const std::string side = in.Text(kBoard, "Seite").value_or("unten");
  if (SameIgnoringCase(side, "oben"))
    board.top = true;
  else if (!SameIgnoringCase(side, "unten"))
    throw RibSetError(in.Where(kBoard, "Seite") + ": „" + side +
                      "“ ist weder „oben“ noch „unten“.");
  board.clearance = in.Number(kBoard, "Abstand", board.clearance);
  board.positions = ReadPositions(in, board.positions);
  board.width = in.Number(kBoard, "Breite", board.width);
  board.neck = in.Number(kBoard, "Hals", board.neck);
  return board;
}

void CheckBuildingBoard(const BuildingBoard& board, const std::string& fileName) {
  RequirePositive(fileName, "[Helling] Abstand", board.clearance, kMaxChord);
  // The count is checked before the positions themselves. Each position is a percentage of the
  // local chord and must lie within 0 to 100.
  if (board.positions.size() > static_cast<std::size_t>(kMaxRibs))
    Refuse(fileName, "[Helling] Positionen",
           "nennt mehr als " + std::to_string(kMaxRibs) + " Stützen.");
  for (double p : board.positions)
    RequireWithin(fileName, "[Helling] Positionen", p, 0, 100);
  RequirePositive(fileName, "[Helling] Breite", board.width, kMaxChord);
  RequireNotNegative(fileName, "[Helling] Hals", board.neck, kMaxChord);
  // A neck of 0 means no neck, so these two rules apply only when neck is above 0. With width 6, a
  // neck of 6 is refused and a neck of 5.9 passes.
  if (board.neck > 0 && !(board.neck < board.width))
    Refuse(fileName, "[Helling] Hals",
           "muss schmaler als die Breite " + GermanNumber(board.width, 6) +
               " sein (steht: " + GermanNumber(board.neck, 6) + ").");
  // The neck is cut out of the board's clearance: none would be left of the tab.
  if (board.neck > 0 && !(board.clearance > kNeckLength))
    Refuse(fileName, "[Helling] Abstand",
           "muss mit Hals größer als " + GermanNumber(kNeckLength, 6) +
               " mm sein (steht: " + GermanNumber(board.clearance, 6) + ").");
}

std::vector<std::string> BuildingBoardLines(const BuildingBoard& board) {
  std::string positions;
  // The positions are joined by single spaces with none leading, so 10 and 90 are written as
  // Positionen=10 90.
  for (double p : board.positions)
    positions += (positions.empty() ? "" : " ") + FileNumber(p);
  return {"[Helling]",
          std::string("Seite=") + (board.top ? "oben" : "unten"),
          "Abstand=" + FileNumber(board.clearance),
          "Positionen=" + positions,
          "Breite=" + FileNumber(board.width),
          "Hals=" + FileNumber(board.neck)};
}

} // namespace velkori::ribset
