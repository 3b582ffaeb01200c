/*
 * Runs the save probe in a forked child, with its standard output on a pipe and the failure
 * preload in its environment. The child may first drop to nobody and then execs the probe; exit
 * codes 3 and 4 mark a failed drop or a failed exec. The parent waits with WUNTRACED, so a probe
 * that stops part-way is returned at once with its pid for the caller to kill. Otherwise the
 * parent collects the printed text and any terminating signal.
 */
#include "support/SaveProbeRun.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkori::test {

namespace {

// In the child, before exec: a failure here shows as exit code 3.
void BecomeNobodyIfAsked(bool unprivileged) {
  // Nothing is dropped unless it is asked for and the process runs as root.
  if (!unprivileged || ::geteuid() != 0) {
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  // Supplementary groups and the group id change before the user id, while the process still has
  // root's rights to change them.
  if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
      ::setuid(nobody->pw_uid) != 0) {
    ::_exit(3);
  }
}

[[noreturn]] void ExecProbe(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& failure) {
  // The probe's whole environment is the Failure settings plus these two entries; nothing is
  // inherited from the test.
  std::vector<std::string> env = failure;
  env.push_back(std::string("LD_PRELOAD=") + VELKORI_FAIL_CALLS);
  // The preload comes before a sanitizer's runtime in a sanitizer build.
  env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  std::vector<char*> envp;
  for (std::string& entry : env) {
    // The pointers point into env's strings, which live until execve replaces the process.
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);
  std::vector<const char*> args{VELKORI_SAVE_PROBE};
  for (const std::string& argument : arguments) {
    args.push_back(argument.c_str());
  }
  args.push_back(nullptr);
  ::execve(VELKORI_SAVE_PROBE, const_cast<char* const*>(args.data()), envp.data());
  ::_exit(4);
}

} // namespace

ProbeRun RunProbeWith(const std::vector<std::string>& Arguments,
                      const std::vector<std::string>& Failure, bool Unprivileged) {
  ProbeRun run;
  int channel[2];
  // A pipe failure is reported as the output text rather than thrown.
  if (::pipe(channel) != 0) {
    run.output = "pipe failed";
    return run;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(channel[1], STDOUT_FILENO);
    ::close(channel[0]);
    BecomeNobodyIfAsked(Unprivileged);
    ExecProbe(Arguments, Failure);
  }
  ::close(channel[1]);
  int status = 0;
  ::waitpid(child, &status, WUNTRACED);
  // A stopped probe's output is not read. Its stop signal goes into signal.
  if (WIFSTOPPED(status)) {
    run.signal = WSTOPSIG(status);
    run.stopped = child;
    ::close(channel[0]);
    return run;
  }
  char chunk[256];
  // Reads until end of file, when no writer is left open.
  for (ssize_t count = 0; (count = ::read(channel[0], chunk, sizeof chunk)) > 0;) {
    run.output.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(channel[0]);
  // A normal exit gives 0 whatever its exit code, so codes 3 and 4 show only as an output without
  // "ok".
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

ProbeRun RunProbe(const std::string& Target, const std::string& Bytes,
                  const std::vector<std::string>& Failure, bool Unprivileged) {
  // The target and the bytes become the probe's first two arguments.
  return RunProbeWith({Target, Bytes}, Failure, Unprivileged);
}

} // namespace velkori::test
