#pragma once
// Cases that only show for a user without special rights (a folder the user may
// not write). The tests run as root in CI, where such a folder stops nobody, so
// there the action runs in a child process that has become the user "nobody".
#include "support/TempDir.h"

#include <functional>
#include <string>
#include <sys/resource.h>

namespace velkori::test {

// Runs the action as an unprivileged user: as root in a child process turned
// into "nobody", otherwise right here. Returns the message of the error the
// action raised, or an empty text when it succeeded.
std::string RunUnprivileged(const std::function<void()>& action);
// The same for an action that reports what it saw: returns its text, or the
// message of the error it raised. A child's state is lost when it ends, so what
// the caller checks must travel back in that text.
std::string ReportUnprivileged(const std::function<std::string()>& report);

// Makes a folder inside Dir that the unprivileged user can reach; fill it,
// then Lock it so that they may no longer create files in it.
std::string UnprivilegedFolder(const TempDir& Dir, const std::string& name);
void Lock(const std::string& folder);
// Gives a file to the unprivileged user, whose to write it then is.
void HandOver(const std::string& path);

// Lets a test make writes fail part-way with EFBIG, as a full disk would,
// while the process stays alive to see the result. Child processes inherit it.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

} // namespace velkori::test
