#pragma once
// A drawing in millimetres, y up, on named layers: what the SVG and DXF
// writers spell and the page drawing puts on paper. The layout is decided
// once, here; each writer only spells it.
#include "geometry/Geometry.h"

#include <iterator>
#include <string>
#include <vector>

namespace velkori::vec {

enum class Layer { Schnitt, Linien, Beschriftung, Tafel, Bauplan };

// The layers of the ribs' files, in their order.
constexpr Layer kLayers[] = {Layer::Schnitt, Layer::Linien, Layer::Beschriftung, Layer::Tafel};

// "Schnitt" (what a cutter follows), "Linien" (outline, inner lines, marks),
// "Beschriftung" (labels), "Tafel" (the sheet: check bar, page furniture),
// "Bauplan" (the building plan, a file of its own).
const char* LayerName(Layer layer);

struct Polyline {
  Layer layer = Layer::Linien;
  geo::Path points;
  bool closed = false;
};

struct Text {
  Layer layer = Layer::Beschriftung;
  geo::Point at;       // left end of the baseline
  double height = 3.5; // cap height in mm
  std::string text;    // UTF-8; drawn as the strokes of TextStrokes
  // Degrees counter-clockwise about at (90 reads upward). Only the strokes
  // turn: a page with turned texts draws them through TextsAsLines.
  double angle = 0;
};

struct Drawing {
  std::vector<Polyline> lines;
  std::vector<Text> texts;
  // The layers its files declare, in this order, used or not.
  std::vector<Layer> layers{std::begin(kLayers), std::end(kLayers)};

  // Lines and texts (a text by its strokes).
  geo::Box Bounds() const;
};

// The box round a text's strokes (StrokeFont): the room it takes, exactly.
geo::Box TextBox(const Text& text);

} // namespace velkori::vec
