/*
 * Holds what the writers share: the millimetre number format, the removal of points that would
 * print the same, the choice of writer by file extension, and writing to a string or atomically to
 * a file through WriteTo.
 */
#include "vector/VectorWriter.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "core/SaveFile.h"

#include <cmath>

namespace velkori::vec {

std::string MmNumber(double value) {
  return FileNumber(value, 4);
}

geo::Path WithoutRepeats(const geo::Path& path, bool closed) {
  // Written with 4 decimals: equal when they round to the same 0.1 µm.
  const auto same = [](geo::Point a, geo::Point b) {
    // Compares the points at the written precision. Example: x 1.00004 and 1.00001 both round to
    // 10000, so the second point is dropped.
    return std::round(a.x * 1e4) == std::round(b.x * 1e4) &&
           std::round(a.y * 1e4) == std::round(b.y * 1e4);
  };
  geo::Path out;
  for (geo::Point p : path)
    if (out.empty() || !same(out.back(), p))
      out.push_back(p);
  // A path whose points all write the same keeps one point, even when closed.
  while (closed && out.size() > 1 && same(out.back(), out.front()))
    out.pop_back();
  return out;
}

std::unique_ptr<VectorWriter> WriterFor(const std::string& fileName) {
  const auto endsWith = [&fileName](const char* extension) {
    const std::string_view ext(extension);
    // The name must be longer than the extension, so a name that is only ".svg" gives null.
    return fileName.size() > ext.size() &&
           SameIgnoringCase(std::string_view(fileName).substr(fileName.size() - ext.size()), ext);
  };
  if (endsWith(".svg"))
    return std::make_unique<SvgWriter>();
  if (endsWith(".dxf"))
    return std::make_unique<DxfWriter>();
  return nullptr;
}

std::string VectorWriter::Write(const Drawing& drawing) const {
  StringSink sink;
  WriteTo(drawing, sink);
  return std::move(sink.Text());
}

void WriteDrawing(const std::string& fileName, const Drawing& drawing, const VectorWriter& writer) {
  WriteFileAtomically(fileName, [&](ByteSink& sink) { writer.WriteTo(drawing, sink); });
}

} // namespace velkori::vec
