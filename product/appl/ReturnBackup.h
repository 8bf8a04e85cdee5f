#pragma once
// The backup of the saved return after a successful PIN send (registered with
// the send service the composition root builds, which runs it). The
// return goes into a folder of the product's type letters and the tax year under the
// companion-program folder (XR2013 for this product), named as the data file with the product
// file's extension. Problems are shown to the user and never fail the send.
#include <cstdint>
#include <string>
#include <string_view>

class CAppl;

// Free space the companion folder's drive must have for a backup.
inline constexpr std::uintmax_t kBackupSpace = 204800;
// The file that proves the companion folder can be written to.
inline constexpr std::string_view kBackupProbeName = "brixtal.$$$";

// The companion-program folder as a folder of this system, with a trailing '/' (the settings
// keep it with the '\\' of the system it came from).
std::string CompanionFolder(const CAppl& application);

// The backup folder under the companion folder: the two type-code letters and the tax year as
// four digits, with a trailing '/'. The companion folder may end in the '\' the settings keep.
std::string BackupFolder(const CAppl& application);

// Removes what killed copies left in the companion folder and the backup folder (the batch
// move's and the backup's staged copies that nobody holds); answers how many were removed.
// Nothing without a companion folder.
int RemoveStaleCompanionCopies(const CAppl& application);

// False when the edition does not file with a PIN; otherwise true, with or without a backup
// (no companion folder: nothing to do). A companion folder without the space or the right to
// write asks whether to try again (OK) or to go on without a backup.
[[nodiscard]] bool BackupReturn(CAppl& application);
