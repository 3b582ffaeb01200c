// Writes NACA four-digit profile files from a list, for the example folder and
// for benchmarks that need a folder of profiles:
//   make_profiles LIST FOLDER      (LIST "-" reads the list from standard input)
// The list's format is described in Naca.h.
#include "support/Naca.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIST FOLDER\n", argv[0]);
    return 2;
  }
  const std::string List = argv[1];
  try {
    if (List == "-") {
      velkori::test::WriteProfiles(std::cin, argv[2]);
    } else {
      std::ifstream In(List);
      if (!In) {
        throw std::runtime_error("cannot read " + List);
      }
      velkori::test::WriteProfiles(In, argv[2]);
    }
  } catch (const std::exception& Error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
    return 1;
  }
  return 0;
}
