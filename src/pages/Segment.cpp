#include "pages/Segment.h"

void StrokeSegment(velkori::TCanvas& Canvas, TSheetPoint From, TSheetPoint To) {
  Canvas.MoveTo(From.X, From.Y);
  Canvas.LineTo(To.X, To.Y);
}
