#include "pages/Tiling.h"

#include "core/Checked.h"
#include "core/Errors.h"

#include <algorithm>
#include <cstdint>

using velkori::AddInt;
using velkori::MulInt;
using velkori::SubInt;

namespace {

// A page shorter than this is not cut: its strips, crosses and label would
// not fit beside each other.
constexpr std::int32_t kMinPageSide = 400;
// The grid around the sheet is refused at once beyond this many tiles, so
// that an absurd chord length costs no time before its error.
constexpr std::int64_t kMaxGridTiles = std::int64_t(kMaxPages) * 100;

std::int64_t FloorDiv(std::int64_t A, std::int64_t B) {
  return A / B - ((A % B != 0) && (A < 0));
}

std::int64_t CeilDiv(std::int64_t A, std::int64_t B) {
  return -FloorDiv(-A, B);
}

[[noreturn]] void TooManyPages() {
  throw velkori::AppError("Die Schablone bräuchte mehr als " + std::to_string(kMaxPages) +
                          " Seiten");
}

TArea Union(const std::vector<TInk>& Inks) {
  TArea all = Bounds(Inks.front());
  for (const TInk& ink : Inks) {
    const TArea b = Bounds(ink);
    all = {std::min(all.Left, b.Left), std::max(all.Top, b.Top), std::max(all.Right, b.Right),
           std::min(all.Bottom, b.Bottom)};
  }
  return all;
}

// The columns and rows of tiles, as ranges of indices.
struct TGrid {
  std::int64_t FirstColumn, LastColumn, FirstRow, LastRow;
  std::int64_t Columns() const { return LastColumn - FirstColumn + 1; }
  std::int64_t Rows() const { return LastRow - FirstRow + 1; }
};

// The tiles whose areas meet Box. Column c spans [c StepX, c StepX + Width]; row r spans
// [-r StepY - Height, -r StepY].
TGrid TilesMeeting(const TArea& Box, TPageSize Page) {
  const std::int64_t stepX = Page.Width - kTileOverlap;
  const std::int64_t stepY = Page.Height - kTileOverlap;
  return {CeilDiv(std::int64_t(Box.Left) - Page.Width, stepX), FloorDiv(Box.Right, stepX),
          CeilDiv(-std::int64_t(Box.Top) - Page.Height, stepY),
          FloorDiv(-std::int64_t(Box.Bottom), stepY)};
}

TGrid Clamp(TGrid G, const TGrid& Within) {
  return {std::max(G.FirstColumn, Within.FirstColumn), std::min(G.LastColumn, Within.LastColumn),
          std::max(G.FirstRow, Within.FirstRow), std::min(G.LastRow, Within.LastRow)};
}

// The fewest columns and rows that cover the sheet and hold tile (0, 0).
TGrid CoveringGrid(const TArea& Sheet, TPageSize Page) {
  const std::int64_t stepX = Page.Width - kTileOverlap;
  const std::int64_t stepY = Page.Height - kTileOverlap;
  return {std::min<std::int64_t>(FloorDiv(Sheet.Left, stepX), 0),
          std::max<std::int64_t>(CeilDiv(std::int64_t(Sheet.Right) - Page.Width, stepX), 0),
          std::min<std::int64_t>(FloorDiv(-std::int64_t(Sheet.Top), stepY), 0),
          std::max<std::int64_t>(CeilDiv(-std::int64_t(Sheet.Bottom) - Page.Height, stepY), 0)};
}

// The part of the sheet a tile answers for: its area less the strips it
// shares with the neighbours nearer to tile (0, 0), which show them already.
// These parts of the tiles cut the covered sheet without gaps or overlaps.
bool InkNeedsTile(const TInk& Ink, int Column, int Row, TPageSize Page) {
  TArea area = TileArea(Column, Row, Page);
  TOpenSides open;
  if (Column > 0) {
    area.Left += kTileOverlap;
    open.Left = true;
  } else if (Column < 0) {
    area.Right -= kTileOverlap;
    open.Right = true;
  }
  if (Row > 0) {
    area.Top -= kTileOverlap;
    open.Top = true;
  } else if (Row < 0) {
    area.Bottom += kTileOverlap;
    open.Bottom = true;
  }
  return Touches(Ink, area, open);
}

std::vector<bool> InkedTiles(const std::vector<TInk>& Inks, const TGrid& Grid, TPageSize Page) {
  std::vector<bool> inked(std::size_t(Grid.Columns() * Grid.Rows()), false);
  for (const TInk& ink : Inks) {
    const TGrid near = Clamp(TilesMeeting(Bounds(ink), Page), Grid);
    for (std::int64_t r = near.FirstRow; r <= near.LastRow; ++r) {
      for (std::int64_t c = near.FirstColumn; c <= near.LastColumn; ++c) {
        const std::size_t at =
            std::size_t((r - Grid.FirstRow) * Grid.Columns() + (c - Grid.FirstColumn));
        if (!inked[at] && InkNeedsTile(ink, int(c), int(r), Page)) {
          inked[at] = true;
        }
      }
    }
  }
  return inked;
}

} // namespace

TArea TileArea(int Column, int Row, TPageSize Page) {
  const std::int32_t left = MulInt(Column, SubInt(Page.Width, kTileOverlap));
  const std::int32_t top = MulInt(-Row, SubInt(Page.Height, kTileOverlap));
  return {left, top, AddInt(left, Page.Width), SubInt(top, Page.Height)};
}

std::vector<TTile> LayOutTiles(const std::vector<TInk>& Inks, TPageSize Page) {
  const TTile first{0, 0, TileArea(0, 0, Page)};
  if (Page.Width < kMinPageSide || Page.Height < kMinPageSide || Inks.empty()) {
    return {first};
  }
  const TGrid grid = CoveringGrid(Union(Inks), Page);
  if (grid.Columns() > kMaxGridTiles || grid.Columns() * grid.Rows() > kMaxGridTiles) {
    TooManyPages();
  }
  const std::vector<bool> inked = InkedTiles(Inks, grid, Page);
  // The first page is already drawn when the layout is known.
  std::vector<TTile> tiles{first};
  for (std::int64_t r = grid.FirstRow; r <= grid.LastRow; ++r) {
    for (std::int64_t c = grid.FirstColumn; c <= grid.LastColumn; ++c) {
      const std::size_t at =
          std::size_t((r - grid.FirstRow) * grid.Columns() + (c - grid.FirstColumn));
      if (inked[at] && (r != 0 || c != 0)) {
        tiles.push_back({int(c), int(r), TileArea(int(c), int(r), Page)});
      }
    }
  }
  if (tiles.size() > kMaxPages) {
    TooManyPages();
  }
  return tiles;
}

void CheckPageCount(std::size_t Pages) {
  if (Pages > kMaxPages) {
    TooManyPages();
  }
}
