/*
 * Tests FormatDxfNumber. Values print with five decimals, and halves at the fifth decimal round
 * away from zero. A minimum width of eight puts a space in front of non-negative values, and
 * longer numbers are never cut. Non-finite values are refused, and the decimal point is printed
 * regardless of the C locale. Exported first rounds a chord fraction to the 6-byte format and then
 * scales it by 100, as the export does.
 */
#include "core/Errors.h"
#include "dxf/DxfExport.h"
#include "support/ExpectThrowMsg.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

using velkori::Real48;

namespace {

// A coordinate as the export sees it: stored as a 6-byte real, then scaled
// in extended precision.
std::string Exported(long double chordUnits) {
  // The Real48 round trip applies the stored rounding, and the factor 100 turns chord units into
  // the printed scale (1.0 → 100.00000).
  return FormatDxfNumber(static_cast<long double>(Real48(chordUnits)) * 100.0L);
}

// One unit of the last of the 40 stored bits just below 1/256.
constexpr long double kStep = 1.0L / (1LL << 48);

} // namespace

TEST(FormatDxfNumber, StoredCoordinates) {
  // The expected texts show a minimum width of eight: " 0.00000" is padded to eight, while
  // "-10.00000" and "100.00000" grow past it.
  struct Case {
    const char* name;
    long double chordUnits;
    const char* text;
  } cases[] = {
      {"full chord is nine characters", 1.0L, "100.00000"},
      {"half chord fills eight exactly", 0.5L, "50.00000"},
      {"zero gets one space", 0.0L, " 0.00000"},
      {"lower surface", -0.035L, "-3.50000"},
      {"trailing edge thickness", 0.0013L, " 0.13000"},
      {"tiny negative keeps its sign", -0.00000001L, "-0.00000"},
      {"tiny positive", 0.00000001L, " 0.00000"},
      {"exact binary half rounds up, not to even", 1.0L / 256, " 0.39063"},
      {"negative exact half rounds away from zero", -5.0L / 256, "-1.95313"},
      {"just below a half rounds down", 1.0L / 256 - kStep, " 0.39062"},
      {"carry into the integer part", 0.09999996L, "10.00000"},
      {"negative carry grows past eight", -0.09999996L, "-10.00000"},
      {"negative full chord is not cut", -1.0L, "-100.00000"},
      {"five decimals kept", 12.3456789L, "1234.56789"},
      {"2^100 in full", std::ldexp(1.0L, 100), "126765060022822940149670320537600.00000"},
      {"largest stored power of two in full", std::ldexp(1.0L, 126),
       "8507059173023461586584365185794205286400.00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Exported(c.chordUnits), c.text);
  }
}

TEST(FormatDxfNumber, ZeroOfEitherSignIsNotNegative) {
  // Negative zero prints like positive zero, whereas a tiny negative that rounds to zero keeps its
  // sign.
  EXPECT_EQ(FormatDxfNumber(-0.0L), " 0.00000");
  EXPECT_EQ(FormatDxfNumber(0.0L), " 0.00000");
}

TEST(FormatDxfNumber, IntegerPartsLongerThanAnyStoredValue) {
  // Past the range of a stored real, but the text must still be whole.
  const long double huge = std::ldexp(1.0L, 600);
  char digits[256];
  std::snprintf(digits, sizeof digits, "%.0Lf", huge); // an integer: printed exactly
  EXPECT_EQ(FormatDxfNumber(huge), std::string(digits) + ".00000");
  EXPECT_EQ(FormatDxfNumber(-huge), "-" + std::string(digits) + ".00000");
}

TEST(FormatDxfNumber, NonFiniteValuesAreRefused) {
  EXPECT_THROW_MSG(FormatDxfNumber(std::numeric_limits<long double>::infinity()),
                   velkori::InvalidOpError, "Fehler bei Fließkommaoperation");
  EXPECT_THROW_MSG(FormatDxfNumber(std::numeric_limits<long double>::quiet_NaN()),
                   velkori::InvalidOpError, "Fehler bei Fließkommaoperation");
}

TEST(FormatDxfNumber, PointWhateverTheLocale) {
  // Switches the numeric locale to one whose printf uses a comma, and skips the test if that
  // locale is missing.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the German locale de_DE.UTF-8 is not generated on this machine";
  }
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  const std::string printfUnderGerman = probe;
  const std::string positive = Exported(0.0013L);
  const std::string negative = Exported(-5.0L / 256);
  // The C locale is restored before any assertion, because a failing ASSERT returns early and
  // would otherwise leave the comma locale in place for later tests.
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_EQ(printfUnderGerman, "0,5"); // the locale really changes printf
  EXPECT_EQ(positive, " 0.13000");
  EXPECT_EQ(negative, "-1.95313");
}
