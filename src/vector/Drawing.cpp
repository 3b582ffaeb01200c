/*
 * Names each layer for the writers, and bounds a drawing by its lines' points and by the box round
 * each text's strokes, so a text counts only as far as its strokes reach.
 */
#include "vector/Drawing.h"

#include "vector/StrokeFont.h"

namespace velkori::vec {

const char* LayerName(Layer layer) {
  switch (layer) {
  case Layer::Schnitt: return "Schnitt";
  case Layer::Linien: return "Linien";
  case Layer::Beschriftung: return "Beschriftung";
  case Layer::Tafel: return "Tafel";
  case Layer::Bauplan: return "Bauplan";
  }
  // An enum value outside the switch is written as layer "0".
  return "0";
}

geo::Box TextBox(const Text& text) {
  return geo::BoundsOf(TextStrokes(text));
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
