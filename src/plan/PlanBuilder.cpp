/*
 * Builds the plan from a rib set: BuildRightHalf computes the panel view once and has each Add
 * step append lines and labels to one Plan in a fixed order. BuildPlan then takes that right half,
 * its mirror about x = 0, or both, as planHalf says. It adds the title last, since the title's
 * place comes from the bounds of every line already present.
 */
#include "plan/PlanBuilder.h"

#include "core/NumberText.h"
#include "plan/EdgeLine.h"
#include "plan/PanelView.h"

#include <string>

namespace velkori::plan {
namespace {

constexpr double kNumberHeight = 3.5;
constexpr double kNumberGap = 2; // between the leading edge and a rib's number
constexpr double kTitleHeight = 5;
constexpr double kTitleGap = 10; // between the highest line and the title's middle

void AddEdges(Plan& plan, const PanelView& view, const ribset::RibSetDesign& design) {
  plan.lines.push_back({Kind::LeadingEdge, view.leading, false});
  plan.lines.push_back({Kind::TrailingEdge, view.trailing, false});
  const Edge leading = LeadingOf(view), trailing = TrailingOf(view);
  // A stock width of zero or less draws no strip; with y rising toward the leading edge, the minus
  // puts the strip's inner side noseStock behind the leading edge.
  if (design.noseStock > 0)
    plan.lines.push_back({Kind::NoseStock,
                          StripBetween(leading, Shifted(leading, -design.noseStock), view.bends,
                                       RootX(view), TipX(view)),
                          true});
  // Here the plus moves the inner side forward from the trailing edge, into the wing.
  if (design.tailStock > 0)
    plan.lines.push_back({Kind::TailStock,
                          StripBetween(Shifted(trailing, design.tailStock), trailing, view.bends,
                                       RootX(view), TipX(view)),
                          true});
}

// Spars run straight from root to tip in the top view, or between the
// breaks where Abstaende places them.
void AddSpars(Plan& plan, const PanelView& view, const ribset::RibSetDesign& design) {
  for (std::size_t i = 0; i < design.spars.size(); ++i) {
    // sparFronts is read by the spar's index, so it must hold a path for every spar of
    // design.spars, in the same order.
    const geo::Path& front = view.sparFronts[i];
    const Edge wall = [&front](double x) { return EdgeAt(front, x); };
    // The strip runs from the front wall to width behind it, with corners at the front wall's own
    // turns rather than at view.bends.
    plan.lines.push_back({Kind::Spar,
                          StripBetween(wall, Shifted(wall, -design.spars[i].width),
                                       InnerBends(front), RootX(view), TipX(view)),
                          true});
  }
}

// A rib runs from behind the nose stock to ahead of the tail stock, as it
// is cut; its number stands over the leading edge. A break rib's strip is
// its foot on the board (RibStripHalfWidth).
void AddRibs(Plan& plan, const PanelView& view, const ribset::RibSet& set) {
  const ribset::RibSetDesign& design = set.design;
  const Edge leading = LeadingOf(view);
  const Edge front = Shifted(leading, -design.noseStock);
  const Edge back = Shifted(TrailingOf(view), design.tailStock);
  for (const ribset::Rib& rib : set.ribs) {
    const double x = RootX(view) + rib.station;
    // For a leaning break rib of thickness 2 and dihedral 10°, half is 1 / cos 5°, about 1.004;
    // every other rib gets 1.
    const double half = RibStripHalfWidth(view, x, design.ribThickness);
    plan.lines.push_back(
        {Kind::Rib, StripBetween(front, back, view.bends, x - half, x + half), true});
    // The label's point is half the capitals' height above its baseline, so the baseline lies
    // kNumberGap, 2 mm, above the leading edge at the rib's station.
    plan.labels.push_back({Kind::Rib,
                           {x, leading(x) + kNumberGap + kNumberHeight / 2},
                           kNumberHeight,
                           0,
                           Align::Middle,
                           std::to_string(rib.number)});
  }
}

const char* HalfName(ribset::PlanHalf half) {
  switch (half) {
  case ribset::PlanHalf::Right: return "rechte Hälfte";
  case ribset::PlanHalf::Left: return "linke Hälfte";
  case ribset::PlanHalf::Both: return "beide Hälften";
  }
  return "";
}

void AddTitle(Plan& plan, const ribset::RibSetDesign& design, const std::string& title) {
  geo::Box box;
  for (const Line& line : plan.lines)
    box.Add(geo::BoundsOf(line.points));
  const std::string text = "Bauplan " + title + " · " + HalfName(design.planHalf) +
                           " · Maßstab 1:1 · Rippendicke " + GermanNumber(design.ribThickness, 2) +
                           " mm";
  // With the highest line at y = 0, the title's middle is at 10 and its baseline at 7.5, starting
  // at the plan's leftmost x.
  plan.labels.push_back(
      {Kind::Title, {box.minX, box.maxY + kTitleGap}, kTitleHeight, 0, Align::Start, text});
}

void Append(Plan& to, const Plan& from) {
  to.lines.insert(to.lines.end(), from.lines.begin(), from.lines.end());
  to.labels.insert(to.labels.end(), from.labels.begin(), from.labels.end());
}

} // namespace

Plan BuildRightHalf(const ribset::RibSet& set) {
  const PanelView view = PanelViewOf(set.design);
  Plan plan;
  AddEdges(plan, view, set.design);
  AddPlankedStretches(plan, view, set.design);
  AddSpars(plan, view, set.design);
  AddWebStrips(plan, view, set);
  AddRibs(plan, view, set);
  AddTabMarks(plan, view, set);
  AddHingeLines(plan, set.design);
  AddBreakLines(plan, view);
  AddStationDimensions(plan, view, set.ribs);
  return plan;
}

Plan Mirrored(const Plan& plan) {
  Plan mirrored = plan;
  for (Line& line : mirrored.lines)
    for (geo::Point& p : line.points)
      p.x = -p.x;
  // Labels keep their reading direction: only their places move.
  for (Label& label : mirrored.labels)
    label.at.x = -label.at.x;
  return mirrored;
}

Plan BuildPlan(const ribset::RibSet& set, const std::string& title) {
  const Plan right = BuildRightHalf(set);
  Plan plan;
  // Both passes both tests, giving the right half's lines and labels first and their mirror image
  // after them.
  if (set.design.planHalf != ribset::PlanHalf::Left)
    Append(plan, right);
  if (set.design.planHalf != ribset::PlanHalf::Right)
    Append(plan, Mirrored(right));
  AddTitle(plan, set.design, title);
  return plan;
}

} // namespace velkori::plan
