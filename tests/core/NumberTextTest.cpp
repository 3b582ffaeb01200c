/*
 * Checks FileNumber and GermanNumber. FileNumber writes numbers for files with a decimal point:
 * either the fewest digits that read back as the same double, or rounded to a fixed count of
 * decimals with trailing zeros dropped. GermanNumber writes a decimal comma for people. The
 * fixture switches the C library to German numbers, so any result that leaked the locale would
 * show a comma.
 */
#include "core/NumberText.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace velkori;

namespace {

// Every case runs under German C-library numbers: printf would write commas.
class NumberText : public ::testing::Test {
protected:
  // SetUp skips when the German locale is not installed. It then proves through snprintf that
  // numbers really come out as "0,5", so a passing case cannot come from the C locale.
  void SetUp() override {
    if (!german_.Active())
      GTEST_SKIP() << "the German locale de_DE.UTF-8 is not generated on this machine";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5"); // the locale really is German
  }
  test::GermanNumericLocale german_;
};

} // namespace

// -0.0 prints as "0", and 1e-7 is written without an exponent. 0.1+0.2 keeps all seventeen
// significant digits, because fewer would read back as a different double.
TEST_F(NumberText, FileNumbersAreShortestAndReadBack) {
  const std::pair<double, const char*> cases[] = {
      {200, "200"},           {1.5875, "1.5875"},
      {3.175, "3.175"},       {0.125, "0.125"},
      {1e-7, "0.0000001"},    {-0.0, "0"},
      {-2.5, "-2.5"},         {0.1 + 0.2, "0.30000000000000004"},
      {5e11, "500000000000"}, {600, "600"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(FileNumber(value), text) << text;
}

TEST_F(NumberText, FileNumbersRoundTripWhateverTheValue) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-12, 12);
  // strtod follows LC_NUMERIC and would stop at the point under German rules, so the locale goes
  // back to C before reading.
  std::setlocale(LC_NUMERIC, "C"); // strtod reads the point back
  for (int i = 0; i < 2000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const std::string text = FileNumber(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
}

// With four decimals the value is rounded and trailing zeros dropped: 1.23456 gives "1.2346", and
// -0.00001 rounds to zero and is written "0" without a sign.
TEST_F(NumberText, FileNumbersWithAFixedCountOfDecimals) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {-0.00001, "0"},     {12.5, "12.5"},
      {-3.25, "-3.25"},   {1.23456, "1.2346"}, {239.9611, "239.9611"},
      {0.1 + 0.2, "0.3"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(FileNumber(value, 4), text) << text;
}

// The value is rounded to the given decimals, written with a comma and stripped of trailing zeros.
// 62.25 with one decimal gives "62,3", 200 gets no comma, and -0.01 gives "0" without a minus.
TEST_F(NumberText, GermanNumbersForPeople) {
  const std::tuple<double, int, const char*> cases[] = {
      {183.333, 1, "183,3"}, {200, 1, "200"}, {62.25, 1, "62,3"},  {-2.5, 1, "-2,5"},
      {-0.01, 1, "0"},       {0.3, 6, "0,3"}, {1.5875, 2, "1,59"},
  };
  for (const auto& [value, decimals, text] : cases)
    EXPECT_EQ(GermanNumber(value, decimals), text) << text;
}
