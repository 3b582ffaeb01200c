/*
 * Reads, checks and writes the [RuderN] sections, and places a surface's hinge and depth at any
 * station. Reading keeps each section's N so that SectionName, and through it the check, can name
 * the section in messages. The check first range-checks each surface, then tests every pair for
 * overlap, both at the rib stations and as whole stretches. ControlSurfaceAt uses the same Holds
 * rule as the check, so a station the check accepts falls in at most one stretch. HingeAt runs
 * straight between the hinge points at Von and Bis, each taken from the planform's trailing edge.
 */
#include "ribset/ControlSurfaces.h"

#include "core/NumberText.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"
#include "ribset/RibSetNames.h"

#include <algorithm>
#include <cmath>

namespace velkori::ribset {
namespace {

// A rib exactly on Von or Bis belongs to the stretch, whatever the last bit.
bool Holds(const ControlSurface& s, double station) {
  // The slack scales with Bis but is never below 1e-9 mm. With Bis 1000 the slack is 1e-6, so a
  // station at 1000.0000005 still belongs to the stretch. The same slack is applied at Von.
  const double slack = 1e-9 * std::max(1.0, std::abs(s.to));
  return station >= s.from - slack && station <= s.to + slack;
}

} // namespace

std::string SectionName(const ControlSurface& surface, std::size_t index) {
  // With number 0 at index 1 the name is [Ruder2]; with number 5 it is [Ruder5] wherever the
  // surface stands in the list.
  const int number = surface.number > 0 ? surface.number : static_cast<int>(index) + 1;
  return "[Ruder" + std::to_string(number) + "]";
}

std::vector<ControlSurface> ReadControlSurfaces(const Reader& in) {
  std::vector<ControlSurface> surfaces;
  for (const auto& [number, section] : ControlSurfaceSections(in)) {
    ControlSurface s;
    s.number = number;
    // Von, Bis and TiefeAnfang must be present. TiefeEnde defaults to TiefeAnfang, giving a
    // constant depth, and the other keys keep the struct's defaults.
    s.from = in.Required(section, "Von");
    s.to = in.Required(section, "Bis");
    s.depthFrom = in.Required(section, "TiefeAnfang");
    s.depthTo = in.Number(section, "TiefeEnde", s.depthFrom);
    s.gap = in.Number(section, "Spalt", s.gap);
    s.falseSpar = in.Number(section, "Hilfsholm", s.falseSpar);
    s.leadingEdge = in.Number(section, "Ruderleiste", s.leadingEdge);
    surfaces.push_back(s);
  }
  return surfaces;
}

void CheckControlSurfaces(const std::vector<ControlSurface>& surfaces, double span,
                          const std::vector<double>& stations, const std::string& fileName) {
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    const ControlSurface& s = surfaces[i];
    const std::string section = SectionName(s, i) + " ";
    RequireWithin(fileName, section + "Von", s.from, 0, span);
    RequireWithin(fileName, section + "Bis", s.to, 0, span);
    // Equal ends, a stretch of zero length, are refused as well as reversed ones. This also keeps
    // HingeAt from dividing by zero.
    if (!(s.to > s.from))
      Refuse(fileName, section + "Bis",
             "muss hinter Von " + GermanNumber(s.from, 6) +
                 " liegen (steht: " + GermanNumber(s.to, 6) + ").");
    RequirePositive(fileName, section + "TiefeAnfang", s.depthFrom, kMaxChord);
    RequirePositive(fileName, section + "TiefeEnde", s.depthTo, kMaxChord);
    RequireNotNegative(fileName, section + "Spalt", s.gap, kMaxThickness);
    RequireNotNegative(fileName, section + "Hilfsholm", s.falseSpar, kMaxThickness);
    RequireNotNegative(fileName, section + "Ruderleiste", s.leadingEdge, kMaxThickness);
  }
  // Each pair is tested once, with i < j. The station test runs first so that a shared rib is
  // named by its number from 1. The interval test then catches stretches that overlap between
  // ribs. Stretches that only touch, with a.to equal to b.from, pass the interval test but fail
  // the station test if a rib stands there, since Holds includes both ends.
  for (std::size_t i = 0; i < surfaces.size(); ++i)
    for (std::size_t j = i + 1; j < surfaces.size(); ++j) {
      const ControlSurface& a = surfaces[i];
      const ControlSurface& b = surfaces[j];
      const std::string both = SectionName(a, i) + " und " + SectionName(b, j);
      for (std::size_t k = 0; k < stations.size(); ++k)
        if (Holds(a, stations[k]) && Holds(b, stations[k]))
          throw RibSetError(fileName + ": Rippe " + std::to_string(k + 1) + ": " + both +
                            " überschneiden sich.");
      if (a.from < b.to && b.from < a.to)
        throw RibSetError(fileName + ": " + both + " überschneiden sich.");
    }
}

std::vector<std::string> ControlSurfaceLines(const std::vector<ControlSurface>& surfaces) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    const ControlSurface& s = surfaces[i];
    if (!lines.empty())
      lines.push_back("");
    // Sections are numbered by their place from 1, not by the N that was read, with a blank line
    // between them. A file with [Ruder3] alone is therefore written back as [Ruder1].
    lines.insert(lines.end(), {"[Ruder" + std::to_string(i + 1) + "]", "Von=" + FileNumber(s.from),
                               "Bis=" + FileNumber(s.to), "TiefeAnfang=" + FileNumber(s.depthFrom),
                               "TiefeEnde=" + FileNumber(s.depthTo), "Spalt=" + FileNumber(s.gap),
                               "Hilfsholm=" + FileNumber(s.falseSpar),
                               "Ruderleiste=" + FileNumber(s.leadingEdge)});
  }
  return lines;
}

const ControlSurface* ControlSurfaceAt(const std::vector<ControlSurface>& surfaces,
                                       double station) {
  // The first match wins. After CheckControlSurfaces, no rib station lies in two stretches.
  for (const ControlSurface& s : surfaces)
    if (Holds(s, station))
      return &s;
  return nullptr;
}

namespace {

double TrailingEdgeAt(const RibSetDesign& design, double station) {
  const PanelEnds ends = EndsOf(design);
  // The leading edge plus the local chord, in the same top-view frame as HingeAt's result.
  return LeadingEdgeAt(design.planform, ends, station) + ChordAt(design.planform, ends, station);
}

} // namespace

double HingeAt(const ControlSurface& surface, const RibSetDesign& design, double station) {
  const double from = TrailingEdgeAt(design, surface.from) - surface.depthFrom;
  const double to = TrailingEdgeAt(design, surface.to) - surface.depthTo;
  // t is clamped, so a station outside Von to Bis gets the hinge at the nearer end. For example,
  // with Von 100 and Bis 500, station 200 gives t = 0.25, a quarter of the way from the hinge at
  // Von to the hinge at Bis.
  const double t = std::clamp((station - surface.from) / (surface.to - surface.from), 0.0, 1.0);
  return from + (to - from) * t;
}

double DepthAt(const ControlSurface& surface, const RibSetDesign& design, double station) {
  // With a straight trailing edge this gives TiefeAnfang at Von, TiefeEnde at Bis and a linear
  // change between them. A curved trailing edge makes the depth follow the curve, because the
  // hinge stays straight.
  return TrailingEdgeAt(design, station) - HingeAt(surface, design, station);
}

} // namespace velkori::ribset
