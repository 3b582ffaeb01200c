#pragma once
// One small writer family over one drawing model: SVG and DXF in mm.
#include "core/SaveFile.h"
#include "vector/Drawing.h"

#include <memory>
#include <string>

namespace velkori::vec {

// How wide the SVG draws cuts, lines and labels (mm).
constexpr double kSvgLineWidth = 0.1;

class VectorWriter {
public:
  virtual ~VectorWriter() = default;
  // The file's bytes into the sink, as they are made.
  virtual void WriteTo(const Drawing& drawing, ByteSink& sink) const = 0;
  // The whole file's bytes.
  std::string Write(const Drawing& drawing) const;
};

// SVG 1.1: width and height in mm, a viewBox of one unit to the millimetre,
// layers as Inkscape layer groups; y turned downward as SVG counts it. A
// text is a group of its strokes, its words the group's <title>.
class SvgWriter : public VectorWriter {
public:
  void WriteTo(const Drawing& drawing, ByteSink& sink) const override;
};

// DXF R2000 (AC1015) in mm ($INSUNITS 4): LWPOLYLINE for lines (closed where
// the line is), one layer each; a text as the LWPOLYLINEs of its strokes on
// its layer and its words as TEXT (Windows-1252) on the layer
// "Beschriftungstext", which is off. Streams: a drawing of any size takes
// no more than a few lines of text.
class DxfWriter : public VectorWriter {
public:
  void WriteTo(const Drawing& drawing, ByteSink& sink) const override;
};

// The writer for a file name's extension (.svg, .dxf, any case), or null.
std::unique_ptr<VectorWriter> WriterFor(const std::string& fileName);

// Writes the drawing whole or not at all (raises InOutError on failure),
// straight into the save's temporary file.
void WriteDrawing(const std::string& fileName, const Drawing& drawing, const VectorWriter& writer);

// The path without points that would be written the same as the one
// before (Clipper's rounding leaves such pairs); closed: nor a last point
// written as the first.
geo::Path WithoutRepeats(const geo::Path& path, bool closed);

// Millimetres as written: up to 4 decimals, "." as the point, no trailing zeros.
std::string MmNumber(double value);

} // namespace velkori::vec
