/*
 * Checks ParseIniDocument and IniName. ParseIniDocument turns a whole INI text into sections in
 * file order, each with its name, its line counted from 1, and its entries (key, value, line).
 * IniName gives the normalised form used to compare names. The document reader must split lines,
 * quotes and comments exactly as TIniFile reads settings, but without the settings' length cut. It
 * refuses a section or key given twice with an IniDocumentError that names both lines.
 */
#include "core/IniDocument.h"
#include "core/IniFile.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace velkori;

namespace {

// The one value a document gives for a key of its only section.
std::string DocumentValue(const std::string& text) {
  // Any shape other than one section with one entry returns a marker text that no expected value
  // equals. A wrong count then fails the comparison visibly instead of indexing out of range.
  const std::vector<TIniSection> sections = ParseIniDocument(text);
  if (sections.size() != 1 || sections[0].Entries.size() != 1)
    return "<" + std::to_string(sections.size()) + " sections>";
  return sections[0].Entries[0].Value;
}

} // namespace

// The document reader and the settings reader split one text the same way:
// what a settings read takes, a document read takes too.
TEST(IniDocument, ReadsLinesQuotesAndByteOrderMarkAsTheSettingsDo) {
  struct Case {
    const char* name;
    std::string text;
    const char* value;
  };
  // Each text is read both ways, through DocumentValue and through a TIniFile on a temporary file,
  // and both must give the same value. A byte 26 ends the data, so [S2] after it is never seen. A
  // key before the first section belongs to none and is ignored.
  const Case cases[] = {
      {"blanks around", "[S]\r\nk =  250 \r\n", "250"},
      {"double quotes", "[S]\nk=\"1,5\"\n", "1,5"},
      {"single quotes", "[S]\nk='a b'\n", "a b"},
      {"one quote stays", "[S]\nk=\"abc\n", "\"abc"},
      {"CR line ends", "[S]\rk=7\r", "7"},
      {"byte-order mark", "\xEF\xBB\xBF[S]\r\nk=8\r\n", "8"},
      {"data ends at byte 26", "[S]\nk=9\n\x1A[S2]\nk=1\n", "9"},
      {"comment lines skipped", "; note\n[S]\n  ; k=1\nk=2\n", "2"},
      {"a key before any section is no key", "k=1\n[S]\nk=3\n", "3"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DocumentValue(c.text), c.value);
    EXPECT_EQ(TIniFile(dir.Write("s.Ini", c.text)).ReadString("S", "k", "?"), c.value);
  }
}

TEST(IniDocument, ValuesAreNotCutAsSettingsAre) {
  // The stations of 500 ribs take more than the 1023 characters of a setting.
  EXPECT_EQ(DocumentValue("[S]\nk=" + std::string(3000, '7') + "\n"), std::string(3000, '7'));
}

// A ; starts a comment only after a blank or tab and only outside quotes. "a;b" keeps its ;, a
// quoted value keeps an inner ;, and a comment after the closing quote is still dropped.
TEST(IniDocument, CommentAfterAValueIsDroppedOutsideQuotesOnly) {
  EXPECT_EQ(DocumentValue("[S]\nk=200   ; chord\n"), "200");
  EXPECT_EQ(DocumentValue("[S]\nk=200\t; chord\n"), "200");
  EXPECT_EQ(DocumentValue("[S]\nk=a;b\n"), "a;b") << "no blank before the ;";
  EXPECT_EQ(DocumentValue("[S]\nk=\"a ; b\"\n"), "a ; b");
  EXPECT_EQ(DocumentValue("[S]\nk=\"a ; b\" ; note\n"), "a ; b");
}

TEST(IniDocument, SectionsAndKeysInTheirOrderWithTheirLines) {
  const std::vector<TIniSection> sections =
      ParseIniDocument("[Holm3]\r\nBreite=3\r\n\r\n[Holm1]\r\nTiefe=1\r\nBreite=2\r\n");
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].Name, "Holm3");
  EXPECT_EQ(sections[0].Line, 1u);
  EXPECT_EQ(sections[1].Name, "Holm1");
  EXPECT_EQ(sections[1].Line, 4u);
  ASSERT_EQ(sections[1].Entries.size(), 2u);
  EXPECT_EQ(sections[1].Entries[1].Key, "Breite");
  EXPECT_EQ(sections[1].Entries[1].Line, 6u);
}

// Duplicates are found by IniName, so a difference in case, or an umlaut against its spelt-out
// form, still collides. The message quotes the second spelling as written and gives both line
// numbers. The same key in two different sections is allowed.
TEST(IniDocument, NamesGivenTwiceAreRefusedNamingBothLines) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"key twice", "[S]\nk=1\nx=2\nk=3\n", "Zeile 4: [S] k steht schon in Zeile 2."},
      {"key twice in another case", "[S]\nWert=1\nWERT=2\n",
       "Zeile 3: [S] WERT steht schon in Zeile 2."},
      {"key with and without umlaut", "[S]\nSchraenkung=1\nSchr\xC3\xA4nkung=2\n",
       "Zeile 3: [S] Schr\xC3\xA4nkung steht schon in Zeile 2."},
      {"section twice", "[A]\nk=1\n[B]\n[a]\nk=2\n",
       "Zeile 4: der Abschnitt [a] steht schon in Zeile 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(ParseIniDocument(c.text), IniDocumentError, c.message);
  }
  EXPECT_NO_THROW(ParseIniDocument("[A]\nk=1\n[B]\nk=2\n")) << "one key in two sections";
}

// IniName lowercases and spells umlauts and sharp s out as two letters, whether they arrive as
// UTF-8 or as Windows-1252. All three spellings of the first name thus compare equal, while
// dropping the umlaut entirely gives a different name.
TEST(IniDocument, NamesMatchWithoutCaseAndWithUmlautsSpeltOut) {
  const std::string spelt = IniName("Schraenkung");
  EXPECT_EQ(spelt, "schraenkung");
  EXPECT_EQ(IniName("SCHR\xC3\x84NKUNG"), spelt) << "UTF-8 capital";
  EXPECT_EQ(IniName("Schr\xC3\xA4nkung"), spelt) << "UTF-8";
  EXPECT_EQ(IniName("Schr\xE4nkung"), spelt) << "Windows-1252";
  EXPECT_EQ(IniName("Tafelh\xF6he"), IniName("Tafelhoehe"));
  EXPECT_EQ(IniName("Gr\xC3\xBC\xC3\x9F"), "gruess");
  EXPECT_EQ(IniName("Gr\xFC\xDF"), "gruess");
  EXPECT_NE(IniName("Schrankung"), spelt);
}
