#include "profile/Catalogue.h"

#include "core/Errors.h"
#include "core/TextFile.h"
#include "profile/ProfilReader.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>

using velkori::InOutError;
using velkori::TextReader;

namespace {

struct DirCloser {
  void operator()(DIR* Dir) const { ::closedir(Dir); }
};

// Every entry of the folder, hidden ones and folders included.
std::vector<std::string> FolderEntries(const std::string& Folder) {
  const std::unique_ptr<DIR, DirCloser> Dir(::opendir(Folder.c_str()));
  if (!Dir) {
    InOutError::ThrowFromErrno(errno);
  }
  std::vector<std::string> Entries;
  for (;;) {
    errno = 0;
    const dirent* Entry = ::readdir(Dir.get());
    if (Entry == nullptr) {
      if (errno != 0) {
        InOutError::ThrowFromErrno(errno);
      }
      return Entries;
    }
    Entries.emplace_back(Entry->d_name);
  }
}

unsigned char FoldCase(char C) {
  const auto Byte = static_cast<unsigned char>(C);
  return Byte >= 'A' && Byte <= 'Z' ? static_cast<unsigned char>(Byte - 'A' + 'a') : Byte;
}

// Negative, zero or positive as A sorts before, with or after B when ASCII
// letters are compared without regard to case.
int CompareFolded(const std::string& A, const std::string& B) {
  const std::size_t Common = std::min(A.size(), B.size());
  for (std::size_t I = 0; I < Common; ++I) {
    const unsigned char L = FoldCase(A[I]);
    const unsigned char R = FoldCase(B[I]);
    if (L != R) {
      return L < R ? -1 : 1;
    }
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

// By name without regard to case, so that "naca0012.dat" and "NACA2412.KOO"
// sit together in a long list; names that differ only in case keep a fixed
// byte order between them.
bool ComesBefore(const std::string& A, const std::string& B) {
  const int Folded = CompareFolded(A, B);
  return Folded != 0 ? Folded < 0 : A < B;
}

bool IsProfileFile(const std::string& Name) {
  const std::string Extension = UpperExtension(Name);
  return Extension == ".DAT" || Extension == ".KOO";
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
