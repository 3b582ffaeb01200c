#include "pages/PageFurniture.h"

#include "pages/Segment.h"

#include <algorithm>

namespace {

// Crosses: arms of 4 mm, 15 mm in from the edges along their strip.
constexpr std::int32_t kCrossArm = 40;
constexpr std::int32_t kCrossInset = 150;
// The label: small, clear of the strips, 5 mm in from the top or bottom edge.
constexpr int kLabelFontSize = 8;
constexpr std::int32_t kLabelInsetX = kTileOverlap + 50;
constexpr std::int32_t kLabelInsetY = 50;
constexpr std::int32_t kLabelClearance = 20;
// The check bar stands 5 mm right of the label; its text 2 mm right of the bar.
constexpr std::int32_t kCheckBarGap = 50;
constexpr std::int32_t kCheckBarTextGap = 20;
constexpr std::int32_t kCheckBarTick = 20; // each end tick reaches 2 mm up and down

TInk Stroke(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  return SegmentInk({X1, Y1}, {X2, Y2});
}

void AddCross(std::vector<TInk>& Crosses, std::int32_t X, std::int32_t Y) {
  Crosses.push_back(Stroke(X - kCrossArm, Y, X + kCrossArm, Y));
  Crosses.push_back(Stroke(X, Y - kCrossArm, X, Y + kCrossArm));
}

bool IsPrinted(const std::vector<TTile>& Printed, int Column, int Row) {
  return std::any_of(Printed.begin(), Printed.end(),
                     [&](const TTile& t) { return t.Column == Column && t.Row == Row; });
}

// The alignment crosses in the strips a tile shares with the printed
// neighbours: two per strip, each as two strokes.
std::vector<TInk> AlignmentCrosses(const TTile& Tile, const std::vector<TTile>& Printed) {
  const TArea& a = Tile.Area;
  const std::int32_t half = kTileOverlap / 2;
  std::vector<TInk> crosses;
  // Strips shared with the neighbours beside: crosses near its top and bottom.
  for (const auto& [column, x] :
       {std::pair{Tile.Column - 1, a.Left + half}, std::pair{Tile.Column + 1, a.Right - half}}) {
    if (IsPrinted(Printed, column, Tile.Row)) {
      AddCross(crosses, x, a.Top - kCrossInset);
      AddCross(crosses, x, a.Bottom + kCrossInset);
    }
  }
  // Strips shared with the neighbours above and below: near their ends.
  for (const auto& [row, y] :
       {std::pair{Tile.Row - 1, a.Top - half}, std::pair{Tile.Row + 1, a.Bottom + half}}) {
    if (IsPrinted(Printed, Tile.Column, row)) {
      AddCross(crosses, a.Left + kCrossInset, y);
      AddCross(crosses, a.Right - kCrossInset, y);
    }
  }
  return crosses;
}

// Where each printed neighbour's edge will lie on this page, across the
// whole page: the strip beyond it is the one to trim or to cover.
std::vector<TInk> NeighbourEdges(const TTile& Tile, const std::vector<TTile>& Printed) {
  const TArea& a = Tile.Area;
  std::vector<TInk> edges;
  for (const auto& [column, x] : {std::pair{Tile.Column - 1, a.Left + kTileOverlap},
                                  std::pair{Tile.Column + 1, a.Right - kTileOverlap}}) {
    if (IsPrinted(Printed, column, Tile.Row)) {
      edges.push_back(Stroke(x, a.Top, x, a.Bottom));
    }
  }
  for (const auto& [row, y] : {std::pair{Tile.Row - 1, a.Top - kTileOverlap},
                               std::pair{Tile.Row + 1, a.Bottom + kTileOverlap}}) {
    if (IsPrinted(Printed, Tile.Column, row)) {
      edges.push_back(Stroke(a.Left, y, a.Right, y));
    }
  }
  return edges;
}

// The page's label, with the column and row when the sheet's pages lie in several rows.
std::string PageLabel(const TPagePlace& Place, const TPageTexts& Texts) {
  const std::vector<TTile>& tiles = *Place.SheetTiles;
  std::string label =
      FillIn(Texts.PageOf, {std::to_string(Place.Page + 1), std::to_string(Place.Pages)});
  const auto [lowRow, highRow] = std::minmax_element(
      tiles.begin(), tiles.end(), [](const TTile& a, const TTile& b) { return a.Row < b.Row; });
  if (lowRow->Row != highRow->Row) {
    const int firstColumn =
        std::min_element(tiles.begin(), tiles.end(), [](const TTile& a, const TTile& b) {
          return a.Column < b.Column;
        })->Column;
    const TTile& tile = tiles[Place.Tile];
    label += FillIn(Texts.ColumnRow, {std::to_string(tile.Column - firstColumn + 1),
                                      std::to_string(tile.Row - lowRow->Row + 1)});
  }
  return label;
}

// Where a box of Size can stand on the tile without touching Inks: the first
// free of a few places along the bottom and top edges, clear of the shared
// strips; the first of them when none is free.
TSheetPoint FreeCorner(const TTile& Tile, velkori::TTextSize Size, const std::vector<TInk>& Inks) {
  const TArea& a = Tile.Area;
  const std::int32_t left = a.Left + kLabelInsetX;
  const std::int32_t right = a.Right - kLabelInsetX - Size.Width;
  const std::int32_t centre = a.Left + (a.Right - a.Left - Size.Width) / 2;
  const std::int32_t bottom = a.Bottom + kLabelInsetY + Size.Height;
  const std::int32_t top = a.Top - kLabelInsetY;
  const TSheetPoint places[] = {{right, bottom}, {left, bottom},   {right, top},
                                {left, top},     {centre, bottom}, {centre, top}};
  for (const TSheetPoint& place : places) {
    const TArea box{place.X - kLabelClearance, place.Y + kLabelClearance,
                    place.X + Size.Width + kLabelClearance,
                    place.Y - Size.Height - kLabelClearance};
    if (std::none_of(Inks.begin(), Inks.end(),
                     [&](const TInk& ink) { return Touches(ink, box); })) {
      return place;
    }
  }
  return places[0];
}

void StrokeAll(velkori::TCanvas& Canvas, const std::vector<TInk>& Strokes) {
  for (const TInk& stroke : Strokes) {
    StrokeSegment(Canvas, stroke.A, stroke.B);
  }
}

// The label, then the check bar and its text, side by side in one line.
struct TLabelLine {
  velkori::TTextSize Label, BarText;
  std::int32_t Height() const {
    return std::max({Label.Height, BarText.Height, 2 * kCheckBarTick});
  }
  std::int32_t Width() const {
    return Label.Width + kCheckBarGap + kCheckBarLength + kCheckBarTextGap + BarText.Width;
  }
};

std::vector<TInk> CheckBar(std::int32_t Left, std::int32_t MiddleY) {
  const std::int32_t right = Left + kCheckBarLength;
  return {Stroke(Left, MiddleY, right, MiddleY),
          Stroke(Left, MiddleY + kCheckBarTick, Left, MiddleY - kCheckBarTick),
          Stroke(right, MiddleY + kCheckBarTick, right, MiddleY - kCheckBarTick)};
}

} // namespace

std::string FillIn(const std::string& Format, const std::vector<std::string>& Arguments) {
  std::string filled;
  for (std::size_t i = 0; i < Format.size(); ++i) {
    const bool placeholder = Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] >= '1' &&
                             std::size_t(Format[i + 1] - '1') < Arguments.size();
    if (placeholder) {
      filled += Arguments[std::size_t(Format[++i] - '1')];
    } else {
      filled += Format[i];
    }
  }
  return filled;
}

std::int32_t FurnitureBand(velkori::TCanvas& Canvas, const TPageTexts& Texts) {
  Canvas.SetFontSize(kLabelFontSize);
  // The widest page numbers a job can have (kMaxPages) take no more height.
  const std::string label = FillIn(Texts.PageOf, {"1000", "1000"});
  const TLabelLine line{Canvas.TextExtent(label), Canvas.TextExtent(Texts.CheckBar)};
  return kLabelInsetY + line.Height() + kLabelClearance;
}

void DrawPageFurniture(velkori::TCanvas& TileCanvas, const TPagePlace& Place,
                       const std::vector<TInk>& SheetInks, const TPageTexts& Texts) {
  const std::vector<TTile>& tiles = *Place.SheetTiles;
  const TTile& tile = tiles[Place.Tile];
  std::vector<TInk> inks = AlignmentCrosses(tile, tiles);
  StrokeAll(TileCanvas, inks);
  const std::vector<TInk> edges = NeighbourEdges(tile, tiles);
  if (!edges.empty()) {
    TileCanvas.SetPenStyle(velkori::TPenStyle::psDash);
    StrokeAll(TileCanvas, edges);
    TileCanvas.SetPenStyle(velkori::TPenStyle::psSolid);
    inks.insert(inks.end(), edges.begin(), edges.end());
  }
  inks.insert(inks.end(), SheetInks.begin(), SheetInks.end());

  TileCanvas.SetFontSize(kLabelFontSize);
  const std::string label = PageLabel(Place, Texts);
  const TLabelLine line{TileCanvas.TextExtent(label), TileCanvas.TextExtent(Texts.CheckBar)};
  const TSheetPoint corner = FreeCorner(tile, {line.Width(), line.Height()}, inks);
  const std::int32_t barLeft = corner.X + line.Label.Width + kCheckBarGap;
  StrokeAll(TileCanvas, CheckBar(barLeft, corner.Y - line.Height() / 2));
  TileCanvas.TextOut(barLeft + kCheckBarLength + kCheckBarTextGap, corner.Y, Texts.CheckBar);
  TileCanvas.TextOut(corner.X, corner.Y, label);
}
