#include "core/IniFile.h"

#include "core/AsciiCase.h"
#include "core/Encoding.h"
#include "core/Errors.h"
#include "core/IniLines.h"
#include "core/Numbers.h"
#include "core/SaveFile.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

// Not QSettings: it escapes and re-encodes names and values, where these
// files keep 8-bit bytes as written and every line they do not touch as it was.
namespace velkori {

namespace {

using namespace ini;

constexpr std::size_t kMaxValueLength = 1023;
// What a read keeps of one line: room for any key and a value past its cut.
constexpr std::size_t kLineKeep = 64 * 1024;
constexpr char kEndOfText = 26;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

// Cuts to at most 1023 bytes. Text is 8-bit: only a value that is UTF-8 as a
// whole is cut at a character's start, so that no half character stays.
std::string CutValue(std::string_view text) {
  std::string value(text);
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

// The value as the settings keep it: unquoted, cut.
std::string ValueOf(const TLineHead& line) {
  return CutValue(Unquoted(line));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A lock on the settings file's folder, not on the file: a replaced file is a
// new file, which a lock on the old one would not guard, and a lock file could
// not be made where the folder refuses new files. Where the file system has no
// locks, or a holder does not let go within a few seconds, the write goes on
// without it: each write is still one whole replacement.
class FolderLock {
public:
  FolderLock(const std::string& file, int operation)
      : fd_(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(5);
    while (fd_ >= 0 && ::flock(fd_, operation | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
           steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(milliseconds(5));
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) {
      ::close(fd_); // lets go of the lock
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int fd_;
};

// No value or name may end its line or the file's text: line breaks and the
// byte 26 become blanks.
std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == kEndOfText) {
      c = ' ';
    }
  }
  return text;
}

// A line of the text being rewritten: its bytes [begin, end), its ending [end, next).
struct LineSpan {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
};

// The lines between from and to, split as the reader splits them.
std::vector<LineSpan> SpanLines(std::string_view text, std::size_t from, std::size_t to) {
  std::vector<LineSpan> lines;
  std::size_t begin = from;
  for (std::size_t i = from; i < to; ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      const std::size_t next = text[i] == '\r' && i + 1 < to && text[i + 1] == '\n' ? i + 2 : i + 1;
      lines.push_back({begin, i, next});
      begin = next;
      i = next - 1;
    }
  }
  if (begin < to) {
    lines.push_back({begin, to, to});
  }
  return lines;
}

// The text with the entries set in Section: the lines of its keys rewritten,
// new keys after its last line that holds anything (or a new section at the
// end of the text), and every other byte as it was.
std::string Rewrite(std::string_view text, const std::string& section, const TIniEntries& entries) {
  const std::size_t dataEnd = std::min(text.find(static_cast<char>(kEndOfText)), text.size());
  const std::size_t from =
      text.substr(0, dataEnd).substr(0, kByteOrderMark.size()) == kByteOrderMark
          ? kByteOrderMark.size()
          : 0;
  const std::vector<LineSpan> lines = SpanLines(text, from, dataEnd);
  auto bytes = [&](const LineSpan& line) { return text.substr(line.begin, line.end - line.begin); };

  std::optional<std::size_t> header;
  std::size_t bodyEnd = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(bytes(lines[i]));
    if (name && header) {
      bodyEnd = i;
      break;
    }
    if (name && SameIgnoringCase(*name, section)) {
      header = i;
    }
  }

  std::vector<std::optional<std::string>> replaced(lines.size());
  std::string added;
  for (const TIniEntries::Entry& entry : entries.Items()) {
    const std::string line = OnOneLine(entry.Ident) + "=" + OnOneLine(entry.Value) + "\r\n";
    std::optional<std::size_t> found;
    for (std::size_t i = header ? *header + 1 : bodyEnd; i < bodyEnd && !found; ++i) {
      const auto key = KeyOf(bytes(lines[i]));
      if (key && SameIgnoringCase(*key, entry.Ident)) {
        found = i;
      }
    }
    if (!found) {
      added += line;
    } else if (!entry.KeepStored) {
      replaced[*found] = line;
    }
  }

  std::optional<std::size_t> addAfter;
  if (header) {
    addAfter = *header;
    for (std::size_t i = *header + 1; i < bodyEnd; ++i) {
      if (!Trim(bytes(lines[i])).empty()) {
        addAfter = i; // the blank lines that separate sections stay after the new keys
      }
    }
  }
  std::string out(text.substr(0, from));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (replaced[i]) {
      out += *replaced[i];
    } else {
      out += text.substr(lines[i].begin, lines[i].next - lines[i].begin);
      if (addAfter == i && !added.empty() && lines[i].end == lines[i].next) {
        out += "\r\n"; // the last line had no ending
      }
    }
    if (addAfter == i) {
      out += added;
    }
  }
  if (!header) {
    if (!lines.empty() && lines.back().end == lines.back().next) {
      out += "\r\n";
    }
    if (!lines.empty() && !Trim(bytes(lines.back())).empty()) {
      out += "\r\n";
    }
    out += "[" + OnOneLine(section) + "]\r\n" + added;
  }
  out += text.substr(dataEnd);
  return out;
}

} // namespace

std::string TIniValues::ReadString(const std::string& Ident, const std::string& Default) const {
  const auto found = values_.find(Lower(Ident));
  return found != values_.end() ? found->second : Default;
}

int TIniValues::ReadInteger(const std::string& Ident, int Default) const {
  std::string text = ReadString(Ident, "");
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text = "$" + text.substr(2);
  }
  int value = 0;
  return StrToIntChecked(text, value) ? value : Default;
}

bool TIniValues::ReadBool(const std::string& Ident, bool Default) const {
  return ReadInteger(Ident, Default ? 1 : 0) != 0;
}

void TIniEntries::Add(const std::string& Ident, const std::string& Value) {
  items_.push_back({Ident, Value, false});
}

void TIniEntries::AddInteger(const std::string& Ident, int Value) {
  Add(Ident, std::to_string(Value));
}

void TIniEntries::AddBool(const std::string& Ident, bool Value) {
  Add(Ident, Value ? "1" : "0");
}

void TIniEntries::Keep(const std::string& Ident, const std::string& Default) {
  items_.push_back({Ident, Default, true});
}

TIniValues TIniFile::ReadSection(const std::string& Section,
                                 const std::vector<std::string>& Idents) const {
  std::vector<std::string> wanted;
  for (const std::string& ident : Idents) {
    wanted.push_back(Lower(ident));
  }
  TIniValues values;
  bool first = true;
  bool inside = false;
  const FolderLock lock(fileName_, LOCK_SH); // not while another copy writes in place
  ScanLines(fileName_, kLineKeep, [&](const TLineHead& read) {
    TLineHead line = read;
    if (first && line.Head.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.Head.remove_prefix(kByteOrderMark.size());
    }
    first = false;
    if (const auto name = SectionOf(line.Head)) {
      if (inside) {
        return false; // only the first section of that name counts
      }
      inside = SameIgnoringCase(*name, Section);
      return true;
    }
    const auto key = inside ? KeyOf(line.Head) : std::nullopt;
    if (key) {
      const std::string lower = Lower(*key);
      if (std::find(wanted.begin(), wanted.end(), lower) != wanted.end() &&
          values.values_.count(lower) == 0) {
        values.values_[lower] = ValueOf(line);
      }
    }
    return true;
  });
  return values; // a file that cannot be read gives the defaults
}

void TIniFile::WriteSection(const std::string& Section, const TIniEntries& Entries) {
  const FolderLock lock(fileName_, LOCK_EX);
  std::string contents;
  bool read = false;
  try {
    read = ReadWholeFile(fileName_, contents);
  } catch (const std::bad_alloc&) {
    throw IniWriteError(fileName_);
  }
  if (!read && errno != ENOENT) {
    // An existing file we cannot read must not be replaced by a fresh one.
    throw IniWriteError(fileName_);
  }
  try {
    WriteFileAtomically(fileName_, Rewrite(contents, Section, Entries));
  } catch (const InOutError&) {
    throw IniWriteError(fileName_);
  } catch (const std::bad_alloc&) {
    throw IniWriteError(fileName_); // a file too large to rewrite stays as it was
  }
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  return ReadSection(Section, {Ident}).ReadString(Ident, Default);
}

int TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const {
  return ReadSection(Section, {Ident}).ReadInteger(Ident, Default);
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  return ReadSection(Section, {Ident}).ReadBool(Ident, Default);
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  TIniEntries entries;
  entries.Add(Ident, Value);
  WriteSection(Section, entries);
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

} // namespace velkori
