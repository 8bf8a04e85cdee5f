#pragma once
// Replacing a file without ever losing the old one: the new content goes to a temporary file in
// the same folder, which is flushed to disk and then renamed over the old file. Until the rename
// the old file is untouched; a failure removes the temporary file and leaves the old one as it
// was. New files are readable and writable by the user alone (they hold citizen numbers and
// incomes).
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
// a fresh name made from the target's.
ReplaceResult ReplaceFileContents(const std::string& target, std::string_view bytes,
                                  FileWriteOps& ops, const std::string& tempPath = {});

// Reads a whole file into memory; false when it cannot be opened or read, or is larger than
// maxSize bytes.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxSize);
