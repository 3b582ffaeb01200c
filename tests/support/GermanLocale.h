#pragma once
// The C library's numbers switched to German for one scope, as Qt switches
// them from LANG=de_DE.UTF-8 once the application exists.
#include <clocale>
#include <string>

namespace velkori::test {

class GermanNumericLocale {
public:
  GermanNumericLocale() : active_(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {}
  ~GermanNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
  GermanNumericLocale(const GermanNumericLocale&) = delete;
  GermanNumericLocale& operator=(const GermanNumericLocale&) = delete;
  // False where de_DE.UTF-8 is not generated: the caller skips.
  bool Active() const { return active_; }

private:
  bool active_;
};

} // namespace velkori::test
