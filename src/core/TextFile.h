#pragma once
// 8-bit text files: a byte 26 (Ctrl-Z) ends the data when reading, and every
// line written ends with CR LF.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velkori {

class TextReader {
public:
  // Opens a regular file for reading; raises InOutError when it cannot (a
  // folder, a pipe or a device gives code 5, as the program's users know it
  // from other systems). Reads no more than the file held when opened.
  explicit TextReader(const std::string& path);
  // Reads from memory; used by the fuzzer and the tests.
  static std::unique_ptr<TextReader> FromBytes(std::string_view bytes);
  // Opens a file, or returns null with errno set when it cannot be opened.
  static std::unique_ptr<TextReader> TryOpen(const std::string& path);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // True at the end of the data or at the first byte 26.
  bool AtEnd();
  // The next byte; only valid when !AtEnd().
  char Peek();
  char Get();
  // Closes the file; a failing close raises InOutError.
  void Close();

private:
  TextReader() = default;
  bool Fill();

  int fd_ = -1;
  std::size_t unread_ = 0; // bytes of the file not yet in the buffer
  std::string buffer_;
  std::size_t pos_ = 0;
  bool endOfData_ = false;
};

// The lines of a text: up to the first byte 26, split at CR LF, LF or CR.
std::vector<std::string> SplitLines(std::string_view bytes);
// The lines joined, each ended with CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// One line as a bounded reader sees it: its first bytes, whether more
// followed, and its last byte that is not a blank or tab (0 when none).
struct TLineHead {
  std::string_view Head;
  bool Cut;
  char LastNonBlank;
};

// Reads a regular file line by line up to its first byte 26, as SplitLines
// splits it, keeping at most Keep bytes of each line, so that a file of any
// size takes bounded memory. Visit returns false to stop early. Returns false
// with errno set when the file cannot be read.
bool ScanLines(const std::string& path, std::size_t Keep,
               const std::function<bool(const TLineHead&)>& Visit);

// Reads a whole regular file, as much as it held when opened. Returns false
// with errno set when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& contents);

} // namespace velkori
