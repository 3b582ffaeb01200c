/*
 * Turns ribs and web parts into print sheets. Each part is drawn as for the export, then measured
 * on the measuring canvas with the label font sized to kLabelHeight. The measured boxes are packed
 * in rows onto the page, minus a band at the bottom for the furniture. Each page's drawings and
 * offsets go into a shared SheetPlan, which that sheet's painter captures. PrintParts names and
 * orients the job, and lets the job call RibSheets with its own measuring canvas and page size.
 */
#include "vector/RibPages.h"

#include "core/Checked.h"
#include "vector/CanvasPainter.h"
#include "vector/PagePacking.h"
#include "vector/RibDrawing.h"

#include <memory>

namespace velkori::vec {
namespace {

// One rib's drawing and where on its sheet it goes.
struct PlacedDrawing {
  Drawing drawing;
  CanvasPlace place;
};

struct SheetPlan {
  std::vector<PlacedDrawing> drawings;
  // One font size for every label on the sheet, matched to kLabelHeight's cap height.
  int fontSize = 0;
};

// Captures the plan by shared pointer so that painting stays valid after RibSheets has returned.
TPrintSheet SheetOf(std::shared_ptr<const SheetPlan> plan) {
  return {[plan](TCanvas& canvas, TPageSize) {
            for (const PlacedDrawing& one : plan->drawings)
              PaintDrawing(canvas, one.drawing, one.place, plan->fontSize);
          },
          std::nullopt};
}

} // namespace

std::vector<TPrintSheet> RibSheets(const std::vector<ribset::Rib>& ribs, TCanvas& measure,
                                   TPageSize page, std::int32_t furnitureBand,
                                   const std::vector<ribset::WebPart>& webs) {
  const std::int32_t gap = SheetUnits(kRibGap);
  const int fontSize = FontSizeForCapHeight(measure, kLabelHeight);
  std::vector<Drawing> drawings;
  for (const ribset::Rib& rib : ribs)
    drawings.push_back(RibDrawing(rib));
  // A web's label goes inside it only where the printer's font leaves it
  // clear of the cut, which the strokes' extent does not tell.
  const auto printed = [&measure, fontSize](const Text& text) {
    // Measures the label's painted cell in the printer's font, then divides the corners by 10 into
    // the drawing's units so WebDrawing can test them against the part.
    const TArea cell = PaintedArea(measure, {{}, {text}}, {}, fontSize);
    geo::Box box;
    box.Add(geo::Point{cell.Left / 10.0, cell.Bottom / 10.0});
    box.Add(geo::Point{cell.Right / 10.0, cell.Top / 10.0});
    return box;
  };
  for (const ribset::WebPart& web : webs)
    drawings.push_back(WebDrawing(web, 0, printed));
  std::vector<TArea> areas;
  std::vector<BlockSize> sizes;
  for (const Drawing& drawing : drawings) {
    const TArea area = PaintedArea(measure, drawing, {}, fontSize);
    areas.push_back(area);
    // Width is Right minus Left and height is Top minus Bottom, each through SubInt.
    sizes.push_back({SubInt(area.Right, area.Left), SubInt(area.Top, area.Bottom)});
  }
  // The ribs keep a gap from the furniture as from each other.
  const BlockSize usable{page.Width, SubInt(page.Height, AddInt(furnitureBand, gap))};
  std::vector<TPrintSheet> sheets;
  for (const PagePlan& pagePlan : PackInRows(sizes, usable, gap)) {
    auto plan = std::make_shared<SheetPlan>();
    plan->fontSize = fontSize;
    for (const Placement& p : pagePlan.blocks) {
      const TArea& area = areas[p.block];
      // Moves the drawing out of drawings, which relies on each block appearing in only one
      // placement. The offset puts the painted area's left and top at the placement's left and
      // top.
      plan->drawings.push_back(
          {std::move(drawings[p.block]), {SubInt(p.left, area.Left), SubInt(p.top, area.Top)}});
    }
    sheets.push_back(SheetOf(std::move(plan)));
  }
  return sheets;
}

namespace {

void PrintParts(TPrinter& printer, const std::vector<ribset::Rib>& ribs,
                const std::vector<ribset::WebPart>& webs, const std::string& title,
                TPrintJobOptions options) {
  printer.SetTitle("Rippensatz - " + title);
  printer.SetLandscape();
  options.FurnitureOnEveryPage = true;
  PrintSheets(
      printer,
      [&ribs, &webs, &options](TCanvas& measure, TPageSize page) {
        // Built inside the job's callback so that the sheets are measured on the job's own canvas
        // and page size.
        return RibSheets(ribs, measure, page, FurnitureBand(measure, options.Texts), webs);
      },
      options);
}

} // namespace

void PrintRibSet(TPrinter& printer, const std::vector<ribset::Rib>& ribs, const std::string& title,
                 TPrintJobOptions options) {
  // Only the ribs: the overload without a set has no webs.
  PrintParts(printer, ribs, {}, title, std::move(options));
}

void PrintRibSet(TPrinter& printer, const ribset::RibSet& set, const std::string& title,
                 TPrintJobOptions options) {
  PrintParts(printer, set.ribs, set.webs, title, std::move(options));
}

} // namespace velkori::vec
