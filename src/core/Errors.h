#pragma once
// The run-time errors of the program, each carrying the German message the
// user sees in the error box. Errors are raised, never returned.
#include <stdexcept>
#include <string>

namespace velkori {

// Base of every error that reaches the error box; what() is the UTF-8 message.
class AppError : public std::runtime_error {
public:
  explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

// Input/output errors carry the platform's numeric code beside the message.
class InOutError : public AppError {
public:
  InOutError(int code, const std::string& message) : AppError(message), code_(code) {}
  int Code() const { return code_; }
  // Raises the error for an errno value from a failed system call.
  [[noreturn]] static void ThrowFromErrno(int err);
  static InOutError FromErrno(int err);

private:
  int code_;
};

class ConvertError : public AppError {
public:
  using AppError::AppError;
};
class ZeroDivideError : public AppError {
public:
  ZeroDivideError();
};
class InvalidOpError : public AppError {
public:
  InvalidOpError();
};
class OverflowError : public AppError {
public:
  OverflowError();
};
class IntOverflowError : public AppError {
public:
  IntOverflowError();
};
class RangeError : public AppError {
public:
  RangeError();
};
class ListIndexError : public AppError {
public:
  explicit ListIndexError(long long index);
};
class PrinterError : public AppError {
public:
  using AppError::AppError;
  static PrinterError NoDefaultPrinter();
  static PrinterError NotAvailable();
  static PrinterError Printing();
};
// The user called an action off (a dialog cancelled): it ends the handler
// like any error, but the error box stays shut.
class AbortError : public AppError {
public:
  AbortError();
};
class IniWriteError : public AppError {
public:
  explicit IniWriteError(const std::string& path);
};

// "'%s' ist kein gültiger Fließkommawert"
ConvertError NotAFloat(const std::string& text);

// Maps errno to the platform's input/output code: 2, 3, 4, 5, 101 or errno itself.
int InOutCodeFromErrno(int err);

// The error box adds a final "." when the message's last character sorts after ".".
std::string WithFinalPeriod(const std::string& message);

} // namespace velkori
