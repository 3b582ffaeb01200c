/*
 * Reads thickness and camber off both surfaces at every x either one has, keeping the largest of
 * each and the x where it lies. It adds the gap between the first and last points, then combines
 * these figures with the file format into one summary line.
 */
#include "airfoil/Shape.h"

#include "airfoil/OutlineChecks.h"
#include "airfoil/SurfaceWalk.h"
#include "core/NumberText.h"

#include <cmath>

namespace velkori::airfoil {
namespace {

// Below half of what the line shows, a gap or a camber reads as none.
constexpr double kShownAsNone = 0.0005;

std::string FormatOf(const Airfoil& airfoil) {
  std::string format;
  switch (airfoil.order) {
  case Order::Selig: format = "Selig"; break;
  case Order::SeligReversed: format = "Selig, Unterseite zuerst"; break;
  case Order::Lednicer: format = "Lednicer"; break;
  case Order::Generated: format = "NACA-Gleichungen"; break;
  }
  if (airfoil.percent)
    format += ", Prozent";
  if (airfoil.decimalComma)
    format += ", Dezimalkomma";
  return format;
}

std::string Percent(double value) {
  return GermanNumber(value * 100, 1) + " %";
}

std::string Position(double value) {
  return GermanNumber(value * 100, 0) + " %";
}

} // namespace

Shape ShapeOf(const Airfoil& airfoil) {
  Shape shape;
  WalkSurfaces(UpperSurface(airfoil), LowerSurface(airfoil),
               [&shape](double x, double upper, double lower) {
                 // Strictly greater keeps the first x of equal maxima. Thickness starts at 0, so
                 // if upper never lies above lower it stays 0 at x 0.
                 if (upper - lower > shape.thickness) {
                   shape.thickness = upper - lower;
                   shape.thicknessAt = x;
                 }
                 const double mean = (upper + lower) / 2;
                 // Compared by size but stored with its sign, so a mean line at −0.02 wins over
                 // one at 0.01 and stays negative.
                 if (std::abs(mean) > std::abs(shape.camber)) {
                   shape.camber = mean;
                   shape.camberAt = x;
                 }
               });
  shape.trailingGap = geo::Distance(airfoil.outline.front(), airfoil.outline.back());
  return shape;
}

std::string SummaryLine(const Airfoil& airfoil) {
  const Shape shape = ShapeOf(airfoil);
  std::string line = FormatOf(airfoil) + " · " + std::to_string(airfoil.outline.size()) +
                     " Punkte · Dicke " + Percent(shape.thickness) + " bei " +
                     Position(shape.thicknessAt);
  // 0.0005 is half the 0.1 % step that Percent shows: a camber of 0.0004 reads "ohne Wölbung", one
  // of 0.0006 reads "0,1 %".
  line += std::abs(shape.camber) < kShownAsNone
              ? " · ohne Wölbung"
              : " · Wölbung " + Percent(shape.camber) + " bei " + Position(shape.camberAt);
  // This is the same gap as the reader's open-edge warning, but the threshold is a tenth of that
  // one: 0.003 shows "Endleiste offen 0,3 %" here without any warning.
  line += shape.trailingGap < kShownAsNone ? " · Endleiste geschlossen"
                                           : " · Endleiste offen " + Percent(shape.trailingGap);
  return line;
}

} // namespace velkori::airfoil
