#include "profile/Profil.h"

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

std::string UpperExtension(const std::string& FileName) {
  std::string Extension = velkori::ExtractFileExt(FileName);
  for (char& C : Extension) {
    if (C >= 'a' && C <= 'z') {
      C = static_cast<char>(C - 'a' + 'A');
    }
  }
  return Extension;
}

bool IsPercentFile(const std::string& FileName) {
  return UpperExtension(FileName) != ".DAT";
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

bool LoadProfil(const std::string& FileName, TProfil& P) {
  const bool Percent = IsPercentFile(FileName);
  const std::unique_ptr<TextReader> File = TextReader::TryOpen(FileName);
  if (!File) {
    return false;
  }
  // Read into a copy so that a load abandoned by an error leaves P whole; the
  // copy keeps P's slots beyond the new points as they were.
  TProfil Scratch = P;
  ReadProfil(*File, Percent, Scratch);
  File->Close();
  P = std::move(Scratch);
  return true;
}
