#include "vector/VectorWriter.h"

namespace velkori::vec {
namespace {

constexpr double kMargin = 5; // mm around the drawing

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
    }
  }
  return out;
}

const char* StyleOf(Layer layer) {
  switch (layer) {
  case Layer::Schnitt: return "fill:none;stroke:#ff0000;stroke-width:0.1";
  case Layer::Linien: return "fill:none;stroke:#0000ff;stroke-width:0.1";
  case Layer::Beschriftung: return "fill:#000000;stroke:none";
  case Layer::Tafel: return "fill:none;stroke:#000000;stroke-width:0.2";
  }
  return "";
}

} // namespace

void SvgWriter::WriteTo(const Drawing& drawing, ByteSink& sink) const {
  geo::Box box = drawing.Bounds();
  if (box.empty)
    box.Add(geo::Point{0, 0});
  const double width = box.Width() + 2 * kMargin, height = box.Height() + 2 * kMargin;
  // SVG counts y downward: the drawing's top edge becomes 0.
  const auto x = [&](double v) { return MmNumber(v - box.minX + kMargin); };
  const auto y = [&](double v) { return MmNumber(box.maxY + kMargin - v); };

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                    "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
                    "version=\"1.1\" width=\"" +
                    MmNumber(width) + "mm\" height=\"" + MmNumber(height) + "mm\" viewBox=\"0 0 " +
                    MmNumber(width) + " " + MmNumber(height) + "\">\n";
  int id = 0;
  for (Layer layer : kLayers) {
    const std::string name = LayerName(layer);
    out += "<g inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\" id=\"layer" +
           std::to_string(++id) + "\" style=\"" + StyleOf(layer) + "\">\n";
    for (const Polyline& line : drawing.lines) {
      if (line.layer != layer || line.points.empty())
        continue;
      const geo::Path points = WithoutRepeats(line.points, line.closed);
      out += line.closed ? "<polygon points=\"" : "<polyline points=\"";
      for (std::size_t i = 0; i < points.size(); ++i)
        out += (i ? " " : "") + x(points[i].x) + "," + y(points[i].y);
      out += "\"/>\n";
    }
    for (const Text& text : drawing.texts) {
      if (text.layer != layer)
        continue;
      // font-size is the em height; a cap height is about 0.7 of it.
      out += "<text x=\"" + x(text.at.x) + "\" y=\"" + y(text.at.y) + "\" font-size=\"" +
             MmNumber(text.height / 0.7) + "\" font-family=\"sans-serif\">" + Escaped(text.text) +
             "</text>\n";
    }
    out += "</g>\n";
  }
  out += "</svg>\n";
  sink.Append(out);
}

} // namespace velkori::vec
