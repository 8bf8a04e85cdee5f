#pragma once
// File and disk helpers of the backup and the batch operations, and the message numbers of
// file errors.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/text/MessageNumber.h"

// Whether a file exists (matched as Windows would: case-insensitively).
[[nodiscard]] bool FileExists(const std::string& path);

// The existing path that matches the path case-insensitively in its last part (the exact path
// when it exists); nothing when no file matches.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& path);

// The folder exists and is readable and writable.
[[nodiscard]] bool IsExistingFolder(std::string_view folder);

// Results of the disk-space checks.
enum DiskSpaceResult : int { kDiskSpaceOk = 0, kDiskSpaceTooLittle = 3, kDiskSpaceUnknown = 6 };

// 0 when the drive of the path has at least bytes free (or bytes is 0), 3 when it has less,
// 6 when it cannot be queried. The free bytes come from UtilSeams().freeSpace when set (tests),
// else from the file system holding the path's nearest existing folder.
int CheckDiskSpace(const std::string& path, std::uintmax_t bytes);

// The same for the target of a backup.
int CheckBackupSpace(const std::string& path, std::uintmax_t bytes);

// Makes the target writable, then copies the source into it (created or truncated) in blocks
// of 1024 bytes; true when every block was written and both files closed.
[[nodiscard]] bool CopyFileContents(const std::string& source, const std::string& target);

// Message number of a run-time error number (errno), 0 for one without a message.
MessageNumber ErrnoToMessage(int error);

// Message number of a file result code.
MessageNumber FileResultToMessage(int result);
