#include "vector/Drawing.h"

namespace velkori::vec {

const char* LayerName(Layer layer) {
  switch (layer) {
  case Layer::Schnitt: return "Schnitt";
  case Layer::Linien: return "Linien";
  case Layer::Beschriftung: return "Beschriftung";
  case Layer::Tafel: return "Tafel";
  }
  return "0";
}

geo::Box TextBox(const Text& text) {
  std::size_t characters = 0;
  for (unsigned char c : text.text)
    if ((c & 0xC0) != 0x80) // count UTF-8 sequences, not bytes
      ++characters;
  geo::Box box;
  box.Add(geo::Point{text.at.x, text.at.y - 0.3 * text.height});
  box.Add(geo::Point{text.at.x + 0.6 * text.height * static_cast<double>(characters),
                     text.at.y + text.height});
  return box;
}

geo::Box Drawing::Bounds() const {
  geo::Box box;
  for (const Polyline& line : lines)
    box.Add(geo::BoundsOf(line.points));
  for (const Text& text : texts)
    box.Add(TextBox(text));
  return box;
}

} // namespace velkori::vec
