#pragma once
// The profile outline as the preview and the sheet both draw it, one
// segment at a time.
#include "drawing/PointCount.h"
#include "pages/Segment.h"
#include "platform/Canvas.h"
#include "profile/Profil.h"

// Strokes P's points 0 .. Count-1 one segment at a time, each end placed on
// the canvas by Place(X, Y). Both ends of a segment are placed before it is
// drawn, so that a point that cannot be placed draws nothing of its segment.
template <typename PlacePoint>
void StrokeOutline(velkori::TCanvas& Canvas, const TProfil& P, PlacePoint Place) {
  const int Count = PointCount(P);
  for (int i = 0; i <= Count - 2; ++i) {
    const TSheetPoint From = Place(P.X[i], P.Y[i]);
    const TSheetPoint To = Place(P.X[i + 1], P.Y[i + 1]);
    StrokeSegment(Canvas, From, To);
  }
}
