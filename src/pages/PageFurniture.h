#pragma once
// What a page carries besides its part of the sheet: the crosses that join it
// to its neighbours, a dashed line where each neighbour's edge will lie, a
// 100 mm check bar to measure the printer's scale with a ruler, and the page
// label. Its wording comes from the window (ui/PageTexts.h).
#include "pages/SheetArea.h"
#include "pages/Tiling.h"
#include "platform/Canvas.h"

#include <cstddef>
#include <string>
#include <vector>

struct TPageTexts {
  std::string PageOf;    // "%1" the page, "%2" the pages of the job
  std::string ColumnRow; // added when a sheet's pages lie in several rows: "%1" column, "%2" row
  std::string CheckBar;  // beside the check bar
};

// The check bar: 100 mm long, with end ticks.
constexpr std::int32_t kCheckBarLength = 1000;

// Where a page stands in its job.
struct TPagePlace {
  const std::vector<TTile>* SheetTiles = nullptr; // the pages of its sheet
  std::size_t Tile = 0;                           // its tile among them
  std::size_t Page = 0;                           // its number in the job, from 0
  std::size_t Pages = 0;                          // the job's pages
};

// Draws the furniture of a page on its tile's canvas (sheet units), clear of
// the sheet's ink where there is room.
void DrawPageFurniture(velkori::TCanvas& TileCanvas, const TPagePlace& Place,
                       const std::vector<TInk>& SheetInks, const TPageTexts& Texts);

// The strip along a page's bottom edge that the furniture takes when its
// ink leaves that edge free (measured with the furniture's font on Canvas),
// so that pages of many sheets can keep it free.
std::int32_t FurnitureBand(velkori::TCanvas& Canvas, const TPageTexts& Texts);

// Format with "%1", "%2" replaced by the arguments.
std::string FillIn(const std::string& Format, const std::vector<std::string>& Arguments);
