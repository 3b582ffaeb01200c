#pragma once
// A sheet larger than the printable area, cut into pages: tiles of the
// printable area's size at 1:1 that overlap their neighbours by 10 mm,
// columns along the chord and rows only where the drawing is taller than the
// page. Tile (0, 0) is the one page of a sheet that fits.
#include "pages/SheetArea.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Neighbouring tiles share this strip, 10 mm wide.
constexpr std::int32_t kTileOverlap = 100;
// A sheet that needs more pages than this is refused before anything is printed.
constexpr std::size_t kMaxPages = 1000;

// The printable area in sheet units.
struct TPageSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

struct TTile {
  int Column = 0; // grows along the chord
  int Row = 0;    // grows downward; rows above the first page's are negative
  TArea Area;     // the sheet area the page shows
  bool operator==(const TTile&) const = default;
};

// The sheet area of a tile: tile (0, 0) is the printable area itself.
TArea TileArea(int Column, int Row, TPageSize Page);

// The tiles the sheet needs (each holds ink that no tile nearer to tile
// (0, 0) shows), in printing order: tile (0, 0) first, then the
// others row by row, each row from the leading edge on. A page too small to
// share a strip with its neighbours gives tile (0, 0) alone. Raises an
// AppError when more than kMaxPages pages would be needed.
std::vector<TTile> LayOutTiles(const std::vector<TInk>& Inks, TPageSize Page);

// Raises the AppError of LayOutTiles when a job needs more than kMaxPages pages.
void CheckPageCount(std::size_t Pages);
