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

// A part the sheets cut: a rib, the control surface's part behind it, or
// a shear web.
struct PartOf {
  const ribset::Rib* rib = nullptr; // none for a web
  bool controlSurface = false;
  const ribset::WebPart* web = nullptr;

  const geo::Polygons& Cut() const {
    if (web)
      return web->shape;
    return controlSurface ? rib->controlSurface : rib->cut;
  }
  std::string Name() const {
    if (web)
      return web->label;
    return controlSurface ? ribset::ControlSurfaceLabel(*rib)
                          : "Rippe " + std::to_string(rib->number);
  }
};

// Rib by rib, each part's copies together, the control surface's after
// the rib's; then the webs, each as many times.
std::vector<PartOf> PartsOfSet(const ribset::RibSet& set) {
  std::vector<PartOf> parts;
  for (const ribset::Rib& rib : set.ribs)
    for (bool surface : {false, true})
      if (!surface || !rib.controlSurface.empty())
        for (int copy = 0; copy < set.design.copies; ++copy)
          parts.push_back({&rib, surface});
  for (const ribset::WebPart& web : set.webs)
    for (int copy = 0; copy < set.design.copies; ++copy)
      parts.push_back({nullptr, false, &web});
  return parts;
}

void AddKerfPath(Drawing& sheet, const geo::Polygons& path) {
  for (const geo::Polygon& part : path) {
    for (const geo::Path& hole : part.holes)
      sheet.lines.push_back({Layer::Schnitt, hole, true});
    sheet.lines.push_back({Layer::Schnitt, part.outer, true});
  }
}

// Returns false when the part is too small for even its number.
bool AddRib(Drawing& sheet, const PartOf& part, const geo::Polygons& kerfPath,
            const ribset::Placement& placement, double gap) {
  const ribset::Rib& rib = *part.rib;
  const geo::Transform& t = placement.transform;
  const geo::Polygons path = Apply(t, kerfPath);
  const geo::Polygons cut = Apply(t, part.Cut());
  AddKerfPath(sheet, path);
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

// A web stands on the sheet with its length upright; its label runs along
// it, reading upward, so that it has the web's length for its room. Returns
// false when not even the bay's numbers fit.
bool AddWeb(Drawing& sheet, const ribset::WebPart& web, const geo::Polygons& kerfPath,
            const ribset::Placement& placement) {
  const geo::Transform& t = placement.transform;
  AddKerfPath(sheet, Apply(t, kerfPath));
  // Turned back a quarter, the web lies along x: the label is placed
  // upright there and turned up with it.
  const geo::Transform back{0, -1, 1, 0, 0, 0};
  const geo::Transform up{0, 1, -1, 0, 0, 0};
  // "Steg 3–4" without its first word: the bay's numbers.
  const std::string brief = web.label.substr(web.label.find(' ') + 1);
  std::optional<Text> label = LabelInside(Apply(t.Then(back), web.shape), web.label, brief);
  if (!label)
    return false;
  label->at = up.Apply(label->at);
  label->angle = 90;
  sheet.texts.push_back(*label);
  return true;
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
  for (const PartOf& part : PartsOfSet(set)) {
    // A web is cut with the grain along its height. The sheet's grain runs
    // along x, as the ribs' chords do: a web stands with its length upright.
    std::vector<int> turns;
    if (part.web)
      turns = {1, 3};
    parts.push_back({part.Name(), ribset::KerfPath(part.Cut(), set.design.laser.kerf), turns});
  }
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
    Drawing& sheet = sheets[static_cast<std::size_t>(placement.sheet)];
    const bool labelled = of[i].web ? AddWeb(sheet, *of[i].web, parts[i].shape, placement)
                                    : AddRib(sheet, of[i], parts[i].shape, placement, laser.gap);
    if (!labelled && i % copies == 0)
      notes.push_back(of[i].Name() + (of[i].web ? ": die Beschriftung passt nicht in den Steg."
                                                : ": die Beschriftung passt nicht in die Rippe."));
  }
  return sheets;
}

} // namespace velkori::vec
