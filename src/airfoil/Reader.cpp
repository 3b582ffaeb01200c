/*
 * Turns the bytes of a coordinate file into an Airfoil in a fixed order of steps. The lines are
 * classified and read as a point table, and the points are brought into Selig order. Repeated
 * points are dropped, a second table is refused, and the points are put on the chord line. Only
 * then do the shape checks and warnings run, and they read the airfoil that PutOnChordLine has
 * been given. ReadAirfoilFile adds reading the file and turning a failed read into an InOutError.
 */
#include "airfoil/Reader.h"

#include "airfoil/AirfoilError.h"
#include "airfoil/CoordinateLines.h"
#include "airfoil/Outline.h"
#include "airfoil/OutlineChecks.h"
#include "airfoil/PointTable.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/TextFile.h"

#include <cerrno>
#include <cmath>
#include <filesystem>

namespace velkori::airfoil {
namespace {

// Below these a file counts as on its chord line already.
constexpr double kTurnWarning = 0.5;       // degrees
constexpr double kScaleWarning = 0.005;    // of the chord
constexpr double kOpenEdgeWarning = 0.005; // of the chord

void CheckShape(const Airfoil& airfoil) {
  // Example: with five outline points, a leading edge at index 0 or 4 leaves one surface with no
  // point between the nose and the trailing edge.
  if (airfoil.leadingEdge == 0 || airfoil.leadingEdge + 1 == airfoil.outline.size())
    Refuse(airfoil.fileName, "die Nase (der Punkt am weitesten von der Endleiste) ist der erste "
                             "oder der letzte Punkt; Ober- und Unterseite fehlen");
  // By now the outline is in chord units, so x times 100 places the crossing in percent of the
  // chord.
  if (const auto at = FirstCrossing(airfoil.outline))
    Refuse(airfoil.fileName, "der Umriss kreuzt sich selbst bei x = " +
                                 GermanNumber(at->x * 100, 1) + " % der Sehne");
}

void AddWarnings(Airfoil& airfoil, std::size_t repeated) {
  std::vector<std::string>& warnings = airfoil.warnings;
  // The gap is measured in chord units after PutOnChordLine. A gap of 0.008 exceeds 0.005 and
  // reads "Endleiste offen 0,8 % der Sehne".
  const double gap = geo::Distance(airfoil.outline.front(), airfoil.outline.back());
  if (gap > kOpenEdgeWarning)
    warnings.push_back("Endleiste offen " + GermanNumber(gap * 100, 1) +
                       " % der Sehne; die Rippe schließt sie mit einer Geraden");
  if (repeated > 0)
    warnings.push_back(std::to_string(repeated) + (repeated == 1 ? " doppelter Punkt weggelassen"
                                                                 : " doppelte Punkte weggelassen"));
  if (std::abs(airfoil.turnedDegrees) > kTurnWarning)
    warnings.push_back("Sehne um " + GermanNumber(std::abs(airfoil.turnedDegrees), 2) +
                       "° gedreht");
  // Example: scaled 1.01 differs from 1 by 0.01, which is above 0.005, and warns "Sehne um 1,0 %
  // verlängert".
  if (std::abs(airfoil.scaled - 1) > kScaleWarning)
    warnings.push_back("Sehne um " + GermanNumber(std::abs(airfoil.scaled - 1) * 100, 1) +
                       (airfoil.scaled > 1 ? " % verlängert" : " % verkürzt"));
}

} // namespace

std::string NameFromFileName(const std::string& fileName) {
  return std::filesystem::path(fileName).stem().string();
}

Airfoil ReadAirfoilText(std::string_view bytes, const std::string& fileName,
                        const std::string& who) {
  Airfoil airfoil;
  // who replaces the file name only in messages; the fallback name at the next step still comes
  // from fileName.
  airfoil.fileName = who.empty() ? fileName : who;
  const PointTable table = ReadPointTable(ClassifyLines(bytes), airfoil.fileName);
  airfoil.name = table.name.empty() ? NameFromFileName(fileName) : table.name;
  airfoil.decimalComma = table.decimalComma;
  // Counted on the rows as read; the count is checked once more after repeated points are dropped.
  if (table.points.size() < kMinimumPoints)
    Refuse(airfoil.fileName, "zu wenige Punkte (" + std::to_string(table.points.size()) +
                                 "), erwartet werden mindestens " + std::to_string(kMinimumPoints));
  geo::Path points = SeligOrder(table, airfoil.fileName, airfoil);
  const std::size_t repeated = DropRepeatedPoints(points);
  if (points.size() < kMinimumPoints)
    Refuse(airfoil.fileName, "zu wenige verschiedene Punkte (" + std::to_string(points.size()) +
                                 "), erwartet werden mindestens " + std::to_string(kMinimumPoints));
  // Checked after the repeats are gone and before PutOnChordLine moves the points.
  if (EndToEndRuns(points) > 2)
    Refuse(airfoil.fileName,
           "zwei Tabellen in einer Datei (x läuft mehr als zweimal von einem Ende "
           "zum anderen)");
  PutOnChordLine(points, airfoil);
  CheckShape(airfoil);
  AddWarnings(airfoil, repeated);
  return airfoil;
}

Airfoil ReadAirfoilFile(const std::string& path, const std::string& who) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    // errno is read straight after the failed read, before any other call can change it. The error
    // keeps its code and gets who, or the path, in front of its message.
    const InOutError error = InOutError::FromErrno(errno);
    throw InOutError(error.Code(), (who.empty() ? path : who) + ": " + error.what());
  }
  return ReadAirfoilText(bytes, path, who);
}

} // namespace velkori::airfoil
