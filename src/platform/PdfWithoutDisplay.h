#pragma once
// A PDF file printed from a program without a window, where there may be no
// display at all: Qt's offscreen platform gives the fonts and the painter.
#include "platform/PaperSize.h"
#include "platform/Printer.h"

#include <functional>
#include <optional>
#include <string>

namespace velkori {

// Prints with print onto the PDF-file printer (A4 with its safe margin, or
// pages of the given paper size), which writes fileName whole when the job
// ends or leaves it untouched. Makes the Qt application object, offscreen,
// when there is none yet.
void PrintToPdfFileWithoutDisplay(const std::string& fileName, std::optional<TPaperSize> paper,
                                  const std::function<void(TPrinter&)>& print);

} // namespace velkori
