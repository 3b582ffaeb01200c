/*
 * Reads, checks and writes the [Laser] and [Erleichterung] sections. Missing keys keep
 * LaserSettings' defaults, and reading refuses only text it cannot parse. CheckLaserSettings then
 * enforces the ranges and the rule that both sheet sides are given or neither, so the struct is
 * only known good after both calls. LaserLines writes every key back in the forms the readers
 * accept: ja or nein, and the count as a plain integer.
 */
#include "ribset/LaserSettings.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "core/Numbers.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"

namespace velkori::ribset {
namespace {

const char* const kLaser = "Laser";
const char* const kHoles = "Erleichterung";

// An absent key gives the fallback. ja and nein match ignoring case, and any other text is refused
// with that text quoted.
bool ReadYesNo(const Reader& in, const std::string& section, const std::string& key,
               bool fallback) {
  const auto text = in.Text(section, key);
  if (!text)
    return fallback;
  if (SameIgnoringCase(*text, "ja"))
    return true;
  if (SameIgnoringCase(*text, "nein"))
    return false;
  throw RibSetError(in.Where(section, key) + ": „" + *text + "“ ist weder „ja“ noch „nein“.");
}

int ReadCount(const Reader& in, const std::string& section, const std::string& key, int fallback) {
  const auto text = in.Text(section, key);
  int value = fallback;
  // When the key is absent, value keeps the fallback. A '$' anywhere in the text is refused even
  // when StrToIntChecked accepts the text.
  if (text && (!StrToIntChecked(*text, value) || text->find('$') != std::string::npos))
    throw RibSetError(in.Where(section, key) + ": „" + *text + "“ ist keine ganze Zahl.");
  return value;
}

} // namespace

LaserSettings ReadLaserSettings(const Reader& in) {
  LaserSettings laser;
  laser.kerf = in.Number(kLaser, "Schnittbreite", laser.kerf);
  laser.sheetWidth = in.Number(kLaser, "Tafelbreite", laser.sheetWidth);
  laser.sheetHeight = in.Number(kLaser, "Tafelhoehe", laser.sheetHeight);
  laser.gap = in.Number(kLaser, "Abstand", laser.gap);
  laser.mayTurn = ReadYesNo(in, kLaser, "Drehen", laser.mayTurn);
  laser.holes.count = ReadCount(in, kHoles, "Anzahl", laser.holes.count);
  laser.holes.web = in.Number(kHoles, "Steg", laser.holes.web);
  return laser;
}

void CheckLaserSettings(const LaserSettings& laser, const std::string& fileName) {
  RequireWithin(fileName, "[Laser] Schnittbreite", laser.kerf, 0, kMaxKerf);
  RequireNotNegative(fileName, "[Laser] Tafelbreite", laser.sheetWidth, kMaxLength);
  RequireNotNegative(fileName, "[Laser] Tafelhoehe", laser.sheetHeight, kMaxLength);
  // One side of a sheet without the other names no sheet.
  if (laser.sheetWidth > 0 && laser.sheetHeight == 0)
    Refuse(fileName, "[Laser] Tafelhoehe", "fehlt zur Tafelbreite.");
  if (laser.sheetHeight > 0 && laser.sheetWidth == 0)
    Refuse(fileName, "[Laser] Tafelbreite", "fehlt zur Tafelhoehe.");
  RequireNotNegative(fileName, "[Laser] Abstand", laser.gap, kMaxThickness);
  // Because the count is an int, it gets explicit bounds: 0 turns the holes off and
  // kMaxHolesPerRib is the most allowed.
  if (laser.holes.count < 0 || laser.holes.count > kMaxHolesPerRib)
    Refuse(fileName, "[Erleichterung] Anzahl",
           "muss zwischen 0 und " + std::to_string(kMaxHolesPerRib) +
               " liegen (steht: " + std::to_string(laser.holes.count) + ").");
  // Written as a negated comparison, so a NaN web is refused too. A web of 0.5 is refused here as
  // under 1 mm, before the next line checks the upper bound kMaxThickness.
  if (!(laser.holes.web >= kLeastWeb))
    Refuse(fileName, "[Erleichterung] Steg",
           "muss mindestens " + GermanNumber(kLeastWeb, 6) +
               " mm sein (steht: " + GermanNumber(laser.holes.web, 6) + ").");
  RequireNotNegative(fileName, "[Erleichterung] Steg", laser.holes.web, kMaxThickness);
}

std::vector<std::string> LaserLines(const LaserSettings& laser) {
  // A blank line separates the two sections, and the count is written with std::to_string so that
  // ReadCount reads it back as a whole number.
  return {"[Laser]",
          "Schnittbreite=" + FileNumber(laser.kerf),
          "Tafelbreite=" + FileNumber(laser.sheetWidth),
          "Tafelhoehe=" + FileNumber(laser.sheetHeight),
          "Abstand=" + FileNumber(laser.gap),
          std::string("Drehen=") + (laser.mayTurn ? "ja" : "nein"),
          "",
          "[Erleichterung]",
          "Anzahl=" + std::to_string(laser.holes.count),
          "Steg=" + FileNumber(laser.holes.web)};
}

} // namespace velkori::ribset
