#pragma once
// The pages of a PDF file as written: its page objects.
#include <fstream>
#include <iterator>
#include <string>

namespace velkori::bench {

inline int PdfPages(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1))
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

} // namespace velkori::bench
