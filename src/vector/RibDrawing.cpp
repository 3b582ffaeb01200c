/*
 * Builds the drawings that a rib-set export writes: each rib or web part in its own frame, stacked
 * downward into one drawing, or nested onto laser sheets through LayOutSheets. Cut contours become
 * kerf paths on "Schnitt", with each part's holes ahead of its outer ring. Outlines, inner lines
 * and the board line go on "Linien". Labels are placed below a part, or inside it through
 * LabelRoom. RibDrawing inserts the rib's label at the front of the texts, and AddControlSurface
 * depends on it being there. The file also names the per-sheet files, finds the files an earlier,
 * larger export left behind, and words the German summary.
 */
#include "vector/RibDrawing.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/SaveFile.h"
#include "geometry/Clip.h"
#include "ribset/Kerf.h"
#include "vector/LabelRoom.h"
#include "vector/SheetLayout.h"
#include "vector/VectorWriter.h"

#include <filesystem>

namespace velkori::vec {
namespace {

// Shifts every line and text in y only, keeping layer and closure, so stacked blocks keep their
// own x.
void Append(Drawing& to, const Drawing& from, double dy) {
  const geo::Transform move = geo::Transform::Translation(0, dy);
  for (Polyline line : from.lines) {
    line.points = move.Apply(line.points);
    to.lines.push_back(std::move(line));
  }
  for (Text text : from.texts) {
    text.at = move.Apply(text.at);
    to.texts.push_back(std::move(text));
  }
}

void AddCut(Drawing& drawing, const geo::Polygons& cut, double kerf) {
  // For each part the holes are pushed before its outer ring, so inner contours come first in the
  // output.
  for (const geo::Polygon& part : ribset::KerfPath(cut, kerf)) {
    for (const geo::Path& hole : part.holes)
      drawing.lines.push_back({Layer::Schnitt, hole, true});
    drawing.lines.push_back({Layer::Schnitt, part.outer, true});
  }
}

// What a label's strokes may cover inside a part: the margin kept from
// their drawn edges, not from their middles.
geo::Polygons RoomInside(const geo::Polygons& part) {
  // A negative offset shrinks the part: the margin plus half the drawn line width.
  return geo::Offset(part, -(kLabelMargin + kSvgLineWidth / 2));
}

// Moves label to where it lies wholly in room as drawn; false where it fits
// nowhere.
bool PlaceInside(const LabelRoom& room, Text& label, const TextExtent& drawn = TextBox) {
  const geo::Box extent = drawn(label);
  // Asks the room for a free spot as large as the label's drawn box, then shifts the start by -min
  // so the box's lower-left corner lands there: extent min (0.3, -0.1) and corner (10, 5) give at
  // (9.7, 5.1).
  const auto corner = room.Place(extent.Width(), extent.Height());
  if (corner)
    label.at = {corner->x - extent.minX, corner->y - extent.minY};
  return corner.has_value();
}

// The building board's line, dashed, across the rib and its tabs, and its
// name inside the rib (off the tabs, which are snapped off).
void AddBoard(Drawing& drawing, const ribset::Rib& rib) {
  // Without a board there is neither the dashed line nor the "Helling" label.
  if (!rib.board)
    return;
  const geo::Polygons parts = geo::Union(rib.cut, rib.controlSurface);
  const geo::Box box = geo::BoundsOf(parts);
  const double y = *rib.board;
  // Dashes of kBoardDash with gaps of kBoardDashGap, from the overhang on the left to the overhang
  // on the right, the last one cut short: for a box from 0 to 20, dashes start at -5, 1, 7, 13 and
  // 19, the last ending at min(23, 25).
  for (double x = box.minX - kBoardOverhang; x < box.maxX + kBoardOverhang;
       x += kBoardDash + kBoardDashGap)
    drawing.lines.push_back(
        {Layer::Linien, {{x, y}, {std::min(x + kBoardDash, box.maxX + kBoardOverhang), y}}, false});
  // The tabs are removed first, so the name never lands on a part that gets snapped off.
  const LabelRoom room(RoomInside(geo::Difference(rib.cut, rib.tabs)));
  // Heights are tried in the order kLabelHeights lists them; the first that fits wins, and if none
  // fits no name is drawn.
  for (double height : kLabelHeights) {
    Text label{Layer::Beschriftung, {0, 0}, height, "Helling"};
    if (PlaceInside(room, label)) {
      drawing.texts.push_back(label);
      return;
    }
  }
}

// The control surface's part where it sits behind the rib, its label under
// it, a line lower where it would run into the rib's.
void AddControlSurface(Drawing& drawing, const ribset::Rib& rib, double kerf, double labelY) {
  if (rib.controlSurface.empty())
    return;
  AddCut(drawing, rib.controlSurface, kerf);
  // The rib's label, valid only because RibDrawing inserts it at the front before calling this; a
  // text inserted ahead of it would break the overlap test.
  const Text& ribLabel = drawing.texts.front();
  Text label{Layer::Beschriftung,
             {geo::BoundsOf(rib.controlSurface).minX, labelY},
             kLabelHeight,
             ribset::ControlSurfaceTemplateLabel(rib)};
  geo::Box ribBox = TextBox(ribLabel), box = TextBox(label);
  // Widens the rib label's box by two label heights, so that a label merely starting close after
  // it also counts as overlapping.
  ribBox.maxX += 2 * kLabelHeight; // a space's room between the two
  if (ribBox.Overlaps(box))
    label.at.y -= 2 + kLabelHeight;
  drawing.texts.push_back(label);
}

} // namespace

Drawing RibDrawing(const ribset::Rib& rib, double kerf) {
  Drawing drawing;
  AddCut(drawing, rib.cut, kerf);
  drawing.lines.push_back({Layer::Linien, rib.outline, true});
  for (const geo::Path& line : rib.lines)
    drawing.lines.push_back({Layer::Linien, line, false});
  AddBoard(drawing, rib);
  Drawing cutOnly;
  AddCut(cutOnly, rib.controlSurface, kerf);
  // The box includes the control surface's cut, so the shared label line sits below both parts.
  geo::Box box = drawing.Bounds();
  if (!cutOnly.lines.empty())
    box.Add(cutOnly.Bounds());
  // 2 mm plus a label height below the lowest point: for minY -40 the baseline sits at -45.5.
  const double labelY = box.minY - 2 - kLabelHeight;
  // Inserted at the front rather than appended; AddControlSurface reads texts.front() as this
  // label.
  drawing.texts.insert(
      drawing.texts.begin(),
      {Layer::Beschriftung, {box.minX, labelY}, kLabelHeight, ribset::TemplateLabel(rib)});
  AddControlSurface(drawing, rib, kerf, labelY);
  return drawing;
}

Drawing WebDrawing(const ribset::WebPart& web, double kerf, const TextExtent& extent) {
  Drawing drawing;
  AddCut(drawing, web.shape, kerf);
  Text label{Layer::Beschriftung, {0, 0}, kLabelHeight, ribset::WebTemplateLabel(web)};
  // If the label does not fit inside the shape, it falls back to the spot below the drawing's box,
  // as for ribs.
  if (!PlaceInside(LabelRoom(RoomInside(web.shape)), label, extent)) {
    const geo::Box box = drawing.Bounds();
    label.at = {box.minX, box.minY - 2 - kLabelHeight};
  }
  drawing.texts.push_back(label);
  return drawing;
}

Drawing LayOutRibs(const std::vector<ribset::Rib>& ribs, double kerf,
                   const std::vector<ribset::WebPart>& webs) {
  Drawing all;
  double top = 0; // the next block's upper edge
  // Moves each block so its top meets top, then sets top one gap below its bottom: a first block
  // spanning y -10..30 gets dy -30, and top becomes -45; a next block with maxY 20 gets dy -65.
  const auto stack = [&](const Drawing& one) {
    const geo::Box box = one.Bounds();
    const double dy = top - box.maxY;
    Append(all, one, dy);
    top = box.minY + dy - kRibGap;
  };
  for (const ribset::Rib& rib : ribs)
    stack(RibDrawing(rib, kerf));
  for (const ribset::WebPart& web : webs)
    stack(WebDrawing(web, kerf));
  return all;
}

std::vector<std::string> SummaryLines(const ExportSummary& summary,
                                      const ribset::LaserSettings& laser) {
  std::vector<std::string> lines;
  // Zero sheets means no nesting, so no sheet line is added; "Tafel" and "Tafeln" follow the
  // counts.
  if (summary.sheets > 0)
    lines.push_back(std::to_string(summary.sheets) +
                    (summary.sheets == 1 ? " Tafel " : " Tafeln ") +
                    GermanNumber(laser.sheetWidth) + " × " + GermanNumber(laser.sheetHeight) +
                    " mm, Ausnutzung " + GermanNumber(100 * summary.sheetUse) + " % (weniger als " +
                    std::to_string(summary.sheetLowerBound) +
                    (summary.sheetLowerBound == 1 ? " Tafel ist nicht möglich)"
                                                  : " Tafeln sind nicht möglich)"));
  lines.insert(lines.end(), summary.notes.begin(), summary.notes.end());
  if (!summary.leftOver.empty()) {
    // Never deleted unasked: the user may still want them.
    std::string names;
    // Only the file names are listed, comma-separated, without their folders.
    for (const std::string& path : summary.leftOver)
      names += (names.empty() ? "" : ", ") + std::filesystem::path(path).filename().string();
    lines.push_back("Von einem früheren Export übrig, nicht gelöscht: " + names);
  }
  return lines;
}

std::vector<std::string> SheetFileNames(const std::string& outputPath, int sheets) {
  // Without nesting, the single file is the output path unchanged.
  if (sheets == 0)
    return {outputPath};
  const std::size_t slash = outputPath.rfind('/');
  const std::size_t dot = outputPath.rfind('.');
  // A dot counts as the extension only after the last '/': "rib.svg" gives "rib-1.svg",
  // "rib-2.svg", while "out/v1.2/rib" gives "out/v1.2/rib-1".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? outputPath.substr(0, dot) : outputPath;
  const std::string extension = hasExtension ? outputPath.substr(dot) : "";
  std::vector<std::string> names;
  for (int i = 1; i <= sheets; ++i)
    names.push_back(stem + "-" + std::to_string(i) + extension);
  return names;
}

ExportLayout LayOutForExport(const ribset::RibSet& set, std::stop_token stop) {
  const ribset::LaserSettings& laser = set.design.laser;
  ExportLayout layout;
  layout.summary.notes = set.notes;
  // Without nesting there is one drawing of all parts, and summary.sheets stays 0, which
  // SheetFileNames maps to the path itself.
  if (!laser.Nests()) {
    layout.drawings.push_back(LayOutRibs(set.ribs, laser.kerf, set.webs));
    return layout;
  }
  const ribset::NestOptions options{laser.sheetWidth, laser.sheetHeight, laser.gap, laser.mayTurn};
  const std::vector<ribset::NestPart> parts = NestPartsOf(set);
  // Both the nesting and the sheet labelling take stop and may raise AbortError.
  const ribset::Nesting nesting = ribset::NestParts(parts, options, set.fileName, stop);
  layout.drawings = LayOutSheets(set, parts, nesting, layout.summary.notes, stop);
  layout.summary.sheets = nesting.sheets;
  layout.summary.sheetUse = nesting.SheetUse(options);
  layout.summary.sheetLowerBound = ribset::SheetLowerBound(nesting.partArea, options);
  return layout;
}

std::vector<std::string> LeftOverSheetFiles(const std::string& outputPath, int sheets) {
  std::vector<std::string> left;
  // Counts up from sheets+1 until a name is absent: with sheets 0 the check begins at NAME-1.EXT.
  for (int k = sheets + 1;; ++k) {
    const std::string name = SheetFileNames(outputPath, k).back();
    std::error_code error;
    // symlink_status rather than status, so a link counts as present even when its target is gone;
    // the error code keeps a failed lookup from throwing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(name, error)))
      return left;
    left.push_back(name);
  }
}

} // namespace velkori::vec
