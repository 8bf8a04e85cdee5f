#pragma once
// Free disk space for the backup and batch copies.
#include <cstdint>
#include <filesystem>
#include <optional>

// The bytes available to this user on the file system that holds the path. The path need not
// exist: its nearest existing parent is asked (the current folder for a relative path without
// one). Nothing when the file system cannot be queried.
std::optional<std::uintmax_t> FreeDiskSpace(const std::filesystem::path& path);
