#include "product/appl/StagedCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "core/savefile/FileReplace.h"
#include "core/util/Files.h"

namespace fs = std::filesystem;

namespace {

// The letters after the prefix of a staged copy's name.
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Names tried before a copy gives up on naming its file.
constexpr int kNameAttempts = 16;

// An open file descriptor, closed once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // False when the close reported an error (a write the disk refused late).
  bool Close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The rename is on the disk once the folder is flushed too; a folder that cannot be flushed
// still holds the file.
void FlushFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsOpen()) ::fsync(dir.Get());
}

// Renames without replacing: false with errno EEXIST when the target is there.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link is made only where no file is.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  // Nor links (a memory stick's file system): look, then rename.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// A hidden name of a staged copy in the folder, not yet taken as far as chance goes.
fs::path FreshStagedName(const fs::path& folder) {
  std::array<unsigned char, kSuffixLength> random{};
  if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
    // No random bytes: the clock and the process differ enough between tries.
    const auto seed =
        static_cast<unsigned long long>(::getpid()) ^ static_cast<unsigned long long>(::clock());
    for (std::size_t i = 0; i < random.size(); ++i)
      random[i] = static_cast<unsigned char>(seed >> (i * 8));
  }
  std::string name(kStagedCopyPrefix);
  for (const unsigned char byte : random) name += kSuffixLetters[byte % kSuffixLetters.size()];
  return folder / name;
}

// Whether the open file is the one the path names.
bool SameFile(int fd, const fs::path& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Links the open file under the path (never replacing a file there): through the process's
// descriptor folder, or without it where the process may link descriptors directly.
bool LinkOpenFile(int fd, const fs::path& path) {
  const std::string own = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno == EEXIST) return false;
  return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

bool IsStagedCopyName(std::string_view name) {
  if (name.size() != kStagedCopyPrefix.size() + kSuffixLength ||
      name.substr(0, kStagedCopyPrefix.size()) != kStagedCopyPrefix) {
    return false;
  }
  return name.substr(kStagedCopyPrefix.size()).find_first_not_of(kSuffixLetters) ==
         std::string_view::npos;
}

int RemoveStaleStagedCopies(const fs::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsStagedCopyName(entry->d_name)) continue;
    const fs::path path = folder / entry->d_name;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A copy that lives holds its file locked; the lock of a killed one went with it.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

StagedCopy::StagedCopy(const fs::path& source, const fs::path& folder)
    : StagedCopy(source, folder, SystemFileWriteOps()) {}

StagedCopy::StagedCopy(const fs::path& source, const fs::path& folder, FileWriteOps& ops)
    : folder_(folder), ops_(ops) {
  // What killed copies left here goes first.
  [[maybe_unused]] const int swept = RemoveStaleStagedCopies(folder);
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(source, ec);
  if (ec) {
    [[maybe_unused]] const bool failed = Fail(Failure::kRead);
    return;
  }
  if (CheckDiskSpace(folder.string(), size) == kDiskSpaceTooLittle) {
    [[maybe_unused]] const bool failed = Fail(Failure::kNoSpace);
    return;
  }
  Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.IsOpen()) {
    [[maybe_unused]] const bool failed = Fail(Failure::kRead);
    return;
  }
  if (!Open()) {
    [[maybe_unused]] const bool failed = Fail(Failure::kWrite);
    return;
  }
  std::array<char, 65536> block{};
  for (;;) {
    const ssize_t read = ::read(in.Get(), block.data(), block.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      [[maybe_unused]] const bool failed = Fail(Failure::kRead);
      return;
    }
    if (read == 0) break;
    if (!WriteAll(fd_, block.data(), static_cast<std::size_t>(read))) {
      [[maybe_unused]] const bool failed = Fail(Failure::kWrite);
      return;
    }
  }
  if (::fsync(fd_) != 0) {
    [[maybe_unused]] const bool failed = Fail(Failure::kWrite);
    return;
  }
}

StagedCopy::~StagedCopy() { Discard(); }

bool StagedCopy::Open() {
  // Unnamed: the file is new, the user's alone, and goes with the process until it is linked.
  fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd_ >= 0) return ::flock(fd_, LOCK_EX) == 0;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  // A file system without unnamed files: a hidden one, made new (never through a link) and
  // locked. A sweep that took it for a leftover in the instant before the lock removed it: the
  // copy starts over under another name.
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = (folder_ / kStagedCopyPrefix).string() + "XXXXXX";
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    if (::flock(fd_, LOCK_EX) == 0 && SameFile(fd_, name)) {
      staged_ = name;
      return true;
    }
    ::close(std::exchange(fd_, -1));
  }
  return false;
}

bool StagedCopy::Name() {
  if (!staged_.empty()) return true;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path name = FreshStagedName(folder_);
    if (LinkOpenFile(fd_, name)) {
      staged_ = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void StagedCopy::Discard() {
  // Removed while still locked: no sweep can mistake it meanwhile.
  if (!staged_.empty()) ::unlink(staged_.c_str());
  staged_.clear();
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

bool StagedCopy::Fail(Failure failure) {
  failure_ = failure;
  Discard();
  return false;
}

bool StagedCopy::Commit(std::string_view name, bool replace) {
  if (fd_ < 0) return false;
  const fs::path target = folder_ / fs::path(std::string(name));
  if (replace) {
    // A file that is replaced hands its rights on: the copy is readable by whoever could read it.
    std::error_code ec;
    if (const fs::file_status existing = fs::symlink_status(target, ec);
        fs::is_regular_file(existing)) {
      ::fchmod(fd_, static_cast<mode_t>(existing.permissions()));
    }
    // A name cannot be replaced by an unnamed file: the copy takes a hidden name for the instant
    // before the rename.
    if (!Name() || !ops_.Rename(staged_.string(), target.string())) {
      return Fail(Failure::kRename);
    }
  } else if (!staged_.empty() || !LinkOpenFile(fd_, target)) {
    if (staged_.empty() && errno == EEXIST) return Fail(Failure::kExists);
    // A file system without links to open files: a hidden name first, then the rename.
    if (!Name()) return Fail(Failure::kRename);
    if (!RenameNoReplace(staged_, target)) {
      return Fail(errno == EEXIST ? Failure::kExists : Failure::kRename);
    }
  }
  staged_.clear();  // the name is the return's now
  Discard();
  FlushFolder(folder_);
  return true;
}
