#pragma once
// One straight line on a canvas, as page furniture and the sheets draw it.
#include "pages/SheetArea.h"
#include "platform/Canvas.h"

// A line from From to To, in the canvas's units; the pen ends at To.
void StrokeSegment(velkori::TCanvas& Canvas, TSheetPoint From, TSheetPoint To);
