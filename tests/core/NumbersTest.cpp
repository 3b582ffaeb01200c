/*
 * Checks three number parsers. ValReal reads a coordinate token with a point whatever the locale,
 * reports whether the whole token was a number, and leaves the value read up to the first unfit
 * character. StrToFloat takes a measurement with a chosen decimal separator and throws
 * ConvertError for anything else, including values beyond long double's range. StrToIntChecked
 * reads settings integers, decimal or $-hexadecimal, within int.
 */
#include "core/Numbers.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"

#include <clocale>
#include <gtest/gtest.h>
#include <limits>

using namespace velkori;

TEST(ValReal, CoordinateTokens) {
  struct Case {
    const char* token;
    bool fits;
    long double value;
  } cases[] = {
      {"1.0000", true, 1.0L},  {"1.5E-2", true, 0.015L},
      {"-.5", true, -0.5L},    {"5.", true, 5.0L},
      {"+2e+1", true, 20.0L},  {"0.0013", true, 0.0013L},
      {"abc", false, 0.0L},    {"\t1.5", false, 0.0L}, // a tab that starts a token reads as 0
      {"-", false, 0.0L},      {".", false, 0.0L},
      {"1,5", false, 1.0L},                           // what was read before the comma
      {"12abc", false, 12.0L}, {"2.5e", false, 2.5L}, // an exponent without digits does not fit
      {"2.5e-x", false, 2.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    // Every row expects something other than -1, so each row proves that ValReal overwrote the
    // value, with 0 when no digit was read.
    long double value = -1;
    EXPECT_EQ(ValReal(c.token, value), c.fits);
    EXPECT_EQ(value, c.value);
  }
}

// The reading happens under German rules when available, and the locale is set back to C
// afterwards, so later tests start in the C locale either way.
TEST(ValReal, IgnoresTheProcessLocale) {
  // A German numeric locale (when the machine has one) must not change the reading.
  const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  long double value = 0;
  EXPECT_TRUE(ValReal("0.25", value));
  EXPECT_EQ(value, 0.25L);
  std::setlocale(LC_NUMERIC, "C");
  if (!german) {
    GTEST_LOG_(INFO) << "no German locale here; checked in the C locale only";
  }
}

// Blanks around the number are allowed, but not inside it and no tab. Only the given separator is
// accepted, so "1.5" fails with ','. A lone separator, a second one, or an exponent without digits
// also fail. The message quotes the text in single quotes.
TEST(StrToFloat, MeasurementEntries) {
  struct Case {
    const char* text;
    char separator;
    long double value;
  } accepted[] = {
      {"200", ',', 200.0L}, {"1,5", ',', 1.5L}, {" 2 ", ',', 2.0L}, {"-1,25e1", ',', -12.5L},
      {"1.5", '.', 1.5L},   {",5", ',', 0.5L},  {"5,", ',', 5.0L},  {"+3E-1", '.', 0.3L},
  };
  for (const Case& c : accepted) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToFloat(c.text, c.separator), c.value);
  }
  struct Rejected {
    const char* text;
    char separator;
  } rejected[] = {{"2OO", ','}, {"", ','},     {"1.5", ','}, {"1,5", '.'}, {"1,5,", ','},
                  {"1e", ','},  {" - 1", ','}, {",", ','},   {"1 2", ','}, {"\t2", ','}};
  for (const Rejected& r : rejected) {
    SCOPED_TRACE(r.text);
    EXPECT_THROW_MSG(StrToFloat(r.text, r.separator), ConvertError,
                     std::string("'") + r.text + "' ist kein gültiger Fließkommawert");
  }
}

// A text whose value lies beyond the extended range is no number: stored as
// infinity it would only fail later, in the middle of a print.
TEST(StrToFloat, ValuesBeyondTheExtendedRange) {
  // A max_exponent10 of 4932 is the x87 extended format, whose limits these literals are chosen
  // for.
  if (std::numeric_limits<long double>::max_exponent10 != 4932) {
    GTEST_SKIP() << "needs the x87 extended format";
  }
  EXPECT_EQ(StrToFloat("1e4932", '.'), 1e4932L);
  // Too small a value becomes 0 without error. Too large a value is refused, even 1.2e4932, just
  // above the maximum of about 1.19e4932.
  EXPECT_EQ(StrToFloat("1e-5000", '.'), 0.0L); // underflow passes silently
  for (const char* text : {"1e5000", "-1e5000", "1,2e4932", "99999e99999"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW_MSG(StrToFloat(text, ','), ConvertError,
                     std::string("'") + text + "' ist kein gültiger Fließkommawert");
  }
}

// A leading blank and a sign are accepted; a trailing blank is not. $ reads hexadecimal of up to
// 32 bits taken as two's complement, so $FFFFFFFF is -1, and leading zeros are allowed. A decimal
// beyond the int range and a sign before $ are rejected.
TEST(StrToIntChecked, SettingsNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"3", true, 3},
      {" 3", true, 3},
      {"-1", true, -1},
      {"+7", true, 7},
      {"$1A", true, 26},
      {"$1a", true, 26},
      {"$FFFFFFFF", true, -1},
      {"$0000000001", true, 1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"$100000000", false, 0},
      {"$", false, 0},
      {"-$1", false, 0},
      {"12abc", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"3 ", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The value is compared only on success; a failed row sets no expectation on what it holds.
    int value = 12345;
    EXPECT_EQ(StrToIntChecked(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}
