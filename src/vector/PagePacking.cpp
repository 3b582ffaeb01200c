#include "vector/PagePacking.h"

#include <algorithm>

namespace velkori::vec {

std::vector<PagePlan> PackInRows(const std::vector<BlockSize>& blocks, BlockSize page,
                                 std::int32_t gap) {
  std::vector<PagePlan> pages;
  PagePlan current;
  // The next block's place: right of the row's last block, or in a new row
  // under the row's lowest one. 64 bits: the sums may pass 32.
  std::int64_t x = 0, rowTop = 0, rowHeight = 0;
  const auto finishPage = [&] {
    if (!current.blocks.empty())
      pages.push_back(std::move(current));
    current = {};
    x = rowTop = rowHeight = 0;
  };
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const BlockSize b = blocks[i];
    if (b.width > page.width || b.height > page.height) {
      finishPage();
      pages.push_back({{{i, 0, 0}}, true});
      continue;
    }
    if (x > 0 && x + b.width > page.width) {
      rowTop += rowHeight + gap;
      x = rowHeight = 0;
    }
    if (rowTop + b.height > page.height)
      finishPage();
    current.blocks.push_back({i, static_cast<std::int32_t>(x), static_cast<std::int32_t>(-rowTop)});
    x += b.width + gap;
    rowHeight = std::max<std::int64_t>(rowHeight, b.height);
  }
  finishPage();
  return pages;
}

} // namespace velkori::vec
