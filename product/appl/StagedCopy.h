#pragma once
// A copy of a saved return that never leaves a half-written file under a return's name: the
// bytes go to a temporary file of their own in the target folder (readable by the user alone,
// since a return holds incomes and citizen numbers), are flushed to the disk, and only then
// renamed onto the return's name in one step. A copy that fails -- a full disk, a file that
// cannot be read -- leaves the folder as it was, an earlier file of that name included. The
// batch move and the backup after a PIN send copy this way.
//
//   StagedCopy copy(source, folder);     // the bytes are in the folder, under no return's name
//   if (!copy.Staged()) ...              // copy.Failure() says why; nothing changed
//   if (!copy.Commit(name, replace))     // the one step; a copy never committed is removed
#include <filesystem>
#include <string>
#include <string_view>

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

  // Stages a copy of the source in the folder.
  StagedCopy(const std::filesystem::path& source, const std::filesystem::path& folder);
  // A staged copy that was not committed is removed.
  ~StagedCopy();
  StagedCopy(const StagedCopy&) = delete;
  StagedCopy& operator=(const StagedCopy&) = delete;

  [[nodiscard]] bool Staged() const { return !staged_.empty(); }
  Failure Why() const { return failure_; }

  // Renames the staged copy onto the name in the folder. With replace an existing file of that
  // name is replaced in the same step and the copy takes over its rights (a link by that name
  // is replaced, never written through);
  // without, an existing file stays and the commit fails with kExists. False also when nothing
  // was staged; the staged copy is removed on failure.
  [[nodiscard]] bool Commit(std::string_view name, bool replace);
  // Gives the copy up: the staged file is removed.
  void Discard();

 private:
  [[nodiscard]] bool Fail(Failure failure);

  std::filesystem::path folder_;
  std::filesystem::path staged_;  // empty: nothing staged (any more)
  Failure failure_ = Failure::kNone;
};
