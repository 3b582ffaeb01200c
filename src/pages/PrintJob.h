#pragma once
// A print job: a list of sheets drawn onto pages one after another through
// the printer interface. A sheet that does not fit its page is cut into
// pages (Tiling.h); pages of such a sheet, or every page when asked, carry
// their furniture (PageFurniture.h).
#include "pages/PageFurniture.h"
#include "pages/SheetArea.h"
#include "pages/Tiling.h"
#include "platform/Printer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// One sheet: a drawing in sheet units (0.1 mm, y upward, origin at the
// top-left of the printable area of its first page), given the printable
// area's size so that it can place itself on it.
struct TPrintSheet {
  std::function<void(velkori::TCanvas& Canvas, TPageSize Page)> Draw;
  // The part of the sheet that must be printed even where it has no ink (a
  // sheet of material, say); without it the ink alone decides.
  std::optional<TArea> Extent;
};

// A job of more pages than this is put to the user first (when a question is given).
constexpr std::size_t kAskAbovePages = 20;

struct TPrintJobOptions {
  TPageTexts Texts;
  // Furniture on the pages of sheets that fit one page too (a rib set's pages).
  bool FurnitureOnEveryPage = false;
  // Asked with the number of pages when there are more than kAskAbovePages;
  // false drops the job before anything is printed.
  std::function<bool(std::size_t Pages)> ConfirmPages;
  // Told after each page is drawn; false drops the job (nothing is printed).
  std::function<bool(std::size_t Done, std::size_t Pages)> Progress;
};

// Opens a job on Printer (its choice, title and orientation are the caller's
// to set), draws the sheets, ends the job. A job dropped by a question or by
// the progress raises AbortError; any error aborts the job and passes on.
void PrintSheets(velkori::TPrinter& Printer, const std::vector<TPrintSheet>& Sheets,
                 const TPrintJobOptions& Options);

// Sheets laid out for the page once the job knows it: the printable area, and
// the page's canvas to measure texts with (its font settings are the sheets'
// to set; it must not be drawn on).
using TSheetsForPage =
    std::function<std::vector<TPrintSheet>(velkori::TCanvas& Measure, TPageSize Page)>;

// PrintSheets with sheets made for the job's page.
void PrintSheets(velkori::TPrinter& Printer, const TSheetsForPage& MakeSheets,
                 const TPrintJobOptions& Options);
