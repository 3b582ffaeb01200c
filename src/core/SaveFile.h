#pragma once
// Replacing a file as a user expects a save to.
#include <string>
#include <string_view>
#include <vector>

namespace velkori {

// Replaces (or creates) a file with the given bytes so that the file is either
// the old one or the complete new one, never half-written: the bytes go to a
// temporary file beside it, which is renamed over the target when complete.
// A symbolic link is followed and stays a link; the replaced file keeps its
// permission bits, and its owner and group where the process may set them. In
// a folder the user may not write, and for a file with other (hard-linked)
// names, the file is rewritten in place: room reserved first, the old bytes
// put back when a write fails. Only regular files are replaced. Failures raise
// InOutError and leave the old file whole and no temporary file behind; the
// temporaries that a killed save left for the same name stem go with the next
// save.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Several files replaced together (the sheets of one export), each as
// WriteFileAtomically replaces one: Add writes every file's temporary whole,
// and opens each file that must be rewritten in place (see above) and
// reserves its room, before Commit changes any file; Commit rewrites the
// files in place first, putting them all back when one fails, then renames
// the temporaries over their targets. So a full disk, or a failure while the
// files are written, keeps every old file. A failure in Commit's renames (a
// rename the system refuses) puts back the files in place but can leave the
// renamed ones before it new: renames of several files are not one step on
// any file system. Temporaries not committed go with the object, and Add
// removes those that killed saves of any file of the same name stem left
// ("satz-3.svg" is of the stem "satz.svg").
class FileSetSave {
public:
  FileSetSave();
  ~FileSetSave();
  FileSetSave(const FileSetSave&) = delete;
  FileSetSave& operator=(const FileSetSave&) = delete;

  // Raises InOutError, leaving no temporary of this file behind.
  void Add(const std::string& path, std::string_view bytes);
  // Raises InOutError; FailedPath then names the file.
  void Commit();
  // The path, as given to Add, of the file Commit failed on.
  const std::string& FailedPath() const { return failedPath_; }

private:
  struct Staged;
  static void RenameOver(Staged& file);

  std::vector<Staged> staged_;
  std::string failedPath_;
};

} // namespace velkori
