/*
 * Runs a shell command through popen and collects its standard output in 4096-byte chunks until
 * fread returns nothing. It also builds the quoted command lines that start the program with
 * --export or --plan after the display variables are unset.
 */
#include "support/Command.h"

#include <cstdio>
#include <sys/wait.h>

namespace velkori::test {

CommandResult RunCommand(const std::string& Command) {
  CommandResult result;
  FILE* pipe = ::popen(Command.c_str(), "r");
  if (pipe == nullptr) {
    // A command that could not be started gives empty output, with exitCode left at -1.
    return result;
  }
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    result.output.append(chunk, n);
  }
  const int status = ::pclose(pipe);
  // A command ended by a signal also reports -1, so -1 never tells a start failure from a crash.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

namespace {

std::string Headless(const std::string& Program, const std::string& Option,
                     const std::string& Output, const std::string& Input) {
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + Program + "' " + Option + " '" +
         Output + "' '" + Input + "'";
}

} // namespace

std::string HeadlessExportCommand(const std::string& Program, const std::string& Output,
                                  const std::string& Input) {
  return Headless(Program, "--export", Output, Input);
}

std::string HeadlessPlanCommand(const std::string& Program, const std::string& Output,
                                const std::string& Input) {
  return Headless(Program, "--plan", Output, Input);
}

} // namespace velkori::test
