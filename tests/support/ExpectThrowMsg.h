/*
 * Defines EXPECT_THROW_MSG, which records a test failure unless the statement throws ErrorType
 * with exactly the given what() text.
 */
#pragma once
// Checks both the kind of an error and the message the user would see.
#include <gtest/gtest.h>

#include <string>

// The do-while makes the macro a single statement that needs its trailing semicolon. A different
// exception lands in catch (...), and a matching type with other text fails through EXPECT_EQ, so
// the test goes on instead of aborting.
#define EXPECT_THROW_MSG(statement, ErrorType, message)                                            \
  do {                                                                                             \
    try {                                                                                          \
      statement;                                                                                   \
      ADD_FAILURE() << "no " #ErrorType " raised by " #statement;                                  \
    } catch (const ErrorType& error) {                                                             \
      EXPECT_EQ(std::string(error.what()), std::string(message));                                  \
    } catch (...) {                                                                                \
      ADD_FAILURE() << "not " #ErrorType " but another error raised by " #statement;               \
    }                                                                                              \
  } while (false)
