#pragma once
// Blocks of drawing packed onto pages in their order: left to right in rows,
// rows from the top down, a gap between neighbours, a new page when the next
// block does not fit below. A block larger than the page gets a page plan of
// its own, for the print job to cut into pages.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkori::vec {

struct BlockSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// A block's top-left corner on its page, in sheet units from the page's
// top-left corner (y up: top is 0 or below).
struct Placement {
  std::size_t block = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
};

struct PagePlan {
  std::vector<Placement> blocks;
  bool oversized = false; // one block, larger than the page
};

// Blocks in order onto pages of the given size (sheet units), at least gap
// apart in both directions. Every block appears once, and the pages keep the
// blocks' order.
std::vector<PagePlan> PackInRows(const std::vector<BlockSize>& blocks, BlockSize page,
                                 std::int32_t gap);

} // namespace velkori::vec
