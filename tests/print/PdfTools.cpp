/*
 * Runs the poppler command-line tools (pdfinfo, pdftotext, pdftoppm) and a Python line reader
 * through RunCommand, and parses their text output into structs for the tests. ReadPdfInfo,
 * ReadPdfWords and RenderPdf look at the first page only, except that page count comes from
 * pdfinfo. Page sizes read from the line reader come in points and are converted to millimetres,
 * so 842 pt becomes about 297.04 mm. A pattern that is not found leaves that field at its default.
 */
#include "PdfTools.h"

#include "PrintServiceClient.h"
#include "support/TempDir.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace velkori::test {

PdfInfo ReadPdfInfo(const std::string& Pdf) {
  const std::string text = RunCommand("pdfinfo", {Pdf});
  PdfInfo info;
  std::smatch match;
  if (std::regex_search(text, match, std::regex(R"(Pages:\s+(\d+))"))) {
    info.Pages = std::stoi(match[1]);
  }
  if (std::regex_search(text, match, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    info.WidthPt = std::stod(match[1]);
    info.HeightPt = std::stod(match[2]);
  }
  // A page rotated 90 or 270 degrees has width and height swapped, so the size is the one seen on
  // screen: 595 x 842 pts becomes 842 wide and 595 high.
  if (std::regex_search(text, match, std::regex(R"(Page rot:\s+(90|270))"))) {
    std::swap(info.WidthPt, info.HeightPt);
  }
  return info;
}

std::vector<PdfWord> ReadPdfWords(const std::string& Pdf) {
  // -bbox gives each word of page 1 with its box in points, and "-" sends the output to stdout.
  const std::string html = RunCommand("pdftotext", {"-bbox", "-f", "1", "-l", "1", Pdf, "-"});
  const std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    // The capture order is text first, then xMin, yMin, xMax, yMax; it must match PdfWord's member
    // order, since this is aggregate initialisation.
    words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return words;
}

GrayImage::GrayImage(int Width, int Height, double DotsPerInch, std::vector<std::uint8_t> Pixels)
    : width_(Width), height_(Height), pixelsPerMm_(DotsPerInch / 25.4), pixels_(std::move(Pixels)) {
}

// At 254 dpi there are 10 pixels per mm, so 12.34 mm falls in pixel 123. A point outside the image
// counts as no ink; otherwise black gives 1 and white gives 0.
double GrayImage::InkAt(double XMm, double YMm) const {
  const int x = int(std::floor(XMm * pixelsPerMm_));
  const int y = int(std::floor(YMm * pixelsPerMm_));
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return 0;
  }
  return 1.0 - pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] / 255.0;
}

GrayImage RenderPdf(const std::string& Pdf, int DotsPerInch) {
  const TempDir folder;
  const std::string prefix = folder.File("page");
  // -singlefile drops the page-number suffix, which is why page.pgm is the name read below.
  RunCommand("pdftoppm", {"-gray", "-r", std::to_string(DotsPerInch), "-f", "1", "-l", "1",
                          "-singlefile", Pdf, prefix});
  const std::string bytes = folder.Read("page.pgm");
  // Binary PGM: "P5", width, height, maximum value, one whitespace, the pixels.
  std::istringstream header(bytes);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  header >> magic >> width >> height >> maximum;
  if (magic != "P5" || maximum != 255 || width <= 0 || height <= 0) {
    throw std::runtime_error("pdftoppm wrote no 8-bit grey image");
  }
  // After the maximum value, tellg points at the single whitespace byte, and the +1 skips it to
  // reach the first pixel.
  const std::size_t start = std::size_t(header.tellg()) + 1;
  const std::size_t size = std::size_t(width) * std::size_t(height);
  if (bytes.size() < start + size) {
    throw std::runtime_error("pdftoppm's image is cut short");
  }
  std::vector<std::uint8_t> pixels(bytes.begin() + std::ptrdiff_t(start),
                                   bytes.begin() + std::ptrdiff_t(start + size));
  return GrayImage(width, height, DotsPerInch, std::move(pixels));
}

std::vector<PdfPageLines> ReadPdfLines(const std::string& Pdf) {
  std::istringstream out(RunCommand("/usr/bin/python3", {VELKORI_READ_PDF_LINES, Pdf}));
  std::vector<PdfPageLines> pages;
  std::string kind;
  while (out >> kind) {
    if (kind == "page") {
      PdfPageLines page;
      out >> page.WidthMm >> page.HeightMm;
      page.WidthMm *= 25.4 / 72;
      page.HeightMm *= 25.4 / 72;
      pages.push_back(page);
    } else if (kind == "line" && !pages.empty()) {
      PdfLine line{};
      out >> line.X1 >> line.Y1 >> line.X2 >> line.Y2;
      pages.back().Lines.push_back(line);
    }
  }
  return pages;
}

std::vector<PdfPageStrokes> ReadPdfStrokes(const std::string& Pdf) {
  std::istringstream out(RunCommand("/usr/bin/python3", {VELKORI_READ_PDF_LINES, "--widths", Pdf}));
  std::vector<PdfPageStrokes> pages;
  std::string kind;
  while (out >> kind) {
    if (kind == "page") {
      PdfPageStrokes page;
      out >> page.WidthMm >> page.HeightMm;
      page.WidthMm *= 25.4 / 72;
      page.HeightMm *= 25.4 / 72;
      pages.push_back(page);
    } else if (kind == "line" && !pages.empty()) {
      PdfStroke stroke{};
      // With --widths each line record carries a fifth field, the stroke width.
      out >> stroke.Line.X1 >> stroke.Line.Y1 >> stroke.Line.X2 >> stroke.Line.Y2 >> stroke.Width;
      pages.back().Strokes.push_back(stroke);
    }
  }
  return pages;
}

std::string ReadPdfPageText(const std::string& Pdf, int Page) {
  const std::string page = std::to_string(Page);
  std::istringstream words(RunCommand("pdftotext", {"-raw", "-f", page, "-l", page, Pdf, "-"}));
  // A page turned on its sheet reads a word to a line: the words joined by one blank.
  std::string text;
  // Reading with >> splits on any whitespace, so a turned page with one word per line reads as one
  // row of words.
  for (std::string word; words >> word;) {
    text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

} // namespace velkori::test
