#pragma once
// Settings in an INI file, one value per call: section and key names match
// without regard to case, other keys and sections stay as they are, and every
// write replaces the file atomically so that it is never left half-written.
#include <string>
#include <utility>
#include <vector>

namespace velkori {

class TIniFile {
public:
  // Names the file; creating the object does not touch it.
  explicit TIniFile(std::string FileName) : fileName_(std::move(FileName)) {}

  // The key's value (cut to 1023 characters), or Default when the file, the
  // section or the key is missing. An empty value stays empty.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  // Decimal within 32 bits, "$" or "0x" hexadecimal as a 32-bit pattern,
  // blanks before; anything else gives Default.
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

  // Raise IniWriteError "nach <file> kann nicht geschrieben werden" on failure.
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

private:
  std::string fileName_;
};

} // namespace velkori
