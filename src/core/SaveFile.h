#pragma once
// Replacing a file as a user expects a save to.
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace velkori {

// Where a file's bytes go as they are made, so that a large file is never
// held whole in memory: a save's temporary file, or a string.
class ByteSink {
public:
  virtual ~ByteSink() = default;
  virtual void Append(std::string_view bytes) = 0;
};

// Makes a file's bytes into the sink it is handed.
using FileMaker = std::function<void(ByteSink&)>;

// Collects the bytes in memory (tests, and saves that rewrite a file in place).
class StringSink : public ByteSink {
public:
  void Append(std::string_view bytes) override { text_ += bytes; }
  std::string& Text() { return text_; }

private:
  std::string text_;
};

// Hands the bytes on until stop is requested, then raises AbortError, so
// that a long save the user calls off leaves no file.
class StoppableSink : public ByteSink {
public:
  StoppableSink(ByteSink& to, std::stop_token stop) : to_(to), stop_(std::move(stop)) {}
  void Append(std::string_view bytes) override;

private:
  ByteSink& to_;
  std::stop_token stop_;
};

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
// The same with the bytes made straight into the temporary file.
void WriteFileAtomically(const std::string& path, const FileMaker& make);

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
  // The same with the bytes made straight into the temporary; what make
  // raises goes on, leaving no temporary either. Make is kept until Commit
  // (a rename the folder refuses makes the bytes again), so whatever it
  // draws from must live as long.
  void Add(const std::string& path, const FileMaker& make);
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
