#pragma once
// Straight lines on a canvas: one segment, and the profile outline as the
// preview and the sheet both draw it.
#include "drawing/PointCount.h"
#include "drawing/SheetArea.h"
#include "platform/Canvas.h"
#include "profile/Profil.h"

// A line from From to To, in the canvas's units; the pen ends at To.
void StrokeSegment(velkori::TCanvas& Canvas, TSheetPoint From, TSheetPoint To);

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
