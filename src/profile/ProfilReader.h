#pragma once
// The reading of a coordinate file, apart from opening it, so that the tests
// and the fuzzer can feed bytes from memory.
#include "profile/Profil.h"

#include <string>

// True unless the extension is ".DAT" in any case of its letters: a ".KOO"
// file holds percent of the chord and names its profile before a comma.
bool IsPercentFile(const std::string& FileName);

// Whether a folder entry is a coordinate file: ".DAT" or ".KOO" in any case.
bool IsProfileFile(const std::string& FileName);

// The profile name shown for a name-line token: the whole token, or for a
// percent file the part before its first comma (empty without a comma).
std::string ProfilName(const std::string& NameToken, bool Percent);

// Reads the name line and the points into P. On an error P may be half
// written: callers hand in a scratch copy.
void ReadProfil(velkori::TextReader& File, bool Percent, TProfil& P);
