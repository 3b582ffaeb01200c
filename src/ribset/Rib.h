#pragma once
// A rib set becomes a list of ribs, each in its own frame in millimetres:
// the building board is the x axis (the root's chord line), the rib's
// leading edge before the washout turn at the origin, y up.
#include "geometry/Geometry.h"
#include "ribset/RibFault.h"
#include "ribset/RibSetFile.h"
#include "ribset/Section.h"

#include <optional>
#include <string>
#include <vector>

namespace velkori::ribset {

struct Rib {
  int number = 0;               // 1 at the root
  double station = 0;           // mm from the root
  double t = 0;                 // station / the whole wing's span
  double chord = 0;             // mm
  double leadingEdgeOffset = 0; // behind the root's leading edge (top view)
  // Spars run straight from root to tip in the top view: how far that line
  // lies behind where the leading edge's offset alone would put it (0 on a
  // straight leading edge).
  double sparShift = 0;
  double washout = 0; // degrees, positive nose down
  // The dihedral of the break the rib stands on (degrees; 0 inside a panel),
  // and whether it was made higher to stand in the plane halving the angle.
  double kink = 0;
  bool stretched = false;
  // The root, each break and the tip: station and leading edge (top view),
  // where spars given by Abstaende run straight between.
  std::vector<StationValue> breaks;
  geo::Point pivot;        // the twist axis on the chord line
  geo::Point leadingEdge;  // after the turn
  geo::Point trailingEdge; // after the turn

  // What a cutter follows: closed, holes (lightening holes, later) inside.
  geo::Polygons cut;
  // The outline as drawn (turned, closed ring), for the "Linien" layer.
  geo::Path outline;
  // Inner lines at the planking and the marks at the edges: open paths.
  geo::Paths lines;
  std::string label; // "Rippe 3 · 183,3 mm · Station 100 mm", on each piece cut
  int copies = 1;    // pieces cut of it ([Rippensatz] Anzahl)

  // The control surface's part behind the hinge ([RuderN]): a part of its
  // own, cut and nested beside the rib; empty when the rib stays whole.
  geo::Polygons controlSurface;
  // The building tabs joined to cut and controlSurface ([Helling]), kept
  // apart too, so that labels stay off them.
  geo::Polygons tabs;
  // The building board's line (y), the same in every rib's frame; none
  // without [Helling].
  std::optional<double> board;
};

// Each panel's root and tip section, brought to common points.
using PanelSections = std::vector<std::pair<Section, Section>>;

// The ribs of the wing, each panel blended between its two sections.
std::vector<Rib> BuildRibs(const RibSetDesign& design, const PanelSections& sections,
                           const std::string& fileName);

// The ribs of the set from the two sections (brought to common points).
// Raises RibSetError naming the file and the rib for a notch that would cut
// a rib in two or reach outside it, and for planking or edge stock that
// leaves nothing of a rib; one line for every rib that fails, so that the
// builder mends them all at once.
std::vector<Rib> BuildRibs(const RibSetDesign& design, const Section& root, const Section& tip,
                           const std::string& fileName);

// Every rib that can be built, and a fault for each that cannot.
struct RibsAndFaults {
  std::vector<Rib> ribs;
  std::vector<RibFault> faults;
};
RibsAndFaults BuildRibsAndFaults(const RibSetDesign& design, const PanelSections& sections,
                                 const std::string& fileName);
RibsAndFaults BuildRibsAndFaults(const RibSetDesign& design, const Section& root,
                                 const Section& tip, const std::string& fileName);

// Where a spar's notch begins at this rib, in the rib's own x.
double SparFront(const Rib& rib, const Spar& spar);

// One rib at station s; root and tip are the sections of its panel. A rib
// that cannot be built raises RibError.
Rib BuildRib(const RibSetDesign& design, const Section& root, const Section& tip, int number,
             double station, const std::string& fileName);

// The label of a rib, German numbers with one decimal at most; a break
// rib's names its dihedral: "Rippe 9 · Knick 4° · 150 mm · Station 300 mm".
std::string RibLabel(int number, double chord, double station, double kink = 0);

// The label of the rib's one template, which stands for all its pieces:
// "2× Rippe 3 · ..." when two are cut.
std::string TemplateLabel(const Rib& rib);

// The control surface part's label: "Rippe 7 R".
std::string ControlSurfaceLabel(const Rib& rib);

// Its template's label, with the pieces to cut as TemplateLabel.
std::string ControlSurfaceTemplateLabel(const Rib& rib);

// Highest and lowest y where the contour meets the vertical line at x;
// false when it misses the line.
bool VerticalExtent(const geo::Polygons& contour, double x, double& top, double& bottom);

} // namespace velkori::ribset
