/*
 * Writes a drawing as one SVG document, built whole in a string and appended to the sink in one
 * call. The drawing's bounds plus a 5 mm margin set the page size. Each layer listed in
 * drawing.layers becomes an Inkscape layer group styled for that layer, holding that layer's lines
 * and then its texts; each text is a group of stroke polylines from TextStrokes, titled with its
 * escaped words. Every coordinate passes through WithoutRepeats and MmNumber, with y turned
 * downward.
 */
#include "vector/VectorWriter.h"

#include "vector/StrokeFont.h"

namespace velkori::vec {
namespace {

constexpr double kMargin = 5; // mm around the drawing

// Replaces the four characters that would break the title's text or a double-quoted attribute;
// every other byte, UTF-8 included, is copied unchanged.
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

// Each layer's style is a stroke without fill; the sheet's outline on Tafel is drawn twice as wide
// as the others.
std::string StyleOf(Layer layer) {
  const auto line = [](const char* colour, double width) {
    return std::string("fill:none;stroke:") + colour + ";stroke-width:" + MmNumber(width);
  };
  switch (layer) {
  case Layer::Schnitt: return line("#ff0000", kSvgLineWidth);
  case Layer::Linien: return line("#0000ff", kSvgLineWidth);
  case Layer::Beschriftung: return line("#000000", kSvgLineWidth);
  case Layer::Tafel: return line("#000000", 2 * kSvgLineWidth);
  case Layer::Bauplan: return line("#000000", kSvgLineWidth);
  }
  // Reached only for a Layer value outside the cases above; the group then has an empty style.
  return "";
}

} // namespace

void SvgWriter::WriteTo(const Drawing& drawing, ByteSink& sink) const {
  geo::Box box = drawing.Bounds();
  // An empty drawing's box becomes the single point at the origin, so the page is the margins
  // alone, 10 mm square.
  if (box.empty)
    box.Add(geo::Point{0, 0});
  const double width = box.Width() + 2 * kMargin, height = box.Height() + 2 * kMargin;
  // SVG counts y downward: the drawing's top edge becomes 0.
  const auto x = [&](double v) { return MmNumber(v - box.minX + kMargin); };
  // Example: with box.maxY 100, a point at y 100 is written as 5 and one at y 0 as 105.
  const auto y = [&](double v) { return MmNumber(box.maxY + kMargin - v); };

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                    "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
                    "version=\"1.1\" width=\"" +
                    MmNumber(width) + "mm\" height=\"" + MmNumber(height) + "mm\" viewBox=\"0 0 " +
                    MmNumber(width) + " " + MmNumber(height) + "\">\n";
  // The points as SVG writes them: "x,y x,y ...".
  const auto points = [&](const geo::Path& path, bool closed) {
    // A closed path drops a last point that equals its first, since <polygon> closes itself.
    const geo::Path kept = WithoutRepeats(path, closed);
    std::string text;
    for (std::size_t i = 0; i < kept.size(); ++i)
      text += (i ? " " : "") + x(kept[i].x) + "," + y(kept[i].y);
    return text;
  };
  int id = 0;
  // Layers are written in drawing.layers order, and lines or texts on a layer missing from that
  // list are not written. Each layer scans every line and text once.
  for (Layer layer : drawing.layers) {
    const std::string name = LayerName(layer);
    out += "<g inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\" id=\"layer" +
           std::to_string(++id) + "\" style=\"" + StyleOf(layer) + "\">\n";
    for (const Polyline& line : drawing.lines) {
      // An empty line is skipped so that no element gets an empty points attribute.
      if (line.layer != layer || line.points.empty())
        continue;
      out += (line.closed ? "<polygon points=\"" : "<polyline points=\"") +
             points(line.points, line.closed) + "\"/>\n";
    }
    // A text is its strokes, its words the group's title for programs to read.
    for (const Text& text : drawing.texts) {
      if (text.layer != layer)
        continue;
      out += "<g><title>" + Escaped(text.text) + "</title>\n";
      for (const geo::Path& stroke : TextStrokes(text))
        out += "<polyline points=\"" + points(stroke, false) + "\"/>\n";
      out += "</g>\n";
    }
    out += "</g>\n";
  }
  out += "</svg>\n";
  sink.Append(out);
}

} // namespace velkori::vec
