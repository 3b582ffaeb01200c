#include "vector/SheetLayout.h"

#include "core/Errors.h"
#include "geometry/Clip.h"
#include "ribset/Kerf.h"
#include "vector/LabelRoom.h"
#include "vector/RibDrawing.h"
#include "vector/VectorWriter.h"

namespace velkori::vec {
namespace {

geo::Polygons Apply(const geo::Transform& t, const geo::Polygons& polygons) {
  geo::Polygons out;
  for (const geo::Polygon& p : polygons)
    out.push_back(t.Apply(p));
  return out;
}

std::optional<Text> FitText(const LabelRoom& room, const std::string& text, double height) {
  Text label{Layer::Beschriftung, {0, 0}, height, text};
  const geo::Box extent = TextBox(label); // its strokes, from the baseline's left end
  if (extent.empty)
    return std::nullopt;
  const std::optional<geo::Point> corner = room.Place(extent.Width(), extent.Height());
  if (!corner)
    return std::nullopt;
  label.at = {corner->x - extent.minX, corner->y - extent.minY};
  return label;
}

// Lines as open paths clipped to an area; a closed ring first closed by its
// last point.
void AddClipped(Drawing& drawing, Layer layer, geo::Paths lines, const geo::Polygons& area) {
  for (geo::Path& part : geo::ClipOpenPaths(lines, area, true))
    drawing.lines.push_back({layer, std::move(part), false});
}

// Where the laser burns: from just inside the part's edge to just beyond
// the kerf path, every ring (outline, notches, holes).
geo::Polygons BurntBand(const geo::Polygons& cut, const geo::Polygons& kerfPath) {
  return geo::Difference(geo::Offset(kerfPath, kOnCut), geo::Offset(cut, -kOnCut));
}

// A part the sheets cut: a rib, or the control surface's part behind it.
struct PartOf {
  const ribset::Rib* rib = nullptr;
  bool controlSurface = false;

  const geo::Polygons& Cut() const { return controlSurface ? rib->controlSurface : rib->cut; }
  std::string Name() const {
    return controlSurface ? ribset::ControlSurfaceLabel(*rib)
                          : "Rippe " + std::to_string(rib->number);
  }
};

// Rib by rib, each part's copies together, the control surface's after
// the rib's.
std::vector<PartOf> PartsOfSet(const ribset::RibSet& set) {
  std::vector<PartOf> parts;
  for (const ribset::Rib& rib : set.ribs)
    for (bool surface : {false, true})
      if (!surface || !rib.controlSurface.empty())
        for (int copy = 0; copy < set.design.copies; ++copy)
          parts.push_back({&rib, surface});
  return parts;
}

// Returns false when the part is too small for even its number.
bool AddRib(Drawing& sheet, const PartOf& part, const geo::Polygons& kerfPath,
            const ribset::Placement& placement, double gap) {
  const ribset::Rib& rib = *part.rib;
  const geo::Transform& t = placement.transform;
  const geo::Polygons path = Apply(t, kerfPath);
  const geo::Polygons cut = Apply(t, part.Cut());
  for (const geo::Polygon& part : path) {
    for (const geo::Path& hole : part.holes)
      sheet.lines.push_back({Layer::Schnitt, hole, true});
    sheet.lines.push_back({Layer::Schnitt, part.outer, true});
  }
  // Lines stay within the rib's own half of the gap, off its neighbours, and
  // off the cut: a planked rib's inner line is its cut edge.
  geo::Path outline = t.Apply(rib.outline);
  outline.push_back(outline.front());
  geo::Paths lines{outline};
  for (const geo::Path& line : rib.lines)
    lines.push_back(t.Apply(line));
  AddClipped(sheet, Layer::Linien, lines,
             geo::Difference(geo::Offset(path, gap / 2), BurntBand(cut, path)));
  // Off the tabs: they are snapped off once the rib is glued.
  const geo::Polygons body = rib.tabs.empty() ? cut : geo::Difference(cut, Apply(t, rib.tabs));
  const auto label = part.controlSurface ? LabelInside(body, ribset::ControlSurfaceLabel(rib),
                                                       std::to_string(rib.number) + " R")
                                         : LabelInside(body, rib);
  if (label)
    sheet.texts.push_back(*label);
  return label.has_value();
}

} // namespace

std::optional<Text> LabelInside(const geo::Polygons& part, const ribset::Rib& rib) {
  return LabelInside(part, rib.label, std::to_string(rib.number));
}

std::optional<Text> LabelInside(const geo::Polygons& part, const std::string& full,
                                const std::string& brief) {
  // The margin from the strokes' edges as drawn, not from their middles.
  const LabelRoom room(geo::Offset(part, -(kLabelMargin + kSvgLineWidth / 2)));
  for (const std::string& text : {full, brief})
    for (double height : kLabelHeights)
      if (auto label = FitText(room, text, height))
        return label;
  return std::nullopt;
}

std::vector<ribset::NestPart> NestPartsOf(const ribset::RibSet& set) {
  std::vector<ribset::NestPart> parts;
  for (const PartOf& part : PartsOfSet(set))
    parts.push_back({part.Name(), ribset::KerfPath(part.Cut(), set.design.laser.kerf)});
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
  // The parts in NestPartsOf's order, each part's copies together.
  const std::vector<PartOf> of = PartsOfSet(set);
  const auto copies = static_cast<std::size_t>(set.design.copies);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (stop.stop_requested())
      throw AbortError(); // the labels take as long as the nesting
    const ribset::Placement& placement = nesting.placements[i];
    if (!AddRib(sheets[static_cast<std::size_t>(placement.sheet)], of[i], parts[i].shape, placement,
                laser.gap) &&
        i % copies == 0)
      notes.push_back(of[i].Name() + ": die Beschriftung passt nicht in die Rippe.");
  }
  return sheets;
}

} // namespace velkori::vec
