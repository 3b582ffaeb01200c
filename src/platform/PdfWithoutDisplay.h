#pragma once
// A PDF file printed from a program without a window, where there may be no
// display at all: Qt's offscreen platform gives the fonts and the painter.
#include "platform/Printer.h"

#include <functional>
#include <string>

namespace velkori {

// Prints with print onto the PDF-file printer (A4, its safe margin), which
// writes fileName whole when the job ends or leaves it untouched. Makes the
// Qt application object, offscreen, when there is none yet.
void PrintToPdfFileWithoutDisplay(const std::string& fileName,
                                  const std::function<void(TPrinter&)>& print);

} // namespace velkori
