/*
 * These tests pin down the checked arithmetic helpers and the error types. Each failure raises its
 * own error type with a fixed German message, and valid input gives the plain result. Division,
 * square root, 32-bit truncation, integer overflow and index bounds are covered, along with
 * errno-based input/output messages and the rule for a message's final period.
 */
#include "core/Checked.h"
#include "core/Errors.h"
#include "support/ExpectThrowMsg.h"

#include <gtest/gtest.h>

using namespace velkori;

TEST(Checked, DivisionByZero) {
  EXPECT_THROW_MSG(Divide(1, 0), ZeroDivideError, "Fließkommadivision durch Null");
  EXPECT_THROW_MSG(Divide(-3, 0), ZeroDivideError, "Fließkommadivision durch Null");
  // 0/0 is an invalid operation, not a division by zero as with a nonzero numerator.
  EXPECT_THROW_MSG(Divide(0, 0), InvalidOpError, "Fehler bei Fließkommaoperation");
  EXPECT_EQ(Divide(1, 4), 0.25L);
}

TEST(Checked, SquareRootOfNegativeIsInvalid) {
  EXPECT_EQ(SquareRoot(2.25L), 1.5L);
  EXPECT_THROW_MSG(SquareRoot(-1), InvalidOpError, "Fehler bei Fließkommaoperation");
}

TEST(Checked, TruncGoesTowardZeroWithin32Bits) {
  EXPECT_EQ(Trunc(-24.68L), -24);
  EXPECT_EQ(Trunc(197.5L), 197);
  // The fraction is dropped toward zero, so values just inside either end of the 32-bit range
  // pass, while 2147483648 and -2147483649 fall outside it.
  EXPECT_EQ(Trunc(2147483647.9L), 2147483647);
  EXPECT_EQ(Trunc(-2147483648.9L), -2147483647 - 1);
  EXPECT_THROW_MSG(Trunc(2147483648.0L), InvalidOpError, "Fehler bei Fließkommaoperation");
  EXPECT_THROW_MSG(Trunc(-2147483649.0L), InvalidOpError, "Fehler bei Fließkommaoperation");
}

TEST(Checked, GuardedIntegerArithmetic) {
  EXPECT_EQ(AddInt(2147483000, 647), 2147483647);
  EXPECT_THROW_MSG(AddInt(2147483647, 1), IntOverflowError, "Integer-Überlauf");
  EXPECT_THROW_MSG(SubInt(-2147483647 - 1, 1), IntOverflowError, "Integer-Überlauf");
  // 65536 × 32768 = 2^31, one more than the largest int.
  EXPECT_THROW_MSG(MulInt(65536, 32768), IntOverflowError, "Integer-Überlauf");
}

TEST(Checked, BoundsAndListIndex) {
  EXPECT_NO_THROW(CheckIndex(199, 200));
  EXPECT_THROW_MSG(CheckIndex(200, 200), RangeError, "Bereichsüberschreitung");
  // The message carries the rejected index.
  EXPECT_THROW_MSG(CheckListIndex(-1, 3), ListIndexError,
                   "Der Index der Liste überschreitet das Maximum (-1)");
}

TEST(Errors, InOutMessagesAndFinalPeriod) {
  EXPECT_STREQ(InOutError::FromErrno(ENOENT).what(), "Datei nicht gefunden");
  EXPECT_STREQ(InOutError::FromErrno(EISDIR).what(), "Dateizugriff verweigert");
  // ENOSPC maps to code 101.
  EXPECT_EQ(InOutError::FromErrno(ENOSPC).Code(), 101);
  EXPECT_STREQ(InOutError::FromErrno(EIO).what(), "I/O-Fehler 5");
  EXPECT_EQ(WithFinalPeriod("Dateizugriff verweigert"), "Dateizugriff verweigert.");
  // No period is added after a closing parenthesis or an existing period.
  EXPECT_EQ(WithFinalPeriod("Lesen nach Dateiende (EOF)"), "Lesen nach Dateiende (EOF)");
  EXPECT_EQ(WithFinalPeriod("Der Index der Liste überschreitet das Maximum (-1)"),
            "Der Index der Liste überschreitet das Maximum (-1)");
  EXPECT_EQ(WithFinalPeriod("Ende."), "Ende.");
  EXPECT_EQ(WithFinalPeriod("Integer-Überlauf"), "Integer-Überlauf.");
}
