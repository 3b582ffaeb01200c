#pragma once
// A save run by the probe program (SaveProbe.cpp) in a process of its own,
// with the failing-call preload (FailCalls.cpp) and its VELKORI_FAIL_*
// settings: shared by the save tests and the injected-error benchmark.
#include <string>
#include <sys/types.h>
#include <vector>

namespace velkori::test {

struct ProbeRun {
  std::string output; // "ok" or the error's message
  int signal = 0;     // what ended (or stopped) it
  pid_t stopped = 0;  // a probe stopped part-way, still to be killed
};

// Runs the probe with Arguments and the Failure settings preloaded; as nobody
// when Unprivileged and the caller is root.
ProbeRun RunProbeWith(const std::vector<std::string>& Arguments,
                      const std::vector<std::string>& Failure, bool Unprivileged);

// The probe saving Bytes to Target.
ProbeRun RunProbe(const std::string& Target, const std::string& Bytes,
                  const std::vector<std::string>& Failure, bool Unprivileged);

} // namespace velkori::test
