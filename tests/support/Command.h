#pragma once
// Running a shell command from a test: the program itself, or a reader of its
// files (Debian's python3 with ezdxf or pdfminer).
#include <string>

namespace velkori::test {

struct CommandResult {
  int exitCode = -1;  // -1 when it could not start or did not exit normally
  std::string output; // its standard output
};

CommandResult RunCommand(const std::string& Command);

// The shell words of `Program --export Output Input` with no display at
// all, so that the export is seen not to need one; the caller adds
// redirections.
std::string HeadlessExportCommand(const std::string& Program, const std::string& Output,
                                  const std::string& Input);

// The same for `Program --plan Output Input`.
std::string HeadlessPlanCommand(const std::string& Program, const std::string& Output,
                                const std::string& Input);

} // namespace velkori::test
