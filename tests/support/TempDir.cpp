/*
 * Creates a unique folder with mkdtemp and removes it in the destructor. The destructor first
 * closes the writer ends that FilledPipe kept open. It then adds owner permissions throughout the
 * tree, so remove_all can enter and delete whatever a test made read-only; errors are ignored
 * throughout.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace velkori::test {

TempDir::TempDir() {
  // mkdtemp replaces the XXXXXX in place, through the string's own buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "velkori-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // Closes the pipes' writer ends before their files are removed.
  for (const int writer : pipeWriters_) {
    ::close(writer);
  }
  std::error_code ignored;
  // Give back write permission that a test may have taken away.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = File(name);
  // The stream is not checked, so a write into a missing subfolder fails without an error.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::string TempDir::FilledPipe(const std::string& name, const std::string& bytes) {
  const std::string path = File(name);
  // A name that already exists makes mkfifo fail, and this throws.
  if (::mkfifo(path.c_str(), 0666) != 0) {
    throw std::runtime_error("mkfifo failed");
  }
  // Read and write, so that the open does not wait for a reader.
  const int writer = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (writer < 0 ||
      ::write(writer, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("could not fill the pipe");
  }
  // Kept open until the destructor closes it.
  pipeWriters_.push_back(writer);
  return path;
}

} // namespace velkori::test
