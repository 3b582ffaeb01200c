#pragma once
// Labels as the lines of a single-stroke font (Hershey's simplex roman,
// built into the program): a laser engraves them as it cuts, a program
// without the font draws them all the same, and the room a label takes is
// known exactly from its strokes.
#include "vector/Drawing.h"

namespace velkori::vec {

// The text's strokes in the drawing's millimetres, the left end of its
// baseline at text.at, its capitals and digits text.height tall, turned by
// text.angle about text.at. Besides
// ASCII it knows "·", "–", "×", "°", "ä ö ü Ä Ö Ü ß"; anything else is drawn as "?".
geo::Paths TextStrokes(const Text& text);

// The drawing with every text as its strokes, open lines on the text's
// layer: what a page draws where the texts must take exactly the room the
// files give them.
Drawing TextsAsLines(const Drawing& drawing);

} // namespace velkori::vec
