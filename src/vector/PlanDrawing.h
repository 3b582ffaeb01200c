#pragma once
// The building plan as a drawing of its own on the layer "Bauplan": what
// the SVG and DXF writers spell and the plan's pages put on paper.
#include "plan/Plan.h"
#include "vector/Drawing.h"

namespace velkori::vec {

// Every line and label of the plan on "Bauplan", the labels placed by
// their strokes' extent as the plan aligns them.
Drawing PlanDrawing(const plan::Plan& plan);

} // namespace velkori::vec
