// The plan as a drawing: every line and label on "Bauplan", the labels'
// strokes standing where the plan aligns them, and files that declare only
// the plan's layer.
#include "vector/PlanDrawing.h"

#include "vector/StrokeFont.h"
#include "vector/VectorWriter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velkori;

namespace {

// Digits fill their capitals' height exactly: 3.5 mm from the baseline up.
constexpr double kHeight = 3.5;

geo::Box StrokesOf(const plan::Label& label) {
  plan::Plan p;
  p.labels.push_back(label);
  const vec::Drawing drawing = vec::PlanDrawing(p);
  EXPECT_EQ(drawing.texts.size(), 1u);
  return geo::BoundsOf(vec::TextStrokes(drawing.texts.front()));
}

} // namespace

TEST(PlanDrawing, LabelsStandWhereThePlanAlignsThem) {
  struct Case {
    const char* name;
    double angle;
    plan::Align align;
    // Where the strokes' box must lie about the label's point (100, 50).
    double minX, maxX, minY, maxY; // NaN: free
  };
  const double free = std::nan("");
  const Case cases[] = {
      {"start, level", 0, plan::Align::Start, 100, free, 50 - kHeight / 2, 50 + kHeight / 2},
      {"end, level", 0, plan::Align::End, free, 100, 50 - kHeight / 2, 50 + kHeight / 2},
      {"end, upward", 90, plan::Align::End, 100 - kHeight / 2, 100 + kHeight / 2, free, 50},
      {"start, upward", 90, plan::Align::Start, 100 - kHeight / 2, 100 + kHeight / 2, 50, free},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const geo::Box box =
        StrokesOf({plan::Kind::Dimension, {100, 50}, kHeight, c.angle, c.align, "1234"});
    const auto expect = [](double got, double wanted) {
      if (!std::isnan(wanted)) {
        EXPECT_NEAR(got, wanted, 1e-9);
      }
    };
    expect(box.minX, c.minX);
    expect(box.maxX, c.maxX);
    expect(box.minY, c.minY);
    expect(box.maxY, c.maxY);
  }
  const geo::Box middle =
      StrokesOf({plan::Kind::Rib, {100, 50}, kHeight, 0, plan::Align::Middle, "12"});
  EXPECT_NEAR((middle.minX + middle.maxX) / 2, 100, 1e-9);
  EXPECT_NEAR((middle.minY + middle.maxY) / 2, 50, 1e-9);
}

// Only "Bauplan" in the files (and DXF's "0" and the words' layer), the
// words of a turned label turned in the DXF as well.
TEST(PlanDrawing, FilesDeclareOnlyThePlansLayer) {
  plan::Plan p;
  p.lines.push_back({plan::Kind::Rib, {{0, 0}, {2, 0}, {2, -100}, {0, -100}}, true});
  p.labels.push_back({plan::Kind::Dimension, {1, -120}, 3, 90, plan::Align::End, "0"});
  const vec::Drawing drawing = vec::PlanDrawing(p);
  const std::string dxf = vec::DxfWriter().Write(drawing);
  for (const char* other : {"Schnitt", "Linien", "Tafel", "\r\nBeschriftung\r\n"})
    EXPECT_EQ(dxf.find(other), std::string::npos) << other;
  EXPECT_NE(dxf.find("\r\n2\r\nBauplan\r\n"), std::string::npos);
  EXPECT_NE(dxf.find("\r\n1\r\n0\r\n50\r\n90\r\n"), std::string::npos) << "the word turned";
  const std::string svg = vec::SvgWriter().Write(drawing);
  EXPECT_NE(svg.find("inkscape:label=\"Bauplan\""), std::string::npos);
  EXPECT_EQ(svg.find("inkscape:label=\"Schnitt\""), std::string::npos);
}
