/*
 * Turns a profile's point list into upper and lower surfaces, resamples root and tip onto shared x
 * stations, blends them for a rib in between, and scales a blended section by the chord into a
 * closed outline or its mean line. Blend pairs root and tip index by index, so it needs the two
 * sections CommonSections returns.
 */
#include "ribset/Section.h"

#include "geometry/Resample.h"
#include "ribset/RibSetError.h"

#include <algorithm>
#include <numeric>

namespace velkori::ribset {
namespace {

double MeanY(const geo::Path& path) {
  double sum = 0;
  for (geo::Point p : path)
    sum += p.y;
  return path.empty() ? 0 : sum / static_cast<double>(path.size());
}

std::vector<double> XsOf(const geo::Path& path) {
  std::vector<double> xs;
  for (geo::Point p : path)
    xs.push_back(p.x);
  return xs;
}

} // namespace

Surfaces SplitAtLeadingEdge(const geo::Path& points, const std::string& fileName) {
  if (points.size() < 3)
    throw RibSetError(fileName + ": zu wenige Punkte für ein Profil (" +
                      std::to_string(points.size()) + ").");
  // min_element returns the first of several equal smallest x, so a blunt nose splits at its first
  // point.
  const auto nose = std::min_element(points.begin(), points.end(),
                                     [](geo::Point a, geo::Point b) { return a.x < b.x; });
  const double maxX =
      std::max_element(points.begin(), points.end(), [](geo::Point a, geo::Point b) {
        return a.x < b.x;
      })->x;
  if (!(maxX > nose->x))
    throw RibSetError(fileName + ": das Profil hat keine Länge in Sehnenrichtung.");

  // Both halves start at the nose: the first is reversed to run from the nose back to the list's
  // start, the second runs from the nose to the end. A nose at index 2 of 5 points gives two
  // halves of 3.
  geo::Path first(points.begin(), nose + 1);
  std::reverse(first.begin(), first.end());
  geo::Path second(nose, points.end());
  if (first.size() < 2 || second.size() < 2)
    throw RibSetError(fileName + ": die Nase (kleinstes x) liegt am Anfang oder Ende der " +
                      "Punktliste; Ober- und Unterseite fehlen.");
  // The half lying higher on average is taken as the upper surface, whichever way the file runs.
  if (MeanY(first) >= MeanY(second))
    return {first, second};
  return {second, first};
}

std::pair<Section, Section> CommonSections(const Surfaces& root, const Surfaces& tip) {
  const std::vector<double> xs = geo::MergedStations(
      {XsOf(root.upper), XsOf(root.lower), XsOf(tip.upper), XsOf(tip.lower)}, 0, 0);
  const auto make = [&xs](const Surfaces& s) {
    return Section{xs, geo::ResampleSurface(s.upper, xs), geo::ResampleSurface(s.lower, xs)};
  };
  return {make(root), make(tip)};
}

Section Blend(const Section& root, const Section& tip, double t) {
  Section out{root.x, root.upper, root.lower};
  for (std::size_t i = 0; i < out.x.size(); ++i) {
    out.upper[i] = (1 - t) * root.upper[i] + t * tip.upper[i];
    out.lower[i] = (1 - t) * root.lower[i] + t * tip.lower[i];
  }
  return out;
}

geo::Path OutlineRing(const Section& section, double chord) {
  geo::Path ring;
  const std::size_t n = section.x.size();
  // Runs the upper surface from the trailing edge back to the nose; the section's values are
  // scaled by chord, so x 1 at chord 200 lands at 200 mm.
  for (std::size_t i = n; i-- > 0;)
    ring.push_back({section.x[i] * chord, section.upper[i] * chord});
  // The leading edge is one point: both surfaces start there.
  for (std::size_t i = 1; i < n; ++i)
    ring.push_back({section.x[i] * chord, section.lower[i] * chord});
  // A closed trailing edge puts the lower surface's last point on the upper's first; the repeat is
  // dropped so the ring does not close itself twice.
  if (ring.size() > 2 && ring.back() == ring.front())
    ring.pop_back();
  return ring;
}

geo::Path MeanLine(const Section& section, double chord) {
  geo::Path line;
  for (std::size_t i = 0; i < section.x.size(); ++i)
    line.push_back({section.x[i] * chord, (section.upper[i] + section.lower[i]) / 2 * chord});
  return line;
}

} // namespace velkori::ribset
