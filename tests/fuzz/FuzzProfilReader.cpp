// libFuzzer target: arbitrary bytes through the coordinate file reader, read
// both as a ".DAT" and as a ".KOO" file. The reader may raise the program's
// own errors (range, overflow); anything else, or a record that breaks its
// invariants, is a finding.
#include "core/Errors.h"
#include "profile/ProfilReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool IsStorable(long double Value) {
  return std::isfinite(Value) && std::fabs(Value) < std::ldexp(1.0L, 127);
}

void CheckRecord(const TProfil& P, bool Percent) {
  if (P.Count > kMaxPoints) {
    std::abort();
  }
  if (P.Name.find_first_of("\r\n") != std::string::npos ||
      (Percent && P.Name.find(',') != std::string::npos)) {
    std::abort();
  }
  for (int I = 0; I < P.Count; ++I) {
    if (!IsStorable(P.X[I]) || !IsStorable(P.Y[I])) {
      std::abort();
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  for (const bool Percent : {false, true}) {
    const auto File = velkori::TextReader::FromBytes(Bytes);
    TProfil P;
    try {
      ReadProfil(*File, Percent, P);
    } catch (const velkori::AppError&) {
      continue; // a file the program refuses with a message; the record is scratch
    }
    CheckRecord(P, Percent);
  }
  return 0;
}
