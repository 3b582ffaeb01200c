#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
#include <string>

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

private:
  std::string path_;
};

} // namespace velkori::test
