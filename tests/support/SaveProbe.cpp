// Saves one file as the program does, in a process of its own, so that tests
// and benchmarks can preload a failing call into it or kill it part-way.
//   velkori_save_probe <target> <bytes> [<times>]
//   velkori_save_probe --together <target> <bytes> <target> <bytes> ...
// Prints "ok" or the error's message; writes the bytes <times> times
// (default 1), or saves the files together as one export's sheets.
#include "core/Errors.h"
#include "core/SaveFile.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: velkori_save_probe <target> <bytes> [<times>]\n", stderr);
    return 2;
  }
  const bool together = std::string(argv[1]) == "--together";
  const int times = !together && argc > 3 ? std::atoi(argv[3]) : 1;
  try {
    if (together) {
      velkori::FileSetSave save;
      for (int i = 2; i + 1 < argc; i += 2) {
        save.Add(argv[i], argv[i + 1]);
      }
      save.Commit();
      std::fputs("ok", stdout);
      return 0;
    }
    for (int i = 0; i < times; ++i) {
      velkori::WriteFileAtomically(argv[1], argv[2]);
    }
    std::fputs("ok", stdout);
    return 0;
  } catch (const std::exception& error) {
    std::fputs(error.what(), stdout);
    return 1;
  }
}
