#pragma once
// A copy of a saved return that never leaves a half-written file under a return's name: the
// bytes go to a temporary file of their own in the target folder (readable by the user alone,
// since a return holds incomes and citizen numbers), are flushed to the disk, and only then
// take the return's name in one step. A copy that fails -- a full disk, a file that cannot be
// read -- leaves the folder as it was, an earlier file of that name included. The batch move
// and the backup after a PIN send copy this way.
//
// A copy killed on the way leaves no copy of a return behind: where the file system allows, the
// temporary file has no name until it takes the return's (the kernel drops it with the process);
// elsewhere, and in the instant between a replacing copy's link and its rename, it is a hidden
// ".tarvalon-kopie-XXXXXX" held locked while its copy lives. Such a file that nobody holds any
// more is a leftover of a killed copy: RemoveStaleStagedCopies removes it, and every copy into a
// folder first does so there.
//
//   StagedCopy copy(source, folder);     // the bytes are in the folder, under no return's name
//   if (!copy.Staged()) ...              // copy.Why() says why; nothing changed
//   if (!copy.Commit(name, replace))     // the one step; a copy never committed is removed
#include <filesystem>
#include <string>
#include <string_view>

class FileWriteOps;

class StagedCopy {
 public:
  enum class Failure {
    kNone,
    kNoSpace,  // the target's file system cannot hold the source (UtilSeams().freeSpace)
    kRead,     // the source cannot be read
    kWrite,    // the temporary file cannot be made, written or flushed
    kExists,   // Commit without replace: a file of that name is there (left alone)
    kRename,   // Commit: the rename failed
  };

  // Stages a copy of the source in the folder. The rename that replaces a file goes through the
  // operations (tests stop there).
  StagedCopy(const std::filesystem::path& source, const std::filesystem::path& folder);
  StagedCopy(const std::filesystem::path& source, const std::filesystem::path& folder,
             FileWriteOps& ops);
  // A staged copy that was not committed is removed.
  ~StagedCopy();
  StagedCopy(const StagedCopy&) = delete;
  StagedCopy& operator=(const StagedCopy&) = delete;

  [[nodiscard]] bool Staged() const { return fd_ >= 0; }
  Failure Why() const { return failure_; }

  // Gives the staged copy the name in the folder. With replace an existing file of that name is
  // replaced in the same step and the copy takes over its rights (a link by that name is
  // replaced, never written through); without, an existing file stays and the commit fails with
  // kExists. False also when nothing was staged; the staged copy is removed on failure.
  [[nodiscard]] bool Commit(std::string_view name, bool replace);
  // Gives the copy up: the staged file is removed.
  void Discard();

 private:
  [[nodiscard]] bool Fail(Failure failure);
  // Makes the temporary file (unnamed where the file system allows) and locks it.
  [[nodiscard]] bool Open();
  // Gives the staged file a hidden name of its own in the folder (an unnamed one gets one now).
  [[nodiscard]] bool Name();

  std::filesystem::path folder_;
  FileWriteOps& ops_;
  int fd_ = -1;                   // the staged file, open and locked; -1: nothing staged
  std::filesystem::path staged_;  // its hidden name; empty while it has none
  Failure failure_ = Failure::kNone;
};

// The prefix of a staged copy's hidden name; six letters or digits follow it.
inline constexpr std::string_view kStagedCopyPrefix = ".tarvalon-kopie-";

// Whether the name is that of a staged copy.
[[nodiscard]] bool IsStagedCopyName(std::string_view name);

// Removes the staged copies in the folder that no copy holds any more (those of a copy that was
// killed); answers how many were removed. A folder that cannot be read has none.
int RemoveStaleStagedCopies(const std::filesystem::path& folder);
