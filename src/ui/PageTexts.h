#pragma once
// The wording of the page furniture, with the window's other texts.
#include "pages/PageFurniture.h"

namespace velkori {

inline TPageTexts GermanPageTexts() {
  return {"Seite %1 von %2", " (Spalte %1, Zeile %2)", "100 mm"};
}

} // namespace velkori
