// The canvas over QPainter, drawn into images whose pixels are checked: the
// preview's pixel rules on screen, and the printer's 0.1 mm mapping on an
// image of 254 dots per inch, where one pixel is one logical unit.
#include "platform/QtCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using velkori::QtCanvas;
using velkori::TBrushStyle;
using velkori::TPenStyle;

namespace {

const QRgb kUntouched = qRgb(255, 0, 0);

QImage BlankImage(int Width, int Height) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(kUntouched);
  return image;
}

// Dark in every channel: drawn black, neither white nor the untouched red.
bool IsInk(QRgb Pixel) {
  return qRed(Pixel) < 128 && qGreen(Pixel) < 128 && qBlue(Pixel) < 128;
}

// The box of the ink pixels.
QRect InkBox(const QImage& Image) {
  QRect box;
  for (int y = 0; y < Image.height(); ++y) {
    for (int x = 0; x < Image.width(); ++x) {
      if (IsInk(Image.pixel(x, y))) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

int InkInRow(const QImage& Image, const QRect& Box, int Y) {
  int count = 0;
  for (int x = Box.left(); x <= Box.right(); ++x) {
    count += IsInk(Image.pixel(x, Y)) ? 1 : 0;
  }
  return count;
}

} // namespace

TEST(QtCanvasOnScreen, DrawsThePreviewBoxPixelExact) {
  QImage image = BlankImage(240, 90);
  {
    QPainter painter(&image);
    QtCanvas canvas(painter, 96);
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetBrushColor(velkori::clWhite);
    canvas.SetPenColor(velkori::clBlack);
    canvas.Rectangle(0, 0, 226, 82);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetPenColor(velkori::clGray);
    canvas.MoveTo(10, 41);
    canvas.LineTo(216, 41);
  }
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
  const struct {
    int X;
    int Y;
    QRgb Colour;
  } pixels[] = {
      // The frame runs along the inner edge; right and bottom are exclusive.
      {0, 0, black},
      {225, 40, black},
      {113, 81, black},
      {226, 40, kUntouched},
      {113, 82, kUntouched},
      {1, 1, white},
      {224, 80, white},
      // Solid grey without antialiasing, and LineTo leaves out its end pixel.
      {10, 41, grey},
      {215, 41, grey},
      {216, 41, white},
      {113, 40, white},
      {113, 42, white},
  };
  for (const auto& p : pixels) {
    EXPECT_EQ(image.pixel(p.X, p.Y), p.Colour) << "pixel " << p.X << ", " << p.Y;
  }
}

TEST(QtCanvasOnScreen, ClearPenAndClearBrushLeaveThePixels) {
  QImage image = BlankImage(50, 50);
  {
    QPainter painter(&image);
    QtCanvas canvas(painter, 96);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.Rectangle(5, 5, 45, 45);
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.MoveTo(0, 25);
    canvas.LineTo(50, 25);
  }
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0)); // the frame still comes with the pen
  EXPECT_EQ(image.pixel(20, 20), kUntouched);
  EXPECT_EQ(image.pixel(25, 25), kUntouched);
}

TEST(QtCanvasFont, HeightIsMulDivOfSizeAndPixelsPerInch) {
  struct Case {
    int Size, LogPixelsY, Height;
  };
  // 8 points at 96 ppi is the form font's -11; 11 points is the printed title.
  for (const Case c : {Case{8, 96, 11}, Case{11, 300, 46}, Case{11, 600, 92}, Case{11, 1200, 183},
                       Case{11, 72, 11}}) {
    QImage image = BlankImage(4, 4);
    QPainter painter(&image);
    QtCanvas canvas(painter, c.LogPixelsY);
    canvas.SetFontSize(c.Size);
    EXPECT_EQ(canvas.FontHeight(), c.Height) << c.Size << " pt at " << c.LogPixelsY << " ppi";
  }
}

// 254 dots per inch: one pixel per 0.1 mm, so the lometric mapping only turns y upward.
class QtCanvasLometric : public ::testing::Test {
protected:
  QtCanvasLometric() : image_(BlankImage(600, 400)), painter_(&image_) {
    canvas_.Attach(&painter_, 300);
    canvas_.SetLometric(254, 254);
  }

  QImage& Finish() {
    painter_.end();
    return image_;
  }

  QImage image_;
  QPainter painter_;
  QtCanvas canvas_;
};

TEST_F(QtCanvasLometric, YGrowsUpward) {
  canvas_.MoveTo(100, -200);
  canvas_.LineTo(300, -200);
  canvas_.LineTo(300, -100); // up the page
  const QImage& image = Finish();
  EXPECT_TRUE(IsInk(image.pixel(200, 200)));
  EXPECT_TRUE(IsInk(image.pixel(300, 150)));
  EXPECT_EQ(image.pixel(300, 250), kUntouched);
  EXPECT_EQ(image.pixel(200, 210), kUntouched);
}

TEST_F(QtCanvasLometric, TextStandsUprightBelowItsCorner) {
  canvas_.SetBrushStyle(TBrushStyle::bsClear);
  canvas_.SetFontName("DejaVu Sans");
  canvas_.SetFontSize(11); // 46 units high at 300 ppi
  canvas_.TextOut(100, -100, "L");
  const QImage& image = Finish();
  const QRect box = InkBox(image);
  ASSERT_FALSE(box.isEmpty());
  // The cell's top-left is the corner; the capital sits a little below its top.
  EXPECT_GE(box.top(), 100);
  EXPECT_LT(box.top(), 100 + 23);
  EXPECT_GE(box.left(), 100);
  EXPECT_LT(box.left(), 100 + 10);
  // A capital is 0.73 of the em in this family: 46 units give about 33.5.
  EXPECT_NEAR(box.height(), 33.5, 1.5);
  // Upright: the foot of the L is at the bottom, not mirrored to the top.
  EXPECT_GT(InkInRow(image, box, box.bottom() - 1), 3 * InkInRow(image, box, box.top() + 1));
}

TEST_F(QtCanvasLometric, SolidBrushFillsTheTextCell) {
  canvas_.SetBrushStyle(TBrushStyle::bsSolid);
  canvas_.SetBrushColor(velkori::clWhite);
  canvas_.SetFontName("DejaVu Sans");
  canvas_.SetFontSize(11);
  canvas_.TextOut(100, -100, "L");
  const QImage& image = Finish();
  // Inside the cell, right of the stem and above the foot, the background is white.
  EXPECT_EQ(image.pixel(120, 110), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(120, 95), kUntouched);
}
