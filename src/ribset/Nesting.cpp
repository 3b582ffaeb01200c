#include "ribset/Nesting.h"

#include "geometry/Clip.h"
#include "geometry/Envelope.h"
#include "core/NumberText.h"
#include "ribset/RibSetError.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace velkori::ribset {
namespace {

// The halo's round corners are drawn this close to their arcs, and the halo
// grown by as much more, so that chords never bring two parts inside the gap.
constexpr double kHaloTolerance = 0.002;
// Parts stand on a grid of columns this wide; each column of a halo holds
// its extremes over the column's whole width.
constexpr double kColumnWidth = 0.5;

// A part in one orientation, moved so that its box starts at (0, 0).
struct Shape {
  bool turned = false;
  geo::Transform toBox; // from the part's own frame
  double width = 0, height = 0;
  geo::Box halo; // in the box frame
  std::unique_ptr<geo::Envelope> envelope;
};

Shape MakeShape(const geo::Polygons& part, bool turned, double gap) {
  Shape shape;
  shape.turned = turned;
  const geo::Transform turn = turned ? geo::Transform::Scaling(-1, -1) : geo::Transform::Identity();
  geo::Polygons turnedPart;
  for (const geo::Polygon& p : part)
    turnedPart.push_back(turn.Apply(p));
  const geo::Box box = geo::BoundsOf(turnedPart);
  shape.toBox = turn.Then(geo::Transform::Translation(-box.minX, -box.minY));
  shape.width = box.Width();
  shape.height = box.Height();
  geo::Paths haloRings;
  for (const geo::Polygon& p : geo::Offset(turnedPart, gap / 2 + kHaloTolerance,
                                           {geo::JoinType::Round, 2.0, kHaloTolerance}))
    haloRings.push_back(geo::Transform::Translation(-box.minX, -box.minY).Apply(p.outer));
  shape.halo = geo::BoundsOf(haloRings);
  shape.envelope = std::make_unique<geo::Envelope>(haloRings, kColumnWidth);
  return shape;
}

// The box's lower left corner on the sheet: x in columns, y in mm.
struct Placed {
  const Shape* shape;
  int column = 0;
  double y = 0;
  double X() const { return column * kColumnWidth; }
};

struct Spot {
  int sheet = -1;
  Placed placed{nullptr};
};

class Packer {
public:
  explicit Packer(const NestOptions& options) : options_(options) {}

  Spot Place(const std::vector<const Shape*>& shapes) {
    for (std::size_t s = 0; s <= sheets_.size(); ++s) {
      if (s == sheets_.size())
        sheets_.emplace_back();
      const Spot spot = BestOnSheet(static_cast<int>(s), shapes);
      if (spot.placed.shape) {
        sheets_[s].push_back(spot.placed);
        return spot;
      }
    }
    return {}; // not reached: an empty sheet takes any part that fits at all
  }

  int SheetCount() const { return static_cast<int>(sheets_.size()); }

private:
  Spot BestOnSheet(int sheet, const std::vector<const Shape*>& shapes) const {
    Spot best;
    for (const Shape* shape : shapes)
      for (int column : CandidateColumns(sheet, *shape)) {
        const double y = RestingY(sheet, *shape, column);
        if (y + shape->height > options_.sheetHeight - options_.gap + 1e-9)
          continue;
        const Placed& b = best.placed;
        if (!b.shape || y < b.y - 1e-6 || (y <= b.y + 1e-6 && column < b.column))
          best = {sheet, {shape, column, y}};
      }
    return best;
  }

  // Every kGridStep mm across the sheet, and where the shape touches a
  // placed part on its right or lines up with its left or right edge.
  std::vector<int> CandidateColumns(int sheet, const Shape& shape) const {
    const int low = static_cast<int>(std::ceil(options_.gap / kColumnWidth - 1e-9));
    const int high = static_cast<int>(
        std::floor((options_.sheetWidth - options_.gap - shape.width) / kColumnWidth + 1e-9));
    const int step = static_cast<int>(std::lround(kGridStep / kColumnWidth));
    std::vector<int> columns;
    for (int c = low; c < high; c += step)
      columns.push_back(c);
    columns.push_back(high);
    const auto up = [](double x) { return static_cast<int>(std::ceil(x / kColumnWidth - 1e-9)); };
    for (const Placed& p : sheets_[static_cast<std::size_t>(sheet)]) {
      columns.push_back(up(p.X() + p.shape->halo.maxX - shape.halo.minX));
      columns.push_back(p.column);
      columns.push_back(up(p.X() + p.shape->width - shape.width));
    }
    std::erase_if(columns, [&](int c) { return c < low || c > high; });
    return columns;
  }

  // Dropped from above at the column: on the sheet's lower edge less the
  // gap, or on the highest part under it.
  double RestingY(int sheet, const Shape& shape, int column) const {
    const double x = column * kColumnWidth;
    double y = options_.gap;
    for (const Placed& p : sheets_[static_cast<std::size_t>(sheet)]) {
      if (x + shape.halo.maxX < p.X() + p.shape->halo.minX ||
          x + shape.halo.minX > p.X() + p.shape->halo.maxX)
        continue;
      double lift = 0;
      if (geo::LiftAbove(*shape.envelope, column, *p.shape->envelope, p.column, p.y, lift))
        y = std::max(y, lift);
    }
    return y;
  }

  NestOptions options_;
  std::vector<std::vector<Placed>> sheets_;
};

void RequireFits(const NestPart& part, const Shape& shape, const NestOptions& options,
                 const std::string& fileName) {
  const bool wide = shape.width > options.sheetWidth - 2 * options.gap;
  const bool high = shape.height > options.sheetHeight - 2 * options.gap;
  if (!wide && !high)
    return;
  throw RibSetError(fileName + ": [Laser] " + (wide ? "Tafelbreite" : "Tafelhoehe") + ": " +
                    part.name + " (" + GermanNumber(shape.width) + " × " +
                    GermanNumber(shape.height) + " mm) passt nicht auf die Tafel von " +
                    GermanNumber(options.sheetWidth) + " × " + GermanNumber(options.sheetHeight) +
                    " mm bei " + GermanNumber(options.gap) + " mm Abstand zum Rand.");
}

} // namespace

double Nesting::SheetUse(const NestOptions& options) const {
  const double sheetArea = sheets * options.sheetWidth * options.sheetHeight;
  return sheetArea > 0 ? partArea / sheetArea : 0;
}

Nesting NestParts(const std::vector<NestPart>& parts, const NestOptions& options,
                  const std::string& fileName) {
  std::vector<std::vector<Shape>> shapes(parts.size());
  std::vector<double> areas(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    shapes[i].push_back(MakeShape(parts[i].shape, false, options.gap));
    RequireFits(parts[i], shapes[i].front(), options, fileName);
    if (options.mayTurn)
      shapes[i].push_back(MakeShape(parts[i].shape, true, options.gap));
    areas[i] = geo::Area(parts[i].shape);
  }
  std::vector<std::size_t> order(parts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });

  Nesting nesting;
  nesting.placements.resize(parts.size());
  Packer packer(options);
  for (std::size_t i : order) {
    std::vector<const Shape*> choices;
    for (const Shape& shape : shapes[i])
      choices.push_back(&shape);
    const Spot spot = packer.Place(choices);
    const Placed& p = spot.placed;
    nesting.placements[i] = {spot.sheet, p.shape->turned,
                             p.shape->toBox.Then(geo::Transform::Translation(p.X(), p.y))};
    nesting.partArea += areas[i];
  }
  nesting.sheets = packer.SheetCount();
  return nesting;
}

int SheetLowerBound(double partArea, const NestOptions& options) {
  return static_cast<int>(std::ceil(partArea / (options.sheetWidth * options.sheetHeight)));
}

} // namespace velkori::ribset
