#include "profile/Catalogue.h"

#include "core/AsciiCase.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "profile/ProfilReader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

using velkori::InOutError;
using velkori::TextReader;

namespace {

// Every entry of the folder, hidden ones and folders included, by its bytes.
std::vector<std::string> FolderEntries(const std::string& Folder) {
  std::error_code Error;
  std::filesystem::directory_iterator Entry(Folder, Error);
  std::vector<std::string> Entries;
  for (; !Error && Entry != std::filesystem::directory_iterator(); Entry.increment(Error)) {
    Entries.push_back(Entry->path().filename().string());
  }
  if (Error) {
    InOutError::ThrowFromErrno(Error.value());
  }
  return Entries;
}

// By name without regard to case, so that "naca0012.dat" and "NACA2412.KOO"
// sit together in a long list; names that differ only in case keep a fixed
// byte order between them.
bool ComesBefore(const std::string& A, const std::string& B) {
  const int Folded = velkori::CompareIgnoringCase(A, B);
  return Folded != 0 ? Folded < 0 : A < B;
}

// Only the name line is read here; the points wait until the file is loaded.
std::string ReadListedName(const std::string& Folder, const std::string& Name) {
  TextReader File(FileInFolder(Folder, Name));
  std::string Token;
  ReadToken(false, File, Token);
  File.Close();
  return ProfilName(Token, IsPercentFile(Name));
}

} // namespace

std::string FileInFolder(const std::string& Folder, const std::string& Name) {
  if (Folder.empty()) {
    return Name;
  }
  return Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
}

void ScanCatalogue(const std::string& Folder, TCatalogue& Catalogue) {
  std::vector<std::string> Entries = FolderEntries(Folder);
  std::sort(Entries.begin(), Entries.end(), ComesBefore);
  for (const std::string& Name : Entries) {
    if (!IsProfileFile(Name)) {
      continue;
    }
    // Both lists grow together, and only once the entry has been read whole,
    // so that an error leaves them the same length.
    std::string Listed = ReadListedName(Folder, Name);
    Catalogue.Files.push_back(Name);
    Catalogue.Names.push_back(std::move(Listed));
  }
}
