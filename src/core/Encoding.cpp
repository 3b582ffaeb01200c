/*
 * Converts between UTF-8 text and bytes read as Windows-1252. DisplayText turns file bytes into
 * UTF-8 for showing: valid UTF-8 stays as it is, and anything else is read byte by byte as
 * Windows-1252. Windows1252Text goes the other way. KeepProposedName and BytesToStore map shown
 * text back to the bytes it came from, so names and text the user left unchanged keep their
 * original bytes.
 */
#include "core/Encoding.h"

#include <cstdint>
#include <iterator>

namespace velkori {

namespace {

// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes, shown as Latin-1 controls.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code) {
  // Three bytes at most: every code passed in here, whether from a byte or from the table, is
  // below 0x10000.
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

char Windows1252Byte(char32_t code) {
  // ASCII and 0xA0..0xFF are their own bytes. Other codes are looked up among the table's non-zero
  // entries, and any code not found becomes "?".
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
    return static_cast<char>(code);
  for (std::size_t i = 0; i < std::size(kCp1252High); ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == code)
      return static_cast<char>(0x80 + i);
  return '?';
}

} // namespace

std::string Windows1252Text(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Lead bytes 0x80..0xBF are stray continuation bytes and get no followers.
    const std::size_t follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: follow 1 keeps 0x1F, 2 keeps 0x0F and 3 keeps
    // 0x07.
    char32_t code = follow == 0 ? lead : lead & (0x3F >> follow);
    std::size_t k = 1;
    // Stops at the first byte that is not a continuation byte; that byte then starts the next
    // character.
    for (; k <= follow && i + k < utf8.size() && (utf8[i + k] & 0xC0) == 0x80; ++k)
      code = (code << 6) | (utf8[i + k] & 0x3F);
    // A stray continuation byte or a sequence cut short is no character.
    const bool whole = lead < 0x80 || (lead >= 0xC0 && k == follow + 1);
    // Example: C3 A9 gives code 0xE9, which maps to the single byte 0xE9.
    out += whole ? Windows1252Byte(code) : '?';
    // Skips the bytes consumed: one for a stray continuation byte, and fewer than follow + 1 for a
    // cut sequence.
    i += k;
  }
  return out;
}

bool IsValidUtf8(const std::string& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int follow = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    // Here the last byte of the sequence, at i + follow, would lie past the end.
    if (i + static_cast<std::size_t>(follow) >= bytes.size()) {
      return false;
    }
    for (int k = 1; k <= follow; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, surrogates and codes above 0x10FFFF; for example, E0 80 80 decodes
    // to 0, which is below 0x800.
    const char32_t minimum = follow == 1 ? 0x80 : follow == 2 ? 0x800 : 0x10000;
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

std::string DisplayText(const std::string& bytes) {
  // ASCII-only text is valid too and comes back unchanged.
  if (IsValidUtf8(bytes)) {
    return bytes;
  }
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    // A byte whose table entry is zero keeps its own value and is shown as that control character.
    if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0) {
      code = kCp1252High[byte - 0x80];
    }
    AppendUtf8(out, code);
  }
  return out;
}

std::string KeepProposedName(const std::string& confirmedPath, const std::string& proposedName) {
  // Only "/" is taken as a folder separator here.
  const std::size_t slash = confirmedPath.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  // The last part of the path is compared with how proposedName was shown; only an unchanged name
  // gets its original bytes back.
  if (confirmedPath.compare(start, std::string::npos, DisplayText(proposedName)) != 0) {
    return confirmedPath; // a name the user typed or picked is the text's own bytes
  }
  return confirmedPath.substr(0, start) + proposedName;
}

std::string BytesToStore(const std::string& shown, const std::string& read) {
  // Text shown unchanged is stored as the bytes that were read; edited text is stored as shown.
  return DisplayText(read) == shown ? read : shown;
}

} // namespace velkori
