/*
 * Folds only A to Z to lower case, byte by byte, and compares the folded bytes lexicographically
 * in both directions.
 */
#include "core/AsciiCase.h"

#include <algorithm>

namespace velkori {

namespace {

unsigned char FoldCase(char C) {
  const auto Byte = static_cast<unsigned char>(C);
  return Byte >= 'A' && Byte <= 'Z' ? static_cast<unsigned char>(Byte - 'A' + 'a') : Byte;
}

} // namespace

int CompareIgnoringCase(std::string_view A, std::string_view B) {
  const auto Folded = [](char L, char R) { return FoldCase(L) < FoldCase(R); };
  if (std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), Folded)) {
    return -1;
  }
  // If neither sorts before the other they are equal, as "KOO" and "koo" are.
  return std::lexicographical_compare(B.begin(), B.end(), A.begin(), A.end(), Folded) ? 1 : 0;
}

} // namespace velkori
