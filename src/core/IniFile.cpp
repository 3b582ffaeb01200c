#include "core/IniFile.h"

#include "core/AsciiCase.h"
#include "core/Encoding.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/SaveFile.h"
#include "core/TextFile.h"

#include <cerrno>
#include <optional>
#include <string_view>

// Not QSettings: it escapes and re-encodes names and values, where these
// files keep 8-bit bytes as written and every line they do not touch as it was.
namespace velkori {

namespace {

constexpr std::size_t kMaxValueLength = 1023;

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The section named by a line "[name]", if it is one.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') {
    return std::nullopt;
  }
  const std::size_t close = trimmed.find(']');
  if (close == std::string::npos) {
    return std::nullopt;
  }
  return Trim(trimmed.substr(1, close - 1));
}

bool IsComment(const std::string& line) {
  const std::string trimmed = Trim(line);
  return !trimmed.empty() && trimmed.front() == ';';
}

// The key of a line "key=value", if it is one.
std::optional<std::string> KeyOf(const std::string& line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos || IsComment(line) || SectionOf(line)) {
    return std::nullopt;
  }
  return Trim(line.substr(0, equals));
}

std::string ValueOf(const std::string& line) {
  std::string value = Trim(line.substr(line.find('=') + 1));
  // Matching quotes around a value are not part of it.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// Line range [begin, end) of a section's body, or nullopt when missing.
struct SectionRange {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionRange> FindSection(const std::vector<std::string>& lines,
                                        const std::string& section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i]);
    if (name && SameIgnoringCase(*name, section)) {
      std::size_t end = i + 1;
      while (end < lines.size() && !SectionOf(lines[end])) {
        ++end;
      }
      return SectionRange{i, end};
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionRange range,
                                   const std::string& ident) {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const auto key = KeyOf(lines[i]);
    if (key && SameIgnoringCase(*key, ident)) {
      return i;
    }
  }
  return std::nullopt;
}

// Cuts to at most 1023 bytes. Text is 8-bit: only a value that is UTF-8 as a
// whole is cut at a character's start, so that no half character stays.
std::string CutValue(std::string value) {
  if (value.size() <= kMaxValueLength) {
    return value;
  }
  std::size_t cut = kMaxValueLength;
  if (IsValidUtf8(value)) {
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) {
      --cut;
    }
  }
  value.resize(cut);
  return value;
}

// A file saved by an editor that marks UTF-8 starts with a byte-order mark;
// it belongs to no line, and goes back in front when the file is written.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct IniText {
  bool marked = false;
  std::vector<std::string> lines;
};

IniText ParseIni(std::string_view contents) {
  IniText text;
  text.marked = contents.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (text.marked) {
    contents.remove_prefix(kByteOrderMark.size());
  }
  text.lines = SplitLines(contents);
  return text;
}

std::string JoinIni(const IniText& text) {
  return (text.marked ? std::string(kByteOrderMark) : std::string()) + JoinLinesCrLf(text.lines);
}

} // namespace

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  std::string contents;
  if (!ReadWholeFile(fileName_, contents)) {
    return Default;
  }
  const std::vector<std::string> lines = ParseIni(contents).lines;
  const auto range = FindSection(lines, Section);
  if (!range) {
    return Default;
  }
  const auto line = FindKey(lines, *range, Ident);
  return line ? CutValue(ValueOf(lines[*line])) : Default;
}

int TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const {
  std::string text = ReadString(Section, Ident, "");
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text = "$" + text.substr(2);
  }
  int value = 0;
  return StrToIntChecked(text, value) ? value : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  std::string contents;
  if (!ReadWholeFile(fileName_, contents) && errno != ENOENT) {
    // An existing file we cannot read must not be replaced by a fresh one.
    throw IniWriteError(fileName_);
  }
  IniText text = ParseIni(contents);
  std::vector<std::string>& lines = text.lines;
  const std::string entry = Ident + "=" + Value;
  if (const auto range = FindSection(lines, Section)) {
    if (const auto line = FindKey(lines, *range, Ident)) {
      lines[*line] = entry;
    } else {
      std::size_t insertAt = range->end;
      while (insertAt > range->header + 1 && Trim(lines[insertAt - 1]).empty()) {
        --insertAt; // keep the blank lines that separate sections after the new key
      }
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    }
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) {
      lines.emplace_back();
    }
    lines.push_back("[" + Section + "]");
    lines.push_back(entry);
  }
  try {
    WriteFileAtomically(fileName_, JoinIni(text));
  } catch (const InOutError&) {
    throw IniWriteError(fileName_);
  }
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

} // namespace velkori
