#pragma once
// A line of text cut to a width, so that a long name never runs off its sheet.
#include "platform/Canvas.h"

#include <string>

// Text as it is when it fits Width on Canvas (in the canvas's current font);
// else its longest beginning, whole characters only, followed by "…" that
// does. An empty text when not even "…" fits.
std::string CutToWidth(velkori::TCanvas& Canvas, const std::string& Text, int Width);
