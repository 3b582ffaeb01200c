#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
#include <string>
#include <vector>

namespace velkori::test {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Path of a name inside the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes to a file inside the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // Reads a file inside the folder (empty when missing).
  std::string Read(const std::string& name) const;
  // Makes a named pipe that already holds bytes; the folder keeps it open for
  // writing until it goes, so that a reader that does not refuse the pipe reads
  // the bytes instead of hanging.
  std::string FilledPipe(const std::string& name, const std::string& bytes);

private:
  std::string path_;
  std::vector<int> pipeWriters_;
};

} // namespace velkori::test
