#include "vector/VectorWriter.h"

#include "core/Errors.h"
#include "core/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velkori;

TEST(VectorWriter, NumbersInMillimetres) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},     {-0.00001, "0"},    {12.5, "12.5"}, {-3.25, "-3.25"}, {1.23456, "1.2346"},
      {100, "100"}, {0.1 + 0.2, "0.3"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(vec::MmNumber(value), text) << value;
}

TEST(VectorWriter, RepeatsLeftOutAsWritten) {
  const geo::Path path{{0, 0}, {0.00001, 0}, {1, 0}, {1, 1}, {0, 0.00002}};
  EXPECT_EQ(vec::WithoutRepeats(path, false).size(), 4u);
  EXPECT_EQ(vec::WithoutRepeats(path, true).size(), 3u);
}

TEST(VectorWriter, WriterByExtensionAndWholeOrNothing) {
  EXPECT_NE(dynamic_cast<vec::SvgWriter*>(vec::WriterFor("a.SVG").get()), nullptr);
  EXPECT_NE(dynamic_cast<vec::DxfWriter*>(vec::WriterFor("/x/b.dxf").get()), nullptr);
  EXPECT_EQ(vec::WriterFor("c.pdf"), nullptr);
  EXPECT_EQ(vec::WriterFor(".svg"), nullptr);

  vec::Drawing drawing;
  drawing.lines.push_back({vec::Layer::Schnitt, {{0, 0}, {10, 0}, {10, 5}}, true});
  drawing.texts.push_back({vec::Layer::Beschriftung, {0, -5}, 3.5, "R&<"});
  test::TempDir dir;
  const std::string kept = dir.Write("old.svg", "old");
  // A folder in the way: the write fails, nothing replaces the target.
  EXPECT_THROW(vec::WriteDrawing(dir.File("missing/x.svg"), drawing, vec::SvgWriter()), InOutError);
  vec::WriteDrawing(kept, drawing, vec::SvgWriter());
  const std::string svg = dir.Read("old.svg");
  // 10 × 5 mm of line and 5 mm of margin all round; the label's strokes
  // (futural.jhf: "R" 21 units wide, "&" 26, "<" inked to 20, 67 units
  // at 3.5/21 mm) reach 11.1667 mm to the right, its capitals 3.5 mm up
  // from its baseline at -5.
  EXPECT_NE(svg.find("width=\"21.1667mm\" height=\"20mm\" viewBox=\"0 0 21.1667 20\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<polygon points=\"5,10 15,10 15,5\"/>"), std::string::npos)
      << "y turned down";
  // The words as the title of the strokes' group, the stem of "R" first (K, 4 units in).
  EXPECT_NE(svg.find("<g><title>R&amp;&lt;</title>\n<polyline points=\"5.6667,11.5 5.6667,15\"/>"),
            std::string::npos)
      << svg;
  EXPECT_EQ(svg.find("<text"), std::string::npos) << "no font needed";
}

// A sink that keeps the bytes and the largest piece it was handed at once.
class PieceSink : public ByteSink {
public:
  void Append(std::string_view bytes) override {
    text += bytes;
    largest = std::max(largest, bytes.size());
  }
  std::string text;
  std::size_t largest = 0;
};

TEST(VectorWriter, DxfIsHandedOverLineByLineNotAsOneText) {
  vec::Drawing drawing;
  for (int i = 0; i < 2000; ++i)
    drawing.lines.push_back({vec::Layer::Schnitt, {{0, 0.01 * i}, {100, 0}, {100, 50}}, true});
  drawing.texts.push_back({vec::Layer::Beschriftung, {0, -5}, 3.5, "Rippe 1"});
  PieceSink sink;
  vec::DxfWriter().WriteTo(drawing, sink);
  EXPECT_GT(sink.text.size(), 200000u);
  EXPECT_LT(sink.largest, 100u) << "one group code and its value at a time";
  // The handle seed, written before any entity, is the handle after the last one given.
  const std::vector<std::string> lines = SplitLines(sink.text);
  ASSERT_EQ(lines.size() % 2, 0u);
  unsigned long seed = 0, highest = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i] == "9" && lines[i + 1] == "$HANDSEED") {
      seed = std::stoul(lines[i + 3], nullptr, 16);
      i += 2; // its value has the group code of a handle
    } else if (lines[i] == "5")
      highest = std::max(highest, std::stoul(lines[i + 1], nullptr, 16));
  }
  EXPECT_EQ(seed, highest + 1);
  EXPECT_GT(highest, 2000u);
}
