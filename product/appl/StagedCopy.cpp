#include "product/appl/StagedCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "core/util/Files.h"

namespace fs = std::filesystem;

namespace {

// The temporary file's name: hidden, and never one a return could have.
constexpr std::string_view kStagedPattern = ".tarvalon-kopie-XXXXXX";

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

}  // namespace

StagedCopy::StagedCopy(const fs::path& source, const fs::path& folder) : folder_(folder) {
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
  // mkostemp makes the file new (never through a link) and the user's alone.
  std::string name = (folder / kStagedPattern).string();
  Descriptor out(::mkostemp(name.data(), O_CLOEXEC));
  if (!out.IsOpen()) {
    [[maybe_unused]] const bool failed = Fail(Failure::kWrite);
    return;
  }
  staged_ = name;
  std::array<char, 65536> block{};
  for (;;) {
    const ssize_t read = ::read(in.Get(), block.data(), block.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      [[maybe_unused]] const bool failed = Fail(Failure::kRead);
      return;
    }
    if (read == 0) break;
    if (!WriteAll(out.Get(), block.data(), static_cast<std::size_t>(read))) {
      [[maybe_unused]] const bool failed = Fail(Failure::kWrite);
      return;
    }
  }
  if (::fsync(out.Get()) != 0 || !out.Close()) {
    [[maybe_unused]] const bool failed = Fail(Failure::kWrite);
    return;
  }
}

StagedCopy::~StagedCopy() { Discard(); }

void StagedCopy::Discard() {
  if (staged_.empty()) return;
  ::unlink(staged_.c_str());
  staged_.clear();
}

bool StagedCopy::Fail(Failure failure) {
  failure_ = failure;
  Discard();
  return false;
}

bool StagedCopy::Commit(std::string_view name, bool replace) {
  if (staged_.empty()) return false;
  const fs::path target = folder_ / fs::path(std::string(name));
  // A file that is replaced hands its rights on: the copy is readable by whoever could read it.
  std::error_code ec;
  if (const fs::file_status existing = fs::symlink_status(target, ec);
      replace && fs::is_regular_file(existing)) {
    fs::permissions(staged_, existing.permissions(), fs::perm_options::replace, ec);
  }
  const bool renamed =
      replace ? ::rename(staged_.c_str(), target.c_str()) == 0 : RenameNoReplace(staged_, target);
  if (!renamed) return Fail(errno == EEXIST && !replace ? Failure::kExists : Failure::kRename);
  staged_.clear();
  FlushFolder(folder_);
  return true;
}
