#include "core/savefile/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

int FileWriteOps::CreateNew(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

long FileWriteOps::Write(int fd, const char* data, std::size_t size) {
  ssize_t written;
  do {
    written = ::write(fd, data, size);
  } while (written < 0 && errno == EINTR);
  return static_cast<long>(written);
}

bool FileWriteOps::Sync(int fd) { return ::fsync(fd) == 0; }

bool FileWriteOps::Close(int fd) { return ::close(fd) == 0; }

bool FileWriteOps::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileWriteOps::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

FileWriteOps& SystemFileWriteOps() {
  static FileWriteOps ops;
  return ops;
}

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be synced leaves the file in place.
void SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::string_view kTemporaryMark = ".~";
constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (std::size_t i = 0; i < kSuffixLength; ++i)
    suffix += kLetters[generator() % (sizeof kLetters - 1)];
  return suffix;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// A save holds its temporary file locked from its creation on, so that no other save takes it for
// a leftover. False only when someone else holds the lock (a file system without locks lets the
// save go on unlocked).
bool LockForWriting(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  return errno != EWOULDBLOCK;
}

// Creates the temporary file; its name in `name`.
int CreateTemporary(const std::string& target, const std::string& tempPath, FileWriteOps& ops,
                    std::string& name) {
  if (!tempPath.empty()) {
    name = tempPath;
    // A leftover of an interrupted save is replaced; if it cannot be removed, creating fails.
    [[maybe_unused]] const bool removed = ops.Remove(name);
    return ops.CreateNew(name);
  }
  RemoveStaleTemporaries(target, ops);
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = target + std::string(kTemporaryMark) + RandomSuffix();
    const int fd = ops.CreateNew(name);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || LockForWriting(fd)) return fd;
    // Another save took the new file for a leftover in the instant before the lock and removes
    // it: this one starts over under another name.
    [[maybe_unused]] const bool closed = ops.Close(fd);
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes, FileWriteOps& ops) {
  while (!bytes.empty()) {
    const long written = ops.Write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool IsTemporaryName(std::string_view name, std::string_view targetName) {
  const std::size_t prefix = targetName.size() + kTemporaryMark.size();
  if (targetName.empty() || name.size() != prefix + kSuffixLength) return false;
  for (std::size_t i = 0; i < targetName.size(); ++i) {
    if (Lower(name[i]) != Lower(targetName[i])) return false;
  }
  if (name.substr(targetName.size(), kTemporaryMark.size()) != kTemporaryMark) return false;
  for (const char c : name.substr(prefix)) {
    if (!IsLetterOrDigit(c)) return false;
  }
  return true;
}

namespace {

// Closes a folder listing on every way out.
class FolderListing {
 public:
  explicit FolderListing(const std::string& folder) : dir_(::opendir(folder.c_str())) {}
  ~FolderListing() {
    if (dir_ != nullptr) ::closedir(dir_);
  }
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;
  // The next name, or null at the end.
  const char* Next() {
    if (dir_ == nullptr) return nullptr;
    const dirent* entry = ::readdir(dir_);
    return entry != nullptr ? entry->d_name : nullptr;
  }

 private:
  DIR* dir_;
};

// Removes the folder's temporaries whose name the predicate accepts and no save holds locked.
// (Listed with the system's calls: the standard listing would end the program when it runs out
// of memory, where this throws std::bad_alloc.)
template <class IsStale>
int RemoveUnlockedTemporaries(const std::string& folder, IsStale&& isStale, FileWriteOps& ops) {
  int removed = 0;
  FolderListing listing(folder);
  for (const char* entry = listing.Next(); entry != nullptr; entry = listing.Next()) {
    const std::string name(entry);
    if (!isStale(name)) continue;
    const std::string path =
        !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A temporary that a save still writes is locked; the lock of a killed save is gone with it.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (ops.Remove(path)) ++removed;
  }
  return removed;
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (end.empty() || text.size() < end.size()) return false;
  const std::string_view tail = text.substr(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (Lower(tail[i]) != Lower(end[i])) return false;
  }
  return true;
}

}  // namespace

int RemoveStaleTemporaries(const std::string& target, FileWriteOps& ops) {
  const std::string targetName = std::filesystem::path(target).filename().string();
  return RemoveUnlockedTemporaries(
      FolderOf(target), [&](const std::string& name) { return IsTemporaryName(name, targetName); },
      ops);
}

int RemoveStaleTemporariesInFolder(const std::string& folder, std::string_view extension,
                                   FileWriteOps& ops) {
  const std::string dotted = extension.empty() || extension.front() == '.'
                                 ? std::string(extension)
                                 : "." + std::string(extension);
  constexpr std::size_t kSuffix = kTemporaryMark.size() + kSuffixLength;
  return RemoveUnlockedTemporaries(
      folder.empty() ? std::string(".") : folder,
      [&](const std::string& name) {
        if (name.size() <= kSuffix) return false;
        const std::string_view target = std::string_view(name).substr(0, name.size() - kSuffix);
        return EndsWithNoCase(target, dotted) && IsTemporaryName(name, target);
      },
      ops);
}

ReplaceResult ReplaceFileContents(const std::string& target, std::string_view bytes,
                                  FileWriteOps& ops, const std::string& tempPath) {
  std::string temporary;
  const int fd = CreateTemporary(target, tempPath, ops, temporary);
  if (fd < 0) return ReplaceResult::kCannotCreate;
  bool ok = WriteAll(fd, bytes, ops);
  ok = ok && ops.Sync(fd);
  // Closing gives up the lock before the rename; a save of the same target that sweeps in that
  // instant makes this rename fail, which is reported, never a mixed file.
  ok = ops.Close(fd) && ok;
  ok = ok && ops.Rename(temporary, target);
  if (!ok) {
    // The target is untouched either way; the failure to report is the write's.
    [[maybe_unused]] const bool removed = ops.Remove(temporary);
    return ReplaceResult::kWriteFailed;
  }
  SyncFolder(target);
  return ReplaceResult::kOk;
}

bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxSize) {
  out.clear();
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return false;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<std::uintmax_t>(info.st_size) > maxSize) {
    return false;
  }
  // One buffer of the file's size; a file that grows while it is read still stops at maxSize.
  out.reserve(static_cast<std::size_t>(info.st_size));
  char block[8192];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return true;
    if (n < 0 || out.size() + static_cast<std::size_t>(n) > maxSize) break;
    out.append(block, static_cast<std::size_t>(n));
  }
  out.clear();
  return false;
}
