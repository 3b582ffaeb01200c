/*
 * Checks the text helpers between stored bytes and shown text. DisplayText keeps valid UTF-8 and
 * otherwise reads the bytes as Windows-1252. BytesToStore gives back the bytes originally read
 * when the shown text is unchanged. Windows1252Text converts UTF-8 back to that code page.
 * KeepProposedName and the extension functions work on file names. Each test is a standalone table
 * of input and expected bytes.
 */
#include "core/Encoding.h"
#include "core/ProgramPath.h"

#include <gtest/gtest.h>

using namespace velkori;

// Valid UTF-8 passes through byte for byte, a BOM included. The IsValidUtf8 checks show what
// counts as invalid: a cut-short sequence, a surrogate, an overlong form.
TEST(DisplayText, Utf8StaysWindows1252IsDecoded) {
  EXPECT_EQ(DisplayText("Rippe \xC3\xA4"), "Rippe \xC3\xA4");
  EXPECT_EQ(DisplayText("Rippe \xE4"), "Rippe \xC3\xA4");         // 0xE4 = ä in Windows-1252
  EXPECT_EQ(DisplayText("\x80 5"), "\xE2\x82\xAC 5");             // euro sign
  EXPECT_EQ(DisplayText("\xEF\xBB\xBFName"), "\xEF\xBB\xBFName"); // a BOM stays part of the name
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));     // overlong
}

// When the last component of the confirmed path is the proposed name as it is displayed, the
// confirmed folder is kept and that component gets the proposed name's own bytes. This lets a
// Windows-1252 name survive a dialog that returns UTF-8. A different name, a changed extension, or
// a match only in an earlier component leaves the confirmed path as it is.
TEST(KeepProposedName, TheShownNameKeptGetsItsOwnBytes) {
  struct Case {
    const char* confirmed;
    const char* proposed;
    const char* kept;
  } cases[] = {
      {"/w/fl\xC3\xA4"
       "che.dxf",
       "fl\xE4"
       "che.dxf",
       "/w/fl\xE4"
       "che.dxf"}, // Windows-1252 name kept
      {"fl\xC3\xA4"
       "che.dxf",
       "fl\xE4"
       "che.dxf",
       "fl\xE4"
       "che.dxf"}, // without a folder
      {"/w/fl\xC3\xA4"
       "che.dxf",
       "fl\xC3\xA4"
       "che.dxf",
       "/w/fl\xC3\xA4"
       "che.dxf"}, // UTF-8 stays
      {"/w/neu.dxf",
       "fl\xE4"
       "che.dxf",
       "/w/neu.dxf"}, // another name
      {"/w/fl\xC3\xA4"
       "che.txt",
       "fl\xE4"
       "che.dxf",
       "/w/fl\xC3\xA4"
       "che.txt"}, // changed
      {"/fl\xC3\xA4"
       "che.dxf/x.dxf",
       "fl\xE4"
       "che.dxf",
       "/fl\xC3\xA4"
       "che.dxf/x.dxf"}, // only the last part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.confirmed);
    EXPECT_EQ(KeepProposedName(c.confirmed, c.proposed), c.kept);
  }
}

// Only the last dot of the last component marks an extension. A dot in a folder name does not
// count, only ".gz" of "rib.tar.gz" is replaced, and a name that is all extension, ".dat", returns
// itself.
TEST(FileExt, ChangeAndExtract) {
  EXPECT_EQ(ChangeFileExt("rib.dat", ".dxf"), "rib.dxf");
  EXPECT_EQ(ChangeFileExt("rib", ".dxf"), "rib.dxf");
  EXPECT_EQ(ChangeFileExt("/a.b/rib", ".Ini"), "/a.b/rib.Ini");
  EXPECT_EQ(ChangeFileExt("/a/rib.tar.gz", ".dxf"), "/a/rib.tar.dxf");
  EXPECT_EQ(ExtractFileExt("x/rib.Koo"), ".Koo");
  EXPECT_EQ(ExtractFileExt("x.d/rib"), "");
  EXPECT_EQ(ExtractFileExt(".dat"), ".dat");
}

// Where the shown text is exactly what DisplayText made of the bytes read, those bytes are stored
// again, even a byte with no assigned character. An edited text, or one with nothing read before,
// is stored as the shown UTF-8.
TEST(BytesToStore, UnchangedTextKeepsTheBytesItWasReadWith) {
  const struct {
    const char* row;
    std::string read;
    std::string shown;
    std::string stored;
  } cases[] = {
      {"Windows-1252 unchanged", "2\xB5 \xE4", DisplayText("2\xB5 \xE4"), "2\xB5 \xE4"},
      {"unassigned Windows-1252 byte", "1\x81", DisplayText("1\x81"), "1\x81"},
      {"UTF-8 unchanged", "\xC3\xA4", "\xC3\xA4", "\xC3\xA4"},
      {"changed text as shown", "2\xB5", "3\xC2\xB5", "3\xC2\xB5"},
      {"nothing read before", "", "1,5", "1,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(BytesToStore(c.shown, c.read), c.stored);
  }
}

// Each character with a Windows-1252 byte gets that one byte. Each character without one, each
// stray non-UTF-8 byte, and each cut-short sequence becomes a single question mark; "a" plus two
// bytes of a three-byte sequence gives "a?".
TEST(Windows1252Text, EachCharacterWithAByteGetsItTheRestAQuestionMark) {
  struct Case {
    const char* name;
    std::string utf8, ansi;
  } cases[] = {
      {"ASCII stays", "Rippe 7", "Rippe 7"},
      {"Latin-1's upper half: umlaut, middle dot, times, degree",
       "\xC3\xA4\xC2\xB7\xC3\x97\xC2\xB0", "\xE4\xB7\xD7\xB0"},
      {"the en dash of a web's label",
       "Steg 3\xE2\x80\x93"
       "4",
       "Steg 3\x96"
       "4"},
      {"euro sign and the last of the extras", "\xE2\x82\xAC\xC5\xB8", "\x80\x9F"},
      {"a C1 control has no byte of its own", "\xC2\x96", "?"},
      {"nor has a character beyond the code page", "\xE2\x86\x92|\xF0\x9F\x98\x80", "?|?"},
      {"a Windows-1252 byte read as UTF-8 is no character", "Rippe \xE4", "Rippe ?"},
      {"nor a sequence cut short", "a\xE2\x80", "a?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Windows1252Text(c.utf8), c.ansi);
  }
}
