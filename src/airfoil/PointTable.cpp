#include "airfoil/PointTable.h"

#include "airfoil/AirfoilError.h"

#include <algorithm>
#include <cmath>

namespace velkori::airfoil {
namespace {

bool IsPair(const CoordinateLine& line) {
  return line.kind == LineKind::Numbers && line.values.size() == 2;
}

bool IsSkipped(const CoordinateLine& line) {
  return line.kind == LineKind::Blank || line.kind == LineKind::Comment;
}

[[noreturn]] void RefuseCount(const std::string& fileName, const CoordinateLine& line) {
  const std::size_t count = line.values.size();
  Refuse(fileName, std::to_string(count) + (count == 1 ? " Zahl" : " Zahlen") + " in Zeile " +
                       std::to_string(line.number) + ", erwartet werden 2");
}

std::string Quoted(const std::string& text) {
  constexpr std::size_t kShown = 40;
  return "„" + (text.size() > kShown ? text.substr(0, kShown) + "…" : text) + "“";
}

// A count line holds two whole numbers of at least 3; no outline starts
// with such a point in either unit.
std::optional<std::pair<int, int>> CountsOf(const CoordinateLine& line) {
  const double upper = line.values[0], lower = line.values[1];
  const auto whole = [](double v) { return v >= 3 && v < 1e6 && v == std::floor(v); };
  if (!whole(upper) || !whole(lower))
    return std::nullopt;
  return std::pair{static_cast<int>(upper), static_cast<int>(lower)};
}

// Both separators in one file: the first line that uses the one not used
// first is named.
void CheckSeparators(const std::vector<const CoordinateLine*>& rows, const std::string& fileName,
                     bool& decimalComma) {
  char first = 0;
  for (const CoordinateLine* row : rows) {
    const bool mixedHere = row->decimalPoint && row->decimalComma;
    const char here = row->decimalComma ? ',' : row->decimalPoint ? '.' : 0;
    if (first == 0)
      first = mixedHere ? 0 : here;
    if (mixedHere || (here != 0 && first != 0 && here != first))
      Refuse(fileName, "Dezimalpunkt und Dezimalkomma gemischt in Zeile " +
                           std::to_string(row->number) + "; erwartet wird eines von beiden");
  }
  decimalComma = first == ',';
}

} // namespace

int EndToEndRuns(const geo::Path& points) {
  if (points.empty())
    return 0;
  const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](geo::Point a, geo::Point b) { return a.x < b.x; });
  // Near an end: within a tenth of the extent, so that a ragged edge does not
  // count as a run of its own.
  const double margin = (hi->x - lo->x) / 10;
  int runs = 0, lastEnd = 0;
  for (geo::Point p : points) {
    const int end = p.x <= lo->x + margin ? -1 : p.x >= hi->x - margin ? 1 : 0;
    if (end == 0)
      continue;
    if (lastEnd != 0 && end != lastEnd)
      ++runs;
    lastEnd = end;
  }
  return runs;
}

PointTable ReadPointTable(const std::vector<CoordinateLine>& lines, const std::string& fileName) {
  const auto firstPair = std::find_if(lines.begin(), lines.end(), IsPair);
  if (firstPair == lines.end()) {
    const auto numbers = std::find_if(lines.begin(), lines.end(), [](const CoordinateLine& l) {
      return l.kind == LineKind::Numbers && l.values.size() > 2;
    });
    if (numbers != lines.end())
      RefuseCount(fileName, *numbers);
    Refuse(fileName, "keine Zeile mit zwei Zahlen (x y) gefunden");
  }
  PointTable table;
  for (auto it = lines.begin(); it != firstPair; ++it)
    if (!IsSkipped(*it) && table.name.empty())
      table.name = it->text;

  std::vector<const CoordinateLine*> rows;
  const CoordinateLine* remark = nullptr; // first text line after the points
  for (auto it = firstPair; it != lines.end(); ++it) {
    if (IsSkipped(*it))
      continue;
    if (it->kind == LineKind::Text) {
      remark = remark ? remark : &*it;
      continue;
    }
    // A remark may hold a year or a Reynolds number on a line of its own.
    if (!IsPair(*it) && remark)
      continue;
    if (!IsPair(*it))
      RefuseCount(fileName, *it);
    rows.push_back(&*it);
  }
  // The count line is left out: "61. 61." above rows with commas is not a mix.
  table.lednicerCounts = CountsOf(*rows.front());
  const std::size_t from = table.lednicerCounts ? 1 : 0;
  CheckSeparators({rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end()}, fileName,
                  table.decimalComma);
  for (std::size_t i = from; i < rows.size(); ++i) {
    table.points.push_back({rows[i]->values[0], rows[i]->values[1]});
    table.lines.push_back(rows[i]->number);
  }
  if (remark && !table.lines.empty() && remark->number < table.lines.back()) {
    if (EndToEndRuns(table.points) > 2)
      Refuse(fileName, "zwei Tabellen in einer Datei (die zweite ab Zeile " +
                           std::to_string(remark->number) + ")");
    Refuse(fileName, "Zeile " + std::to_string(remark->number) + " " + Quoted(remark->text) +
                         " steht zwischen den Punkten und ist kein Zahlenpaar");
  }
  if (table.lednicerCounts) {
    const auto [upper, lower] = *table.lednicerCounts;
    if (static_cast<std::size_t>(upper + lower) != table.points.size())
      Refuse(fileName, "Zeile " + std::to_string(rows.front()->number) + " nennt " +
                           std::to_string(upper) + " und " + std::to_string(lower) +
                           " Punkte, es folgen aber " + std::to_string(table.points.size()));
  }
  return table;
}

} // namespace velkori::airfoil
