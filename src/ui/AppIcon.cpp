// The application icon: a wing rib on its chord line, 32 x 32 in 16-colour palette entries.
#include "ui/AppIcon.h"

#include <QPixmap>

namespace velkori {

namespace {
// clang-format off
const char* const kIconXpm[] = {
"32 32 5 1",
". c None",
"w c #C0C000",
"k c #000000",
"s c #808000",
"g c #808080",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
".........kkkkk..................",
"......kkkwwwwwkkkk..............",
".....kwwwwwwwwwwwwkkk...........",
"...kkwwwwswwwwwwwwwwwkkk........",
"..kwwwwwssswwwwwwwwwwwwwkk......",
"..kwwwwssssswwwwwwwwwwwwwwk.....",
".kwwwwwwssswwwwwwwwwwwwwwwwkk...",
".kwwwwwwwswwwwwwwwwwwwkkkkkkkk..",
"gkwwwwwwwwwwkkkkkkkkkkgggggggggg",
"..kkkkkkkkkk....................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................"
};
// clang-format on
} // namespace

// Builds a new pixmap and icon on each call from the XPM rows above. QPixmap reads the header row
// for width, height, colour count and characters per pixel, then that many colour rows, then one
// string per pixel row. The number of pixel rows has to match the header's height.
QIcon ApplicationIcon() {
  return QIcon(QPixmap(kIconXpm));
}

} // namespace velkori
