#pragma once
// An exported SVG or DXF as read_vector.py prints it after reading it with
// ezdxf or Python's XML parser: its first line (units and audit errors, or
// the SVG's size), then one item a line.
#include "geometry/Geometry.h"
#include "support/Command.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace velkori::test {

struct VectorItem {
  std::string kind, layer; // POLY, TEXT, LAYER, LABEL, OTHER
  bool closed = false;
  geo::Path points;
  std::string text; // a TEXT's words, a LAYER's state
};

struct VectorReadback {
  std::string header;
  std::vector<VectorItem> items;
};

inline VectorItem ParseVectorItem(const std::string& line) {
  std::istringstream fields(line);
  fields.imbue(std::locale::classic());
  VectorItem item;
  fields >> item.kind >> item.layer;
  if (item.kind == "POLY") {
    int closed = 0;
    std::size_t count = 0;
    fields >> closed >> count;
    item.closed = closed != 0;
    item.points.resize(count);
    for (geo::Point& p : item.points)
      fields >> p.x >> p.y;
  } else if (item.kind == "TEXT") {
    double x = 0, y = 0, height = 0;
    fields >> x >> y >> height;
    std::getline(fields >> std::ws, item.text);
  } else {
    std::getline(fields >> std::ws, item.text);
  }
  return item;
}

inline VectorReadback ReadVector(const std::string& script, const std::string& path) {
  const CommandResult read = RunCommand("/usr/bin/python3 '" + script + "' '" + path + "'");
  EXPECT_EQ(read.exitCode, 0) << "the reader failed on " << path;
  std::istringstream lines(read.output);
  VectorReadback back;
  std::getline(lines, back.header);
  for (std::string line; std::getline(lines, line);)
    back.items.push_back(ParseVectorItem(line));
  return back;
}

} // namespace velkori::test
