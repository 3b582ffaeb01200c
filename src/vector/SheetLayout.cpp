#include "vector/SheetLayout.h"

#include "core/Errors.h"
#include "geometry/Clip.h"
#include "ribset/Kerf.h"
#include "vector/RibDrawing.h"

#include <algorithm>
#include <cmath>

namespace velkori::vec {
namespace {

geo::Polygons Apply(const geo::Transform& t, const geo::Polygons& polygons) {
  geo::Polygons out;
  for (const geo::Polygon& p : polygons)
    out.push_back(t.Apply(p));
  return out;
}

bool Inside(const geo::Box& box, const geo::Polygons& room) {
  const geo::Polygons rect{geo::RectanglePolygon(box.minX, box.minY, box.maxX, box.maxY)};
  return geo::Area(geo::Difference(rect, room)) == 0;
}

// x positions for a box of the given width, from the thickest part of the
// room outward, so that the first that fits sits where the rib is fullest.
std::vector<double> CandidateXs(const geo::Polygons& room, double width) {
  const geo::Box box = geo::BoundsOf(room);
  double best = box.minX, bestHeight = -1;
  for (double x = box.minX; x <= box.maxX; x += 1) {
    double top = 0, bottom = 0;
    if (ribset::VerticalExtent(room, x, top, bottom) && top - bottom > bestHeight)
      best = x, bestHeight = top - bottom;
  }
  std::vector<double> xs;
  for (double x = box.minX; x + width <= box.maxX; x += 1)
    xs.push_back(x);
  std::sort(xs.begin(), xs.end(), [&](double a, double b) {
    return std::abs(a + width / 2 - best) < std::abs(b + width / 2 - best);
  });
  return xs;
}

std::optional<Text> FitText(const geo::Polygons& room, const std::string& text, double height) {
  Text label{Layer::Beschriftung, {0, 0}, height, text};
  const geo::Box extent = TextBox(label); // relative to the baseline's left end
  for (double x : CandidateXs(room, extent.Width())) {
    double top = 0, bottom = 0;
    if (!ribset::VerticalExtent(room, x + extent.Width() / 2, top, bottom))
      continue;
    const double y = (top + bottom) / 2 - (extent.minY + extent.maxY) / 2;
    geo::Box box;
    box.Add(geo::Point{x + extent.minX, y + extent.minY});
    box.Add(geo::Point{x + extent.maxX, y + extent.maxY});
    if (Inside(box, room)) {
      label.at = {x, y};
      return label;
    }
  }
  return std::nullopt;
}

// Lines as open paths clipped to an area; a closed ring first closed by its
// last point.
void AddClipped(Drawing& drawing, Layer layer, geo::Paths lines, const geo::Polygons& area) {
  for (geo::Path& part : geo::ClipOpenPaths(lines, area, true))
    drawing.lines.push_back({layer, std::move(part), false});
}

// Returns false when the rib is too small for even its number.
bool AddRib(Drawing& sheet, const ribset::Rib& rib, const geo::Polygons& kerfPath,
            const ribset::Placement& placement, double gap) {
  const geo::Transform& t = placement.transform;
  const geo::Polygons path = Apply(t, kerfPath);
  for (const geo::Polygon& part : path) {
    for (const geo::Path& hole : part.holes)
      sheet.lines.push_back({Layer::Schnitt, hole, true});
    sheet.lines.push_back({Layer::Schnitt, part.outer, true});
  }
  // Lines stay within the rib's own half of the gap, off its neighbours.
  geo::Path outline = t.Apply(rib.outline);
  outline.push_back(outline.front());
  geo::Paths lines{outline};
  for (const geo::Path& line : rib.lines)
    lines.push_back(t.Apply(line));
  AddClipped(sheet, Layer::Linien, lines, geo::Offset(path, gap / 2));
  const auto label = LabelInside(Apply(t, rib.cut), rib);
  if (label)
    sheet.texts.push_back(*label);
  return label.has_value();
}

} // namespace

std::optional<Text> LabelInside(const geo::Polygons& part, const ribset::Rib& rib) {
  const geo::Polygons room = geo::Offset(part, -kLabelMargin);
  const std::string number = std::to_string(rib.number);
  for (const std::string& text : {rib.label, "Rippe " + number, number})
    for (double height : kLabelHeights)
      if (auto label = FitText(room, text, height))
        return label;
  return std::nullopt;
}

std::vector<ribset::NestPart> NestPartsOf(const ribset::RibSet& set) {
  std::vector<ribset::NestPart> parts;
  for (const ribset::Rib& rib : set.ribs)
    parts.push_back(
        {"Rippe " + std::to_string(rib.number), ribset::KerfPath(rib.cut, set.design.laser.kerf)});
  return parts;
}

std::vector<Drawing> LayOutSheets(const ribset::RibSet& set,
                                  const std::vector<ribset::NestPart>& parts,
                                  const ribset::Nesting& nesting, std::vector<std::string>& notes,
                                  std::stop_token stop) {
  const ribset::LaserSettings& laser = set.design.laser;
  std::vector<Drawing> sheets(static_cast<std::size_t>(nesting.sheets));
  for (Drawing& sheet : sheets)
    sheet.lines.push_back({Layer::Tafel,
                           geo::RectanglePolygon(0, 0, laser.sheetWidth, laser.sheetHeight).outer,
                           true});
  for (std::size_t i = 0; i < set.ribs.size(); ++i) {
    if (stop.stop_requested())
      throw AbortError(); // the labels take as long as the nesting
    const ribset::Placement& placement = nesting.placements[i];
    if (!AddRib(sheets[static_cast<std::size_t>(placement.sheet)], set.ribs[i], parts[i].shape,
                placement, laser.gap))
      notes.push_back("Rippe " + std::to_string(set.ribs[i].number) +
                      ": die Beschriftung passt nicht in die Rippe.");
  }
  return sheets;
}

} // namespace velkori::vec
