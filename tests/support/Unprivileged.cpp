/*
 * Runs test actions as the user nobody when the process is root. It forks a child that drops its
 * groups, group and user, runs the action and sends the outcome text back through a pipe. Without
 * root the action runs in place. The folder helpers set modes or owners so that a folder refuses
 * writes in either case. FileSizeLimit lowers the soft RLIMIT_FSIZE and ignores SIGXFSZ for its
 * lifetime, then restores both.
 */
#include "support/Unprivileged.h"

#include "core/Errors.h"

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkori::test {

namespace {

bool IsRoot() {
  return ::geteuid() == 0;
}

const passwd& Nobody() {
  const passwd* user = ::getpwnam("nobody");
  if (user == nullptr) {
    throw std::runtime_error("the user nobody is missing");
  }
  return *user;
}

void BecomeNobody() {
  const passwd& user = Nobody();
  // The group changes must come before setuid, which gives up the right to make them.
  if (::setgroups(0, nullptr) != 0 || ::setgid(user.pw_gid) != 0 || ::setuid(user.pw_uid) != 0) {
    throw std::runtime_error("could not become nobody");
  }
}

// What the action reported or raised, as the text the parent returns.
std::string Outcome(const std::function<std::string()>& report) {
  // Only std::exception is turned into text; anything else propagates.
  try {
    return report();
  } catch (const std::exception& error) {
    return error.what();
  }
}

void SendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t count = ::write(fd, text.data() + sent, text.size() - sent);
    // A write error ends the sending silently, and the parent receives a shortened text.
    if (count <= 0) {
      return;
    }
    sent += static_cast<std::size_t>(count);
  }
}

std::string ReceiveAll(int fd) {
  std::string text;
  char chunk[512];
  ssize_t count = 0;
  while ((count = ::read(fd, chunk, sizeof chunk)) > 0) {
    text.append(chunk, static_cast<std::size_t>(count));
  }
  return text;
}

} // namespace

std::string RunUnprivileged(const std::function<void()>& action) {
  // An action that returns normally yields an empty text.
  return ReportUnprivileged([&action] {
    action();
    return std::string();
  });
}

std::string ReportUnprivileged(const std::function<std::string()>& report) {
  // Without root the action runs in this process, and its side effects stay visible here.
  if (!IsRoot()) {
    return Outcome(report);
  }
  int channel[2];
  if (::pipe(channel) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t child = ::fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    ::close(channel[0]);
    // BecomeNobody runs inside Outcome, so its failure message comes back as the outcome text.
    SendAll(channel[1], Outcome([&report] {
              BecomeNobody();
              return report();
            }));
    ::_exit(0);
  }
  ::close(channel[1]);
  // Reads until the child's end of the pipe closes, which happens when the child exits.
  const std::string outcome = ReceiveAll(channel[0]);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child always exits with 0, so only a crash or a signal makes this throw.
  if (!WIFEXITED(status)) {
    throw std::runtime_error("the unprivileged child did not finish");
  }
  return outcome;
}

std::string UnprivilegedFolder(const TempDir& Dir, const std::string& name) {
  ::chmod(Dir.Path().c_str(), 0755); // reachable through Dir
  const std::string folder = Dir.File(name);
  if (::mkdir(folder.c_str(), 0755) != 0) {
    throw std::runtime_error("mkdir failed: " + folder);
  }
  return folder;
}

void Lock(const std::string& folder) {
  // A folder of root's with mode 0755 already refuses nobody; a user's own
  // folder must lose its write bits.
  if (!IsRoot()) {
    ::chmod(folder.c_str(), 0555);
  }
}

// Without root the file already belongs to the user who runs the test.
void HandOver(const std::string& path) {
  if (IsRoot()) {
    const passwd& user = Nobody();
    if (::chown(path.c_str(), user.pw_uid, user.pw_gid) != 0) {
      throw std::runtime_error("chown failed: " + path);
    }
  }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved_;
  // Only the soft limit is lowered; the hard limit stays as it was.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, previousHandler_);
}

} // namespace velkori::test
