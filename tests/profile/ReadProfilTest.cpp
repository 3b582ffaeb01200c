// The coordinate file format, read from memory: name line, separators, number
// syntax, byte 26 and the percent files.
#include "core/Real48.h"
#include "profile/ProfilReader.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using velkori::RoundToReal48;
using velkori::TextReader;
using Point = std::pair<long double, long double>;

// Reads the bytes through an in-memory TextReader into a fresh record; File lives until ReadProfil
// returns, and Percent selects the percent format.
TProfil ReadBytes(const std::string& Bytes, bool Percent) {
  const auto File = TextReader::FromBytes(Bytes);
  TProfil P;
  ReadProfil(*File, Percent, P);
  return P;
}

// Row names the test instance; Bytes is the file content, and Name and Points are what ReadProfil
// must produce from it.
struct FormatCase {
  const char* Row;
  std::string Bytes;
  bool Percent;
  std::string Name;
  std::vector<Point> Points; // as decimal values; compared after the store's rounding
};

// Lets gtest print a case by its row name instead of its bytes, which may hold line breaks and
// byte 26.
void PrintTo(const FormatCase& Case, std::ostream* Out) {
  *Out << Case.Row;
}

// Parameterised over FormatCase; each row of the instantiation below becomes one test named by its
// Row.
class FileFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(FileFormat, ReadsNameAndPoints) {
  const FormatCase& Case = GetParam();
  const TProfil P = ReadBytes(Case.Bytes, Case.Percent);
  EXPECT_EQ(P.Name, Case.Name);
  // Count must equal the number of expected pairs, so a stray or dropped pair fails before any
  // coordinate is compared.
  ASSERT_EQ(P.Count, Case.Points.size());
  for (std::size_t I = 0; I < Case.Points.size(); ++I) {
    SCOPED_TRACE("point " + std::to_string(I));
    EXPECT_EQ(static_cast<long double>(P.X[I]), RoundToReal48(Case.Points[I].first));
    EXPECT_EQ(static_cast<long double>(P.Y[I]), RoundToReal48(Case.Points[I].second));
  }
}

// The three pairs that every variant of line breaks and spacing must yield.
const std::vector<Point> kThree = {{1, 0.5}, {0, 0}, {1, -0.25}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Profil, FileFormat, testing::Values(
  FormatCase{"ThreePairsEndingWithLineBreak", "Rib A\r\n1 0.5\r\n0 0\r\n1 -0.25\r\n", false, "Rib A", kThree},
  FormatCase{"NoLineBreakAfterLastNumber", "Rib A\r\n1 0.5\r\n0 0\r\n1 -0.25", false, "Rib A", kThree},
  FormatCase{"LineFeedsOnly", "Rib A\n1 0.5\n0 0\n1 -0.25\n", false, "Rib A", kThree},
  FormatCase{"CarriageReturnsOnly", "Rib A\r1 0.5\r0 0\r1 -0.25\r", false, "Rib A", kThree},
  FormatCase{"PairsSpreadOverLines", "Rib A\n1\n0.5 0\n\n0 1 -0.25", false, "Rib A", kThree},
  FormatCase{"BlanksAndByte26AfterLastPairAddNothing", "Rib\n1 0.5\n\n   \n\x1a" "0.25 0.25\n", false, "Rib", {{1, 0.5}}},
  FormatCase{"Byte26InsideANumberEndsTheData", "Rib\n1 0.5\n0.25 0.7\x1a" "5 1 1\n", false, "Rib", {{1, 0.5}, {0.25, 0.7}}},
  FormatCase{"OddCountDropsTheLastNumber", "Rib\n1 0.5 0.25\n", false, "Rib", {{1, 0.5}}},
  FormatCase{"EmptyFile", "", false, "", {}},
  FormatCase{"NameOnly", "Rib A\r\n", false, "Rib A", {}},
  FormatCase{"BlankLinesAndSpacesBeforeNameSkipped", "\r\n   \r\n  Rib A  \r\n1 0.5", false, "Rib A  ", {{1, 0.5}}},
  FormatCase{"ByteOrderMarkBelongsToName", "\xEF\xBB\xBFRib\n", false, "\xEF\xBB\xBFRib", {}},
  FormatCase{"TabEndsNameAndStartsNumbers", "Rib A\t1 0.5\n0.25 0.75\n", false, "Rib A", {{1, 0.5}, {0.25, 0.75}}},
  FormatCase{"TabFirstAfterLeadingSpacesBelongsToName", "  \tRib\n1 0.5\n", false, "\tRib", {{1, 0.5}}},
  FormatCase{"OneTabSeparatesAPair", "Rib\n1\t0.5\n", false, "Rib", {{1, 0.5}}},
  FormatCase{"TabAfterBlankReadsAsZero", "Rib\n1 \t0.5\n", false, "Rib", {{1, 0}}},
  FormatCase{"SecondTabReadsAsZero", "Rib\n1\t\t0.5\n", false, "Rib", {{1, 0}}},
  FormatCase{"LineStartingWithTabReadsZeroFirst", "Rib\n\t0.5 0.25\n", false, "Rib", {{0, 0.25}}},
  FormatCase{"CommaIsNoSeparator", "Rib\n1,5 0.25\n", false, "Rib", {{1, 0.25}}},
  FormatCase{"NumberSyntax", "Rib\n1.5E-2 -.5\n5. +0.25\n1e1 2E+1\n", false, "Rib", {{0.015L, -0.5}, {5, 0.25}, {10, 20}}},
  FormatCase{"MalformedTokensGiveTheirLeadingValue", "Rib\nabc 2.5x\n- 1e\n.e5 1.2.3\n", false, "Rib", {{0, 2.5}, {0, 1}, {0, 1.2L}}},
  FormatCase{"LargestMagnitudesLoad", "Rib\n1.7e38 -1.7e38\n", false, "Rib", {{1.7e38L, -1.7e38L}}},
  FormatCase{"BelowSmallestMagnitudeStoresZero", "Rib\n1e-39 -2e-39\n", false, "Rib", {{0, 0}}},
  FormatCase{"PercentPairGivesChordUnits", "Rib A, 7.8 % thick\n100 5\n", true, "Rib A", {{1, 0.05L}}},
  FormatCase{"PercentNameWithoutCommaIsEmpty", "Rib A\n50 25\n", true, "", {{0.5, 0.25}}},
  FormatCase{"PercentNameCutAtTabBeforeComma", "Rib A\tB, C 1 50\n", true, "", {{0, 0}, {0.01L, 0.5}}},
  FormatCase{"PercentNameBeforeFirstComma", "  NACA 2412, 12 % dick, Seite 2\r\n", true, "NACA 2412", {}}
), [](const testing::TestParamInfo<FormatCase>& Info) { return std::string(Info.param.Row); });
// clang-format on

using Bytes48 = std::array<std::uint8_t, 6>;

// Expected patterns worked out with exact rational arithmetic: the value as
// the 64-bit conversion gives it, rounded to 40 bits (and for percent files
// stored, multiplied by the 64-bit 0.01 and stored again).
TEST(ProfilBits, StoredCoordinatesAreBitExact) {
  // The expected patterns rest on the 64-bit conversion, so any other long double format skips the
  // test.
  if (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "needs 80-bit long double";
  }
  // In the .dat file, each decimal is converted and stored once.
  const TProfil Dat = ReadBytes("Rib A\n1.0000 0.0013\n0.0001 -0.035\n", false);
  EXPECT_EQ(Dat.X[0].Bytes(), (Bytes48{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Dat.Y[0].Bytes(), (Bytes48{0x77, 0x38, 0xF8, 0xC2, 0x64, 0x2A}));
  EXPECT_EQ(Dat.X[1].Bytes(), (Bytes48{0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}));
  EXPECT_EQ(Dat.Y[1].Bytes(), (Bytes48{0x7C, 0xC3, 0xF5, 0x28, 0x5C, 0x8F}));

  // 0.01 % is stored first, so it does not give the pattern of 0.0001 above.
  const TProfil Koo = ReadBytes("Rib A, 7.8 % thick\n100.0 0.13\n0.01 -3.5\n", true);
  // 100.0 times 0.01 stores the same pattern as 1.0000, and 0.13 % stores the same pattern as
  // 0.0013.
  EXPECT_EQ(Koo.X[0].Bytes(), (Bytes48{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Koo.Y[0].Bytes(), (Bytes48{0x77, 0x38, 0xF8, 0xC2, 0x64, 0x2A}));
  // Only the second byte differs from Dat.X[1], which is the trace of storing twice.
  EXPECT_EQ(Koo.X[1].Bytes(), (Bytes48{0x73, 0xE3, 0x58, 0x17, 0xB7, 0x51}));
  EXPECT_EQ(Koo.Y[1].Bytes(), (Bytes48{0x7C, 0xC3, 0xF5, 0x28, 0x5C, 0x8F}));
}

// With NumberMode true, the text splits at blanks and line breaks; with false, a name is read,
// which keeps inner spaces and stops at a tab.
struct TokenCase {
  const char* Row;
  bool NumberMode;
  std::string Bytes;
  std::vector<std::string> Tokens; // until the empty token
};

TEST(ReadToken, SplitsAsEachModeSays) {
  const std::vector<TokenCase> Cases = {
      {"name mode keeps spaces", false, "  Rib A  \r\nx", {"Rib A  ", "x"}},
      {"name mode stops at tab", false, "Rib\tA B", {"Rib", "A B"}},
      {"number mode stops at space", true, " 1 2\r\n\r\n3", {"1", "2", "3"}},
      {"a tab after a separator starts a token", true, "1 \t2\t\t3", {"1", "\t2", "\t3"}},
      {"end of data ends the last token", true, "1 2", {"1", "2"}},
      {"byte 26 ends the data", true, "1 2\x1a 3", {"1", "2"}},
      {"only blanks give the empty token", true, " \r\n \n", {}},
  };
  for (const TokenCase& Case : Cases) {
    SCOPED_TRACE(Case.Row);
    const auto File = TextReader::FromBytes(Case.Bytes);
    std::vector<std::string> Tokens;
    // Token starts as "stale", so a ReadToken that left it unchanged would show up as a token; the
    // loop ends at the first empty token.
    std::string Token = "stale";
    for (ReadToken(Case.NumberMode, *File, Token); !Token.empty();
         ReadToken(Case.NumberMode, *File, Token)) {
      Tokens.push_back(Token);
      // Ten tokens are more than any case holds, so a reader that never yields the empty token
      // fails instead of looping forever.
      ASSERT_LT(Tokens.size(), 10u);
    }
    EXPECT_EQ(Tokens, Case.Tokens);
  }
}

} // namespace
