/*
 * Answers the free space for a path by asking its nearest existing folder; any error from the file
 * system gives nothing.
 */
#include "platform/DiskSpace.h"

namespace fs = std::filesystem;

std::optional<std::uintmax_t> FreeDiskSpace(const fs::path& path) {
  std::error_code ec;
  fs::path probe = path.empty() ? fs::current_path(ec) : fs::absolute(path, ec);
  if (ec) return std::nullopt;
  while (!fs::exists(probe, ec) && probe.has_relative_path()) probe = probe.parent_path();
  const fs::space_info space = fs::space(probe, ec);
  // std::filesystem::space reports an unknown value as all ones, so that counts as no answer too.
  if (ec || space.available == static_cast<std::uintmax_t>(-1)) return std::nullopt;
  return space.available;
}
