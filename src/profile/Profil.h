#pragma once
// The profile record and the reader of the two coordinate file formats.
#include "core/Real48.h"
#include "core/TextFile.h"

#include <cstdint>
#include <string>

constexpr int kMaxPoints = 200;

struct TProfil {
  std::string Name;              // bytes of the file's name line
  std::uint16_t Count = 0;       // points 0 .. Count-1 form the profile
  velkori::Real48 X[kMaxPoints]; // chord units, 0 at the leading edge
  velkori::Real48 Y[kMaxPoints]; // chord units, positive on the upper side
};

// The current profile: drawn, printed and exported; written only by LoadProfil.
extern TProfil Profil;

// Reads one token. Number mode ends a token at space, CR, LF or tab; name-line
// mode only at CR, LF or tab. Leading spaces, CRs and LFs are skipped, a tab is not.
void ReadToken(bool NumberMode, velkori::TextReader& File, std::string& Token);

// Loads a ".DAT" (chord units) or ".KOO" (percent) file into P. Returns false,
// leaving P untouched, when the file cannot be opened. Errors while reading
// raise, and leave P untouched too.
bool LoadProfil(const std::string& FileName, TProfil& P);
// The same load, where a file that cannot be opened raises its InOutError,
// which says why (missing, not readable, a folder).
void LoadProfilOrRaise(const std::string& FileName, TProfil& P);
