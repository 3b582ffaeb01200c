#pragma once
// A page of the caller's own size, for a PDF whose pages are the drawing's
// own size (a sheet of material at 1:1) rather than a paper format.

namespace velkori {

struct TPaperSize {
  double WidthMm = 0;
  double HeightMm = 0;
};

} // namespace velkori
