#pragma once
// The printed PDF read back with poppler's tools: page count and size, the
// words on the page with their boxes, and the page as a grey image.
#include <cstdint>
#include <string>
#include <vector>

namespace velkori::test {

struct PdfInfo {
  int Pages = 0;
  double WidthPt = 0; // as pdfinfo shows the first page, rotation applied
  double HeightPt = 0;
};
PdfInfo ReadPdfInfo(const std::string& Pdf);

// A word of the first page and its box in points from the top-left corner.
struct PdfWord {
  std::string Text;
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};
std::vector<PdfWord> ReadPdfWords(const std::string& Pdf);

// The first page rendered in 8-bit grey (0 black, 255 white).
class GrayImage {
public:
  GrayImage(int Width, int Height, double DotsPerInch, std::vector<std::uint8_t> Pixels);
  int Width() const { return width_; }
  int Height() const { return height_; }
  double PixelsPerMm() const { return pixelsPerMm_; }
  // Ink at a point given in millimetres from the top-left corner: 0 for
  // white (or outside the page), 1 for black.
  double InkAt(double XMm, double YMm) const;

private:
  int width_;
  int height_;
  double pixelsPerMm_;
  std::vector<std::uint8_t> pixels_;
};
GrayImage RenderPdf(const std::string& Pdf, int DotsPerInch);

// The straight strokes of a page, in millimetres from the shown page's
// top-left corner, y downward; read back with pdfminer.
struct PdfLine {
  double X1, Y1, X2, Y2;
};
struct PdfPageLines {
  double WidthMm = 0, HeightMm = 0; // the page as shown
  std::vector<PdfLine> Lines;
};
std::vector<PdfPageLines> ReadPdfLines(const std::string& Pdf);

// The same strokes with the width of the pen that drew each, in the page's
// own drawing units (widths compare with each other, not with millimetres).
struct PdfStroke {
  PdfLine Line;
  double Width = 0;
};
struct PdfPageStrokes {
  double WidthMm = 0, HeightMm = 0;
  std::vector<PdfStroke> Strokes;
};
std::vector<PdfPageStrokes> ReadPdfStrokes(const std::string& Pdf);

// The words of one page (from 1) as pdftotext reads them, in reading order,
// joined by single blanks.
std::string ReadPdfPageText(const std::string& Pdf, int Page);

} // namespace velkori::test
