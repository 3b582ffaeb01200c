#include "ribset/Nesting.h"

#include "core/NumberText.h"
#include "geometry/Clip.h"
#include "geometry/Envelope.h"
#include "ribset/NestSheet.h"
#include "ribset/RibSetError.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
// Heights closer than this count as the same: the leftmost place wins.
constexpr double kSameHeight = 1e-6;

// The part's outline grown by half the gap with round corners, outer rings
// only: holes do not change where other parts may come.
geo::Paths HaloOf(const geo::Polygons& part, double gap) {
  geo::Polygons outers;
  for (const geo::Polygon& p : part)
    outers.push_back({p.outer, {}});
  geo::Paths rings;
  for (geo::Polygon& p :
       geo::Offset(outers, gap / 2 + kHaloTolerance, {geo::JoinType::Round, 2.0, kHaloTolerance}))
    rings.push_back(std::move(p.outer));
  return rings;
}

// Counter-clockwise by quarter turns, exactly: no sine's rounding moves a
// part off its place.
geo::Transform QuarterTurn(int quarterTurns) {
  switch (quarterTurns) {
  case 1: return {0, 1, -1, 0, 0, 0};
  case 2: return geo::Transform::Scaling(-1, -1);
  case 3: return {0, -1, 1, 0, 0, 0};
  default: return geo::Transform::Identity();
  }
}

// A part in one orientation, moved so that its box starts at (0, 0). The
// halo is grown once for all orientations: turned, it is the turned part's.
class Shape {
public:
  Shape(const geo::Polygons& part, const geo::Paths& halo, int quarterTurns)
      : quarterTurns_(quarterTurns) {
    const geo::Transform turn = QuarterTurn(quarterTurns);
    geo::Box box;
    for (const geo::Polygon& p : part)
      box.Add(geo::BoundsOf(turn.Apply(p.outer)));
    const geo::Transform toOrigin = geo::Transform::Translation(-box.minX, -box.minY);
    toBox_ = turn.Then(toOrigin);
    width_ = box.Width();
    height_ = box.Height();
    for (const geo::Path& ring : halo)
      haloRings_.push_back(toBox_.Apply(ring));
    halo_ = geo::BoundsOf(haloRings_);
  }

  int QuarterTurns() const { return quarterTurns_; }
  const geo::Transform& ToBox() const { return toBox_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  const geo::Box& Halo() const { return halo_; }

  // The halo's columns for a box standing at x on the sheet, and the sheet
  // column of the envelope's column 0. Places off the grid of columns get
  // an envelope of their own, so that its columns line up with the sheet's.
  const geo::Envelope& EnvelopeAt(double x, int& shift) const {
    shift = static_cast<int>(std::floor(x / kColumnWidth));
    const double phase = x - shift * kColumnWidth;
    for (const auto& [at, envelope] : envelopes_)
      if (at == phase)
        return *envelope;
    geo::Paths moved;
    for (const geo::Path& ring : haloRings_)
      moved.push_back(geo::Transform::Translation(phase, 0).Apply(ring));
    envelopes_.emplace_back(phase, std::make_unique<geo::Envelope>(moved, kColumnWidth));
    return *envelopes_.back().second;
  }

private:
  int quarterTurns_;
  geo::Transform toBox_;
  double width_ = 0, height_ = 0;
  geo::Paths haloRings_; // in the box frame
  geo::Box halo_;
  mutable std::vector<std::pair<double, std::unique_ptr<geo::Envelope>>> envelopes_;
};

// The box's lower left corner on the sheet.
struct Placed {
  const Shape* shape = nullptr;
  double x = 0, y = 0;
};

struct Spot {
  int sheet = -1;
  Placed placed;
};

class Packer {
public:
  explicit Packer(const NestOptions& options) : options_(options) {}

  // First fit: the first sheet with room, a new one when none has. Raises
  // when even an empty sheet has no room, so that sheets never pile up.
  Spot Place(const std::vector<const Shape*>& shapes, double area, const NestPart& part,
             const std::string& fileName) {
    for (std::size_t s = 0; s < sheets_.size(); ++s) {
      if (sheets_[s].FreeArea() < area)
        continue;
      if (const Spot spot = BestOnSheet(static_cast<int>(s), shapes); spot.placed.shape)
        return Take(spot);
    }
    sheets_.emplace_back(options_.sheetWidth, kColumnWidth, options_.gap,
                         options_.sheetHeight - options_.gap);
    placed_.emplace_back();
    const Spot spot = BestOnSheet(static_cast<int>(sheets_.size()) - 1, shapes);
    if (!spot.placed.shape)
      throw RibSetError(fileName + ": [Laser] " + part.name +
                        " findet auch auf einer leeren Tafel keinen Platz.");
    return Take(spot);
  }

  int SheetCount() const { return static_cast<int>(sheets_.size()); }

private:
  Spot Take(const Spot& spot) {
    const Placed& p = spot.placed;
    int shift = 0;
    const geo::Envelope& envelope = p.shape->EnvelopeAt(p.x, shift);
    sheets_[static_cast<std::size_t>(spot.sheet)].Add(envelope, shift, p.y);
    placed_[static_cast<std::size_t>(spot.sheet)].push_back(p);
    return spot;
  }

  // The lowest place, then the leftmost.
  Spot BestOnSheet(int sheet, const std::vector<const Shape*>& shapes) const {
    const NestSheet& on = sheets_[static_cast<std::size_t>(sheet)];
    Spot best;
    for (const Shape* shape : shapes) {
      const double highest = options_.sheetHeight - options_.gap - shape->Height() + 1e-9;
      for (double x : Positions(sheet, *shape)) {
        const Placed& b = best.placed;
        int shift = 0;
        const geo::Envelope& envelope = shape->EnvelopeAt(x, shift);
        const double y =
            on.RestingY(envelope, shift, b.shape ? std::min(highest, b.y + kSameHeight) : highest);
        if (y > highest)
          continue;
        if (!b.shape || y < b.y - kSameHeight || (y <= b.y + kSameHeight && x < b.x))
          best = {sheet, {shape, x, y}};
      }
    }
    return best;
  }

  // Every kGridStep mm across the sheet, where the shape touches a placed
  // part on its right or lines up with its left or right edge, and flush
  // with the sheet's margins, which need not lie on the grid: a part only
  // a little narrower than the sheet fits nowhere else.
  std::vector<double> Positions(int sheet, const Shape& shape) const {
    const double left = options_.gap;
    const double right = options_.sheetWidth - options_.gap - shape.Width();
    const int low = static_cast<int>(std::ceil(left / kColumnWidth - 1e-9));
    const int high = static_cast<int>(std::floor(right / kColumnWidth + 1e-9));
    const int step = static_cast<int>(std::lround(kGridStep / kColumnWidth));
    std::vector<int> columns;
    for (int c = low; c < high; c += step)
      columns.push_back(c);
    columns.push_back(high);
    const auto up = [](double x) { return static_cast<int>(std::ceil(x / kColumnWidth - 1e-9)); };
    for (const Placed& p : placed_[static_cast<std::size_t>(sheet)]) {
      columns.push_back(up(p.x + p.shape->Halo().maxX - shape.Halo().minX));
      columns.push_back(up(p.x));
      columns.push_back(up(p.x + p.shape->Width() - shape.Width()));
    }
    std::vector<double> positions;
    for (int c : columns)
      if (c >= low && c <= high)
        positions.push_back(c * kColumnWidth);
    if (left <= right) {
      positions.push_back(left);
      positions.push_back(right);
    }
    return positions;
  }

  NestOptions options_;
  std::vector<NestSheet> sheets_;
  std::vector<std::vector<Placed>> placed_;
};

void RequireFits(const NestPart& part, const Shape& shape, const NestOptions& options,
                 const std::string& fileName) {
  const bool wide = shape.Width() > options.sheetWidth - 2 * options.gap;
  const bool high = shape.Height() > options.sheetHeight - 2 * options.gap;
  if (!wide && !high)
    return;
  throw RibSetError(fileName + ": [Laser] " + (wide ? "Tafelbreite" : "Tafelhoehe") + ": " +
                    part.name + " (" + GermanNumber(shape.Width()) + " × " +
                    GermanNumber(shape.Height()) + " mm) passt nicht auf die Tafel von " +
                    GermanNumber(options.sheetWidth) + " × " + GermanNumber(options.sheetHeight) +
                    " mm bei " + GermanNumber(options.gap) + " mm Abstand zum Rand.");
}

std::vector<int> TurnsOf(const NestPart& part, const NestOptions& options) {
  if (!part.quarterTurns.empty())
    return part.quarterTurns;
  if (options.mayTurn)
    return {0, 2};
  return {0};
}

} // namespace

double Nesting::SheetUse(const NestOptions& options) const {
  const double sheetArea = sheets * options.sheetWidth * options.sheetHeight;
  return sheetArea > 0 ? partArea / sheetArea : 0;
}

Nesting NestParts(const std::vector<NestPart>& parts, const NestOptions& options,
                  const std::string& fileName, std::stop_token stop) {
  std::vector<std::vector<Shape>> shapes(parts.size());
  std::vector<double> areas(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (stop.stop_requested())
      throw AbortError();
    const geo::Paths halo = HaloOf(parts[i].shape, options.gap);
    for (int turns : TurnsOf(parts[i], options))
      shapes[i].emplace_back(parts[i].shape, halo, turns);
    RequireFits(parts[i], shapes[i].front(), options, fileName);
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
    if (stop.stop_requested())
      throw AbortError();
    std::vector<const Shape*> choices;
    for (const Shape& shape : shapes[i])
      choices.push_back(&shape);
    const Spot spot = packer.Place(choices, areas[i], parts[i], fileName);
    const Placed& p = spot.placed;
    const int turns = p.shape->QuarterTurns();
    nesting.placements[i] = {spot.sheet, turns == 2, turns,
                             p.shape->ToBox().Then(geo::Transform::Translation(p.x, p.y))};
    nesting.partArea += areas[i];
  }
  nesting.sheets = packer.SheetCount();
  return nesting;
}

int SheetLowerBound(double partArea, const NestOptions& options) {
  return static_cast<int>(std::ceil(partArea / (options.sheetWidth * options.sheetHeight)));
}

} // namespace velkori::ribset
