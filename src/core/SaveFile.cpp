#include "core/SaveFile.h"

#include "core/Errors.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velkori {

namespace {

// Links that lead further than this go round in a loop.
constexpr int kMaxLinkHops = 40;

class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now and raises a failed close: some file systems report a lost write only there.
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      InOutError::ThrowFromErrno(errno);
    }
  }

private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A save through a symbolic link writes the file the link names (which need
// not exist yet), so that the link stays a link.
std::string FollowLinks(std::string path) {
  for (int hop = 0;; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return path; // a missing name is created; other failures show when it is written
    }
    if (hop == kMaxLinkHops) {
      InOutError::ThrowFromErrno(ELOOP);
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0) {
      InOutError::ThrowFromErrno(length < 0 ? errno : ENOENT);
    }
    target.resize(static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : FolderOf(path) + target;
  }
}

// What a save keeps of the file it replaces.
struct ReplacedFile {
  mode_t mode;
  uid_t owner;
  gid_t group;
  nlink_t links;
};

// The file being replaced, or nothing when it is new. Refuses what a save
// must not replace: a folder, a pipe or a device, and a file without any
// write bit, which is read-only even for root (who could otherwise replace it
// through the rename).
std::optional<ReplacedFile> Replaced(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return std::nullopt; // a missing target is created
  }
  if (S_ISDIR(info.st_mode)) {
    InOutError::ThrowFromErrno(EISDIR);
  }
  if (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0) {
    InOutError::ThrowFromErrno(EACCES);
  }
  if (::access(path.c_str(), W_OK) != 0) {
    InOutError::ThrowFromErrno(errno);
  }
  return ReplacedFile{info.st_mode & 07777, info.st_uid, info.st_gid, info.st_nlink};
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Tag(std::string_view text) {
  std::uint32_t hash = 2166136261u; // FNV-1a: stable across runs and versions
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  char tag[9];
  std::snprintf(tag, sizeof tag, "%08x", hash);
  return tag;
}

// The name an export's sheets share: "satz-3.svg" is a sheet of "satz.svg".
std::string StemOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t end = dot == std::string::npos || dot == 0 ? name.size() : dot;
  std::size_t digits = end;
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') {
    --digits;
  }
  if (digits == end || digits < 2 || name[digits - 1] != '-') {
    return name;
  }
  return name.substr(0, digits - 1) + name.substr(end);
}

// Temporaries carry a tag of the name stem and of the file they stand in for,
// and the process that wrote them, so that a later save of any sheet of that
// stem knows which ones a killed export left behind, however many sheets
// either had: ".velkori-<stem>-<name>-<pid>-<n>.tmp". The tags are short, as
// a target name of the system's full 255 bytes must still leave room for them.
std::string StemPrefix(const std::string& target) {
  return ".velkori-" + Tag(StemOf(NameOf(target))) + "-";
}

std::string TemporaryPrefix(const std::string& target) {
  return StemPrefix(target) + Tag(NameOf(target)) + "-";
}

bool ProcessIsGone(const std::string& pidText) {
  if (pidText.empty() || pidText.size() > 9 ||
      pidText.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  return ::kill(static_cast<pid_t>(std::stoi(pidText)), 0) != 0 && errno == ESRCH;
}

// Removes the temporaries of this target's name stem whose writer no longer
// runs. Best effort: what cannot be read or removed stays for a later save.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = StemPrefix(target);
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    // <name tag>-<pid>-<n>.tmp after the stem's prefix
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 9 + 4 ||
        name[prefix.size() + 8] != '-' || name.compare(name.size() - 4, 4, ".tmp") != 0) {
      continue;
    }
    const std::string rest = name.substr(prefix.size() + 9);
    if (ProcessIsGone(rest.substr(0, rest.find('-')))) {
      ::unlink((folder + name).c_str());
    }
  }
  ::closedir(listing);
}

// Returns -1 with errno set when the folder refuses it.
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  static std::mt19937_64 random{std::random_device{}()};
  const std::string prefix =
      FolderOf(target) + TemporaryPrefix(target) + std::to_string(::getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    temporary = prefix + std::to_string(random() % 1000000) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 100) {
      return fd;
    }
  }
}

// Writes everything at the given offset; returns 0 or the errno of the failure.
int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t count = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
  return 0;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      InOutError::ThrowFromErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void Sync(int fd) {
  if (::fsync(fd) != 0) {
    InOutError::ThrowFromErrno(errno);
  }
}

// Room for the new bytes, taken before any old byte changes and without
// changing the file's size, so that a full disk refuses the save while the old
// file is still whole and a kill leaves no padding. Not posix_fallocate: where
// the file system cannot reserve, glibc emulates it by reading the file, which
// a descriptor opened for writing only cannot; there the writes take their
// chances, and a failure puts the old bytes back.
void Reserve(int fd, std::size_t size) {
  if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
    return;
  }
  if (errno != EOPNOTSUPP && errno != ENOSYS) {
    InOutError::ThrowFromErrno(errno);
  }
}

// The old contents, so that a failed write can put them back; nothing when
// the user may write the file but not read it.
std::optional<std::string> ReadBack(int fd, bool readable) {
  if (!readable) {
    return std::nullopt;
  }
  std::string old;
  char chunk[65536];
  for (off_t offset = 0;;) {
    const ssize_t count = ::pread(fd, chunk, sizeof chunk, offset);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      InOutError::ThrowFromErrno(errno);
    }
    if (count == 0) {
      return old;
    }
    old.append(chunk, static_cast<std::size_t>(count));
    offset += count;
  }
}

// Replaces the contents of an open file; returns 0 or the errno of the first failure.
int Overwrite(int fd, std::string_view bytes) {
  if (const int err = WriteAllAt(fd, bytes, 0); err != 0) {
    return err;
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    return errno;
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// A file rewritten where it stands: its folder refuses a new file in its
// place, or other names share it. It is opened, read and its room reserved
// when it is staged, before any file of the set changes, so that a full disk
// refuses the save while every file is old; a failure the system reports
// while it is written puts the old bytes back. A kill between the write and
// the truncation can still leave the new bytes followed by the old tail:
// without a second file there is nothing to rename over it.
class InPlaceFile {
public:
  InPlaceFile(const std::string& path, std::size_t size) : file_(Open(path)) {
    if (file_.Get() < 0) {
      InOutError::ThrowFromErrno(errno);
    }
    struct stat info {};
    if (::fstat(file_.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
      InOutError::ThrowFromErrno(EACCES); // it changed since it was checked
    }
    oldSize_ = info.st_size;
    old_ = ReadBack(file_.Get(), readable_);
    Reserve(file_.Get(), size);
    reserved_ = static_cast<off_t>(size);
  }
  ~InPlaceFile() {
    if (!written_ && reserved_ > oldSize_) {
      // The room reserved past the old end goes back to the disk.
      [[maybe_unused]] const int released = ::fallocate(
          file_.Get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, oldSize_, reserved_ - oldSize_);
    }
  }
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;

  // Returns 0, or the errno of the first failure after putting the old bytes back.
  int Write(std::string_view bytes) {
    written_ = true;
    const int err = Overwrite(file_.Get(), bytes);
    if (err != 0) {
      PutBack();
    }
    return err;
  }
  // The old bytes again, where they were read: a later file of the set failed.
  void PutBack() {
    if (old_) {
      [[maybe_unused]] const int restored = Overwrite(file_.Get(), *old_);
    }
  }
  void Close() { file_.Close(); }

private:
  int Open(const std::string& path) {
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(path.c_str(), O_RDWR | flags);
    readable_ = fd >= 0;
    if (!readable_ && (errno == EACCES || errno == EPERM)) {
      return ::open(path.c_str(), O_WRONLY | flags);
    }
    return fd;
  }

  bool readable_ = false;
  Descriptor file_;
  off_t oldSize_ = 0;
  off_t reserved_ = 0;
  std::optional<std::string> old_;
  bool written_ = false;
};

void WriteInPlace(const std::string& path, std::string_view bytes) {
  InPlaceFile file(path, bytes.size());
  if (const int err = file.Write(bytes); err != 0) {
    InOutError::ThrowFromErrno(err);
  }
  file.Close();
}

bool IsRefusal(int err) {
  return err == EACCES || err == EPERM;
}

// The replacement takes the old file's owner, group and permission bits where
// the process may set them: root saving a user's file leaves it the user's.
// What it may not set (another owner, a group it is not in) stays its own.
void TakeOver(int fd, const ReplacedFile& old) {
  if (::fchown(fd, old.owner, old.group) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.group);
  }
  // After the owner: a change of owner clears the set-id bits.
  [[maybe_unused]] const int ignored = ::fchmod(fd, old.mode);
}

// Hands the bytes to the file in pieces of a bounded size.
class DescriptorSink : public ByteSink {
public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  void Append(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() < kPiece) {
      buffer_ += bytes;
      return;
    }
    Flush();
    WriteAll(fd_, bytes); // a large piece goes as it is, not through a copy
  }
  void Flush() {
    WriteAll(fd_, buffer_);
    buffer_.clear();
  }

private:
  static constexpr std::size_t kPiece = 1 << 16;
  int fd_;
  std::string buffer_;
};

// Writes the complete new contents to the temporary and closes it; on a
// failure the temporary goes.
void FillTemporary(Descriptor& file, const std::string& temporary,
                   const std::optional<ReplacedFile>& old, const FileMaker& make) {
  try {
    if (old) {
      TakeOver(file.Get(), *old);
    }
    DescriptorSink sink(file.Get());
    make(sink);
    sink.Flush();
    Sync(file.Get());
    file.Close();
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}

std::string MadeInMemory(const FileMaker& make) {
  StringSink sink;
  make(sink);
  return std::move(sink.Text());
}

} // namespace

// One file of a save: its complete temporary, empty where no temporary can
// stand in for it; then its bytes are made at once and its room reserved.
// The maker stays for a rename the folder refuses after all.
struct FileSetSave::Staged {
  std::string path; // as given
  std::string target;
  std::string temporary;
  bool replacesOld = false;
  std::string bytes;
  FileMaker make;
  std::unique_ptr<InPlaceFile> inPlace;
};

FileSetSave::FileSetSave() = default;

FileSetSave::~FileSetSave() {
  for (const Staged& file : staged_) {
    if (!file.temporary.empty()) {
      ::unlink(file.temporary.c_str());
    }
  }
}

void FileSetSave::Add(const std::string& path, std::string_view bytes) {
  Add(path, [kept = std::string(bytes)](ByteSink& sink) { sink.Append(kept); });
}

void FileSetSave::Add(const std::string& path, const FileMaker& make) {
  Staged staged;
  staged.path = path;
  staged.target = FollowLinks(path);
  staged.make = make;
  const std::optional<ReplacedFile> old = Replaced(staged.target);
  staged.replacesOld = old.has_value();
  RemoveStaleTemporaries(staged.target);
  // A file with other names is written where it stands, so that every name sees the save.
  if (old && old->links > 1) {
    staged.bytes = MadeInMemory(make);
    staged.inPlace = std::make_unique<InPlaceFile>(staged.target, staged.bytes.size());
    staged_.push_back(std::move(staged));
    return;
  }
  std::string temporary;
  Descriptor file(CreateTemporaryBeside(staged.target, temporary));
  if (file.Get() < 0 && !(old && IsRefusal(errno))) {
    InOutError::ThrowFromErrno(errno);
  }
  // Where the folder refuses, the file the user may write is saved in place.
  if (file.Get() >= 0) {
    FillTemporary(file, temporary, old, make);
    staged.temporary = temporary;
  } else {
    staged.bytes = MadeInMemory(make);
    staged.inPlace = std::make_unique<InPlaceFile>(staged.target, staged.bytes.size());
  }
  staged_.push_back(std::move(staged));
}

void FileSetSave::Commit() {
  // In place first, their room already reserved: they may still fail, and
  // then the ones before are put back and nothing else has changed.
  std::vector<InPlaceFile*> written;
  const auto putBack = [&written] {
    for (InPlaceFile* file : written) {
      file->PutBack();
    }
  };
  for (Staged& file : staged_) {
    if (file.inPlace) {
      failedPath_ = file.path;
      if (const int err = file.inPlace->Write(file.bytes); err != 0) {
        putBack();
        InOutError::ThrowFromErrno(err);
      }
      written.push_back(file.inPlace.get());
    }
  }
  for (Staged& file : staged_) {
    failedPath_ = file.path;
    if (!file.temporary.empty()) {
      try {
        RenameOver(file);
      } catch (const InOutError&) {
        putBack(); // the renames before it stay: a rename cannot be undone
        throw;
      }
    }
  }
  for (Staged& file : staged_) {
    if (file.inPlace) {
      failedPath_ = file.path;
      file.inPlace->Close();
    }
  }
  failedPath_.clear();
  staged_.clear();
}

void FileSetSave::RenameOver(Staged& file) {
  const std::string temporary = std::exchange(file.temporary, std::string());
  if (::rename(temporary.c_str(), file.target.c_str()) == 0) {
    return;
  }
  const int err = errno;
  ::unlink(temporary.c_str());
  // A folder with the sticky bit (as /tmp has) guards another user's file
  // even when the user may write it: that one is saved in place.
  if (!(file.replacesOld && IsRefusal(err))) {
    InOutError::ThrowFromErrno(err);
  }
  WriteInPlace(file.target, MadeInMemory(file.make));
}

void StoppableSink::Append(std::string_view bytes) {
  if (stop_.stop_requested()) {
    throw AbortError();
  }
  to_.Append(bytes);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  FileSetSave save;
  save.Add(path, bytes);
  save.Commit();
}

void WriteFileAtomically(const std::string& path, const FileMaker& make) {
  FileSetSave save;
  save.Add(path, make);
  save.Commit();
}

} // namespace velkori
