#pragma once
// Settings in an INI file: section and key names match without regard to
// case, and a write changes only the keys it names, keeping every other byte
// of the file (other sections, comments, line endings, whatever follows a
// byte 26) and replacing the file in one piece so that it is never left
// half-written.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velkori {

// The values of one section as one read found them.
class TIniValues {
public:
  // The key's value (cut to 1023 characters), or Default when the file, the
  // section or the key is missing. An empty value stays empty.
  std::string ReadString(const std::string& Ident, const std::string& Default) const;
  // Decimal within 32 bits, "$" or "0x" hexadecimal as a 32-bit pattern,
  // blanks before; anything else gives Default.
  int ReadInteger(const std::string& Ident, int Default) const;
  bool ReadBool(const std::string& Ident, bool Default) const;

private:
  friend class TIniFile;
  std::map<std::string, std::string> values_; // by the key's lower-case name
};

// The keys one write sets, in the order new keys are added to the section.
class TIniEntries {
public:
  void Add(const std::string& Ident, const std::string& Value);
  void AddInteger(const std::string& Ident, int Value);
  void AddBool(const std::string& Ident, bool Value);
  // Leaves a stored value as it is; writes Default where the key is missing.
  void Keep(const std::string& Ident, const std::string& Default);

  struct Entry {
    std::string Ident;
    std::string Value;
    bool KeepStored;
  };
  const std::vector<Entry>& Items() const { return items_; }

private:
  std::vector<Entry> items_;
};

class TIniFile {
public:
  // Names the file; creating the object does not touch it.
  explicit TIniFile(std::string FileName) : fileName_(std::move(FileName)) {}

  // Reads the file once, in bounded memory whatever its size, and keeps the
  // named keys of the section.
  TIniValues ReadSection(const std::string& Section, const std::vector<std::string>& Idents) const;
  // Sets all the entries in one replacement of the file, under a lock on its
  // folder, so that two copies writing at once leave one copy's set whole.
  // Raises IniWriteError "nach <file> kann nicht geschrieben werden" on failure.
  void WriteSection(const std::string& Section, const TIniEntries& Entries);

  // One key at a time: each call reads or replaces the file.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

private:
  std::string fileName_;
};

} // namespace velkori
