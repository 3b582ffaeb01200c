#include "profile/Profil.h"

#include "core/AsciiCase.h"
#include "core/Checked.h"
#include "core/Numbers.h"
#include "core/ProgramPath.h"
#include "profile/ProfilReader.h"

#include <memory>
#include <utility>

using velkori::Real48;

using velkori::TextReader;

TProfil Profil;

namespace {

bool IsSkippedBeforeToken(char C) {
  return C == ' ' || C == '\r' || C == '\n';
}

bool EndsToken(char C, bool NumberMode) {
  return C == '\r' || C == '\n' || C == '\t' || (NumberMode && C == ' ');
}

// A malformed token is not reported: it gives what could be read of it.
long double TokenValue(const std::string& Token) {
  long double Value = 0.0L;
  velkori::ValReal(Token, Value);
  return Value;
}

// The percent files store each value first as read and then a hundredth of
// it; both stores round, so the second works on the stored value.
void StoreFromPercent(Real48& Slot) {
  Slot = Real48(static_cast<long double>(Slot) * 0.01L);
}

} // namespace

void ReadToken(bool NumberMode, TextReader& File, std::string& Token) {
  Token.clear();
  while (!File.AtEnd() && IsSkippedBeforeToken(File.Peek())) {
    File.Get();
  }
  if (File.AtEnd()) {
    return;
  }
  // The first character belongs to the token even when it is a tab: a tab
  // after another separator starts a (malformed) number.
  Token += File.Get();
  while (!File.AtEnd()) {
    const char C = File.Get();
    if (EndsToken(C, NumberMode)) {
      return;
    }
    Token += C;
  }
}

bool IsPercentFile(const std::string& FileName) {
  return !velkori::SameIgnoringCase(velkori::ExtractFileExt(FileName), ".DAT");
}

bool IsProfileFile(const std::string& FileName) {
  const std::string Extension = velkori::ExtractFileExt(FileName);
  return velkori::SameIgnoringCase(Extension, ".DAT") ||
         velkori::SameIgnoringCase(Extension, ".KOO");
}

std::string ProfilName(const std::string& NameToken, bool Percent) {
  if (!Percent) {
    return NameToken;
  }
  const std::size_t Comma = NameToken.find(',');
  return Comma == std::string::npos ? std::string() : NameToken.substr(0, Comma);
}

void ReadProfil(TextReader& File, bool Percent, TProfil& P) {
  std::string Token;
  ReadToken(false, File, Token);
  P.Name = ProfilName(Token, Percent);
  int I = 0;
  for (;;) {
    ReadToken(true, File, Token);
    if (Token.empty()) {
      break;
    }
    velkori::CheckIndex(I, kMaxPoints);
    const long double X = TokenValue(Token);
    ReadToken(true, File, Token);
    if (Token.empty()) {
      break; // an odd count: the last x has no y
    }
    const long double Y = TokenValue(Token);
    P.X[I] = X;
    P.Y[I] = Y;
    if (Percent) {
      StoreFromPercent(P.X[I]);
      StoreFromPercent(P.Y[I]);
    }
    ++I;
  }
  P.Count = static_cast<std::uint16_t>(I);
}

namespace {

void LoadFrom(TextReader& File, const std::string& FileName, TProfil& P) {
  // Read into a copy so that a load abandoned by an error leaves P whole; the
  // copy keeps P's slots beyond the new points as they were.
  TProfil Scratch = P;
  ReadProfil(File, IsPercentFile(FileName), Scratch);
  File.Close();
  P = std::move(Scratch);
}

} // namespace

bool LoadProfil(const std::string& FileName, TProfil& P) {
  const std::unique_ptr<TextReader> File = TextReader::TryOpen(FileName);
  if (!File) {
    return false;
  }
  LoadFrom(*File, FileName, P);
  return true;
}

void LoadProfilOrRaise(const std::string& FileName, TProfil& P) {
  TextReader File(FileName);
  LoadFrom(File, FileName, P);
}
