/*
 * Offers a case-insensitive file lookup, folder and free-space checks, block copying, and mappings
 * from error numbers to messages. FileExists goes through FindFileNoCase. CheckBackupSpace goes
 * through CheckDiskSpace, which takes free bytes from the UtilSeams seam when set and otherwise
 * asks the file system.
 */
#include "core/util/Files.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "core/util/UtilSeams.h"

namespace fs = std::filesystem;

namespace {

// Folds only ASCII A to Z, so bytes above 127 must match exactly.
bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    const auto lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
    const auto ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
    if (lx != ly) return false;
  }
  return true;
}

std::optional<std::uintmax_t> SystemFreeSpace(const fs::path& path) {
  std::error_code ec;
  fs::path probe = path.empty() ? fs::current_path(ec) : path;
  if (ec) return std::nullopt;
  // A target that does not exist yet lies on the drive of its nearest existing folder.
  while (!probe.empty() && !fs::exists(probe, ec)) {
    const fs::path parent = probe.parent_path();
    // A root is its own parent, so the walk stops there instead of looping.
    if (parent == probe) break;
    // A one-part relative path has an empty parent, so the probe falls back to the working folder:
    // new/file with new missing probes new, then the current folder.
    probe = parent.empty() ? fs::current_path(ec) : parent;
  }
  const fs::space_info info = fs::space(probe, ec);
  if (ec) return std::nullopt;
  return info.available;
}

}  // namespace

std::optional<fs::path> FindFileNoCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string name = path.filename().string();
  // Only the last part is matched loosely, and an unreadable folder ends the scan with nothing
  // found.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (EqualNoCase(it->path().filename().string(), name))
      return path.has_parent_path() ? it->path() : it->path().filename();
  }
  return std::nullopt;
}

bool IsExistingFolder(std::string_view folder) {
  if (folder.empty()) return false;
  const std::string path(folder);
  std::error_code ec;
  return fs::is_directory(path, ec) && ::access(path.c_str(), R_OK | W_OK) == 0;
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  const auto found = FindFileNoCase(fs::path(path));
  std::error_code ec;
  // A folder whose name matches still answers false.
  return found && fs::is_regular_file(*found, ec);
}

int CheckDiskSpace(const std::string& path, std::uintmax_t bytes) {
  // Zero bytes need no query, so an unreachable drive still passes.
  if (bytes == 0) return kDiskSpaceOk;
  const auto& source = UtilSeams().freeSpace;
  const auto free = source ? source(fs::path(path)) : SystemFreeSpace(fs::path(path));
  if (!free) return kDiskSpaceUnknown;
  // Equal counts pass: 500 bytes free for a request of 500 answers kDiskSpaceOk.
  return *free >= bytes ? kDiskSpaceOk : kDiskSpaceTooLittle;
}

int CheckBackupSpace(const std::string& path, std::uintmax_t bytes) {
  return CheckDiskSpace(path, bytes);
}

bool CopyFileContents(const std::string& source, const std::string& target) {
  std::error_code ec;
  // Adds owner write so that an existing read-only target can be opened for truncation.
  if (fs::exists(target, ec))
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ec);
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  char block[1024];
  while (in) {
    in.read(block, sizeof block);
    // The last block is usually short, and gcount gives what was read even after end of file ends
    // the loop.
    const std::streamsize n = in.gcount();
    if (n > 0 && !out.write(block, n)) return false;
  }
  // End of file sets only the fail bit, while bad marks a real read error.
  if (in.bad()) return false;
  // Closing flushes the last bytes, so a write error may show only here.
  out.close();
  return !out.fail();
}

MessageNumber ErrnoToMessage(int error) {
  switch (error) {
    case ENOENT:
      return 2906_msg;
    case EBADF:
      return 2903_msg;
    case ENOMEM:
      return 2911_msg;
    case EACCES:
      return 2902_msg;
    case EEXIST:
      return 2904_msg;
    case EMFILE:
      return 2905_msg;
    case ENOSPC:
      return 2912_msg;
    default:
      return 0;
  }
}

MessageNumber FileResultToMessage(int result) {
  switch (result) {
    case 1:
      return 2910_msg;
    case 3:
      return 2920_msg;
    case 4:
      return 2913_msg;
    case 5:
      return 2908_msg;
    case 6:
      return 2907_msg;
    case 7:
      return 3009_msg;
    default:
      return 4100_msg;
  }
}
