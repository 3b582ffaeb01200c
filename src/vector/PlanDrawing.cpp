#include "vector/PlanDrawing.h"

#include "vector/StrokeFont.h"

#include <cmath>
#include <numbers>

namespace velkori::vec {
namespace {

// The text whose strokes stand where the label says: its start, middle or
// end along the baseline at label.at, its capitals centred across it.
Text Placed(const plan::Label& label) {
  const Text upright{Layer::Bauplan, {0, 0}, label.height, label.text};
  const geo::Box box = TextBox(upright);
  double along = box.empty ? 0 : box.minX;
  if (label.align == plan::Align::Middle)
    along = box.empty ? 0 : (box.minX + box.maxX) / 2;
  if (label.align == plan::Align::End)
    along = box.empty ? 0 : box.maxX;
  const double radians = label.angle * std::numbers::pi / 180;
  const geo::Point forward{std::cos(radians), std::sin(radians)};
  const geo::Point up{-forward.y, forward.x};
  const geo::Point origin = label.at - along * forward - (label.height / 2) * up;
  return {Layer::Bauplan, origin, label.height, label.text, label.angle};
}

} // namespace

Drawing PlanDrawing(const plan::Plan& plan) {
  Drawing drawing;
  drawing.layers = {Layer::Bauplan};
  for (const plan::Line& line : plan.lines)
    drawing.lines.push_back({Layer::Bauplan, line.points, line.closed});
  for (const plan::Label& label : plan.labels)
    drawing.texts.push_back(Placed(label));
  return drawing;
}

} // namespace velkori::vec
