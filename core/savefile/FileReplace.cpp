#include "core/savefile/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += kLetters[generator() % (sizeof kLetters - 1)];
  return suffix;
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
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = target + ".~" + RandomSuffix();
    const int fd = ops.CreateNew(name);
    if (fd >= 0 || errno != EEXIST) return fd;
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

ReplaceResult ReplaceFileContents(const std::string& target, std::string_view bytes,
                                  FileWriteOps& ops, const std::string& tempPath) {
  std::string temporary;
  const int fd = CreateTemporary(target, tempPath, ops, temporary);
  if (fd < 0) return ReplaceResult::kCannotCreate;
  bool ok = WriteAll(fd, bytes, ops);
  ok = ok && ops.Sync(fd);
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
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::size_t>(info.st_size) <= maxSize;
  char block[8192];
  while (ok) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.append(block, static_cast<std::size_t>(n));
    if (out.size() > maxSize) ok = false;
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}
