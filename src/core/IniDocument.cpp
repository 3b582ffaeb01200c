/*
 * Reads INI text strictly into its sections and their key entries, each with its line number
 * counted from 1. ParseIniDocument drops a leading byte-order mark, splits the lines and sorts
 * each one with the shared line readers. A key goes to the last section opened. Duplicates are
 * found by the folded name from IniName, with one map for all sections and one for the current
 * section's keys, and are raised through Twice. ValueOf removes a trailing comment before it
 * removes the quotes.
 */
#include "core/IniDocument.h"

#include "core/Encoding.h"
#include "core/IniLines.h"
#include "core/TextFile.h"

#include <map>

namespace velkori {
namespace {

using namespace ini;

// A hand-written file may carry a comment after a value, "200   ; chord": a
// ";" after a blank, outside a quoted value.
std::string_view WithoutComment(std::string_view value) {
  // Scanning starts at 1 so that value[i - 1] always exists. For a quoted value it starts after
  // the closing quote, or at the end when the quote never closes, which leaves the value whole. In
  // "200   ; chord" the ";" at 6 follows a blank, so the value is "200".
  std::size_t from = 1;
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    const std::size_t close = value.find(value.front(), 1);
    from = close == std::string_view::npos ? value.size() : close + 1;
  }
  for (std::size_t i = from; i < value.size(); ++i) {
    if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t')) {
      return Trim(value.substr(0, i));
    }
  }
  return value;
}

std::string ValueOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  // KeyOf has already found the "=", so equals is never npos here.
  const std::string_view kept = WithoutComment(Trim(line.substr(equals + 1)));
  // The head is rebuilt around the comment-free value so that Unquoted sees only that value. Cut
  // is false because the whole line is present, so a value is unquoted only when its last byte
  // matches its first.
  const std::string head = std::string(line.substr(0, equals + 1)) + std::string(kept);
  const char last = kept.empty() ? '\0' : kept.back();
  return std::string(Unquoted(TLineHead{head, false, last}));
}

// Names are shown as text: an 8-bit name in Windows-1252, as everywhere.
[[noreturn]] void Twice(std::size_t line, const std::string& what, std::size_t first) {
  throw IniDocumentError("Zeile " + std::to_string(line) + ": " + DisplayText(what) +
                         " steht schon in Zeile " + std::to_string(first) + ".");
}

// The bytes of an umlaut or ß, in UTF-8 and in Windows-1252, and how they are spelt out.
struct Spelling {
  std::string_view bytes;
  std::string_view spelt;
};
constexpr Spelling kSpellings[] = {
    {"\xC3\xA4", "ae"}, {"\xC3\x84", "ae"}, {"\xC3\xB6", "oe"}, {"\xC3\x96", "oe"},
    {"\xC3\xBC", "ue"}, {"\xC3\x9C", "ue"}, {"\xC3\x9F", "ss"}, {"\xE4", "ae"},
    {"\xC4", "ae"},     {"\xF6", "oe"},     {"\xD6", "oe"},     {"\xFC", "ue"},
    {"\xDC", "ue"},     {"\xDF", "ss"},
};

} // namespace

std::string IniName(std::string_view name) {
  std::string folded;
  for (std::size_t i = 0; i < name.size();) {
    bool spelt = false;
    for (const Spelling& s : kSpellings) { // UTF-8 pairs first: their lead byte is no umlaut
      // Near the end, substr gives fewer bytes than the spelling, so the comparison fails and no
      // byte past the name is read.
      if (name.substr(i, s.bytes.size()) == s.bytes) {
        folded += s.spelt;
        i += s.bytes.size();
        spelt = true;
        break;
      }
    }
    if (!spelt) {
      const char c = name[i++];
      folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return folded;
}

std::vector<TIniSection> ParseIniDocument(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  std::vector<TIniSection> sections;
  std::map<std::string, std::size_t> sectionLines;
  std::map<std::string, std::size_t> keyLines; // of the current section
  const std::vector<std::string> lines = SplitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t number = i + 1;
    if (const auto name = SectionOf(lines[i])) {
      // On a duplicate, emplace keeps the first entry, so at->second is the earlier line the
      // message names.
      const auto [at, added] = sectionLines.emplace(IniName(*name), number);
      if (!added) {
        Twice(number, "der Abschnitt [" + std::string(*name) + "]", at->second);
      }
      sections.push_back({number, std::string(*name), {}});
      // Keys need to be unique only within their own section.
      keyLines.clear();
    } else if (const auto key = KeyOf(lines[i]); key && !sections.empty()) {
      const auto [at, added] = keyLines.emplace(IniName(*key), number);
      if (!added) {
        Twice(number, "[" + sections.back().Name + "] " + std::string(*key), at->second);
      }
      sections.back().Entries.push_back({number, std::string(*key), ValueOf(lines[i])});
    }
  }
  return sections;
}

} // namespace velkori
