#include "vector/RibDrawing.h"

#include "core/Errors.h"
#include "vector/VectorWriter.h"

namespace velkori::vec {
namespace {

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

} // namespace

Drawing RibDrawing(const ribset::Rib& rib) {
  Drawing drawing;
  for (const geo::Polygon& part : rib.cut) {
    drawing.lines.push_back({Layer::Schnitt, part.outer, true});
    for (const geo::Path& hole : part.holes)
      drawing.lines.push_back({Layer::Schnitt, hole, true});
  }
  drawing.lines.push_back({Layer::Linien, rib.outline, true});
  for (const geo::Path& line : rib.lines)
    drawing.lines.push_back({Layer::Linien, line, false});
  const geo::Box box = drawing.Bounds();
  drawing.texts.push_back(
      {Layer::Beschriftung, {box.minX, box.minY - 2 - kLabelHeight}, kLabelHeight, rib.label});
  return drawing;
}

Drawing LayOutRibs(const std::vector<ribset::Rib>& ribs) {
  Drawing all;
  double top = 0; // the next block's upper edge
  for (const ribset::Rib& rib : ribs) {
    const Drawing one = RibDrawing(rib);
    const geo::Box box = one.Bounds();
    const double dy = top - box.maxY;
    Append(all, one, dy);
    top = box.minY + dy - kRibGap;
  }
  return all;
}

void ExportRibSet(const ribset::RibSet& set, const std::string& outputPath) {
  const std::unique_ptr<VectorWriter> writer = WriterFor(outputPath);
  if (!writer)
    throw AppError(outputPath + ": unbekannter Dateityp; möglich sind .pdf, .svg und .dxf.");
  try {
    WriteDrawing(outputPath, LayOutRibs(set.ribs), *writer);
  } catch (const InOutError& error) {
    throw InOutError(error.Code(), outputPath + ": " + error.what()); // say which file
  }
}

} // namespace velkori::vec
