#pragma once
// Replacing a file without ever losing the old one: the new content goes to a temporary file in
// the same folder, which is flushed to disk and then renamed over the old file. Until the rename
// the old file is untouched; a failure removes the temporary file and leaves the old one as it
// was. New files are readable and writable by the user alone (they hold citizen numbers and
// incomes).
//
// A save that is killed before its rename leaves its temporary file behind. Temporaries are named
// after their target ("12345678.xrd.~k3v9x0qa") and held locked while they are written, so the
// next save of the same target finds the ones nobody writes any more and removes them: no
// temporary outlives the next save. Their names never end in the target's extension, so a listing
// of saved returns never shows one.
//
// The system calls go through FileWriteOps so that tests can make any step fail.
#include <cstddef>
#include <string>
#include <string_view>

class FileWriteOps {
 public:
  virtual ~FileWriteOps() = default;
  // Creates a new file (never an existing one, never through a link) with mode 0600 and opens it
  // for writing; -1 on failure.
  virtual int CreateNew(const std::string& path);
  // Writes up to size bytes; the number written, or -1.
  virtual long Write(int fd, const char* data, std::size_t size);
  // Flushes the file's content to the disk.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Sync(int fd);
  [[nodiscard, gnu::warn_unused_result]] virtual bool Close(int fd);
  // Replaces `to` by `from` in one step.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Rename(const std::string& from,
                                                             const std::string& to);
  [[nodiscard, gnu::warn_unused_result]] virtual bool Remove(const std::string& path);
};

// The real system calls.
FileWriteOps& SystemFileWriteOps();

enum class ReplaceResult {
  kOk,
  kCannotCreate,  // the temporary file could not be made
  kWriteFailed,   // a write, flush, close or the rename failed
};

// Writes the bytes to a temporary file beside the target and renames it over the target. The
// temporary file is `tempPath` when given (an existing file of that name is removed first), else
// a fresh name made from the target's, after the target's stale temporaries were removed.
ReplaceResult ReplaceFileContents(const std::string& target, std::string_view bytes,
                                  FileWriteOps& ops, const std::string& tempPath = {});

// Whether a file name is that of a temporary of the target file name: the target's name, ".~"
// and eight letters or digits (compared without regard to case, as the program finds files).
[[nodiscard]] bool IsTemporaryName(std::string_view name, std::string_view targetName);

// Removes the temporaries of the target that interrupted saves left behind (those no save holds
// locked); answers how many were removed.
int RemoveStaleTemporaries(const std::string& target, FileWriteOps& ops);

// The same for every target of the folder whose name ends in the extension (".xrd", compared
// without regard to case), whether or not the target itself still exists.
int RemoveStaleTemporariesInFolder(const std::string& folder, std::string_view extension,
                                   FileWriteOps& ops);

// Reads a whole file into memory; false when it cannot be opened or read, or is larger than
// maxSize bytes. The buffer is sized once from the file's size (never more than maxSize); an
// allocation failure throws std::bad_alloc.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxSize);
