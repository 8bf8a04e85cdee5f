#pragma once
// What the root needs of the saved-return file: reading and writing a return, reading a file's
// summary, and the keyed records of the program-settings file. The saved-return file implements
// it and is handed to the root when the application creates it (CGOM::SetSavedReturnStore).
// Without a store every read answers state 1 (cannot open for reading) and every write 10.
//
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/FileState.h"

struct ReturnFileSummary;

class SavedReturnStore {
 public:
  virtual ~SavedReturnStore() = default;

  // Reads the file into the tree; in check mode only checks it (header, summary, records) and
  // stores nothing. Answers the state.
  [[nodiscard, gnu::warn_unused_result]] virtual FileState Read(const std::string& path,
                                                                bool checkOnly) = 0;
  // Writes the current return to the file; answers the state.
  [[nodiscard, gnu::warn_unused_result]] virtual FileState Write(const std::string& path) = 0;
  // Opens the file, matches its header against the document kinds and reads its summary.
  [[nodiscard, gnu::warn_unused_result]] virtual FileState ReadSummary(
      const std::string& path, ReturnFileSummary& summary) = 0;

  // The keyed records of the program-settings file: the value of a key (cut to maxLength), or
  // nothing when the file or the key is absent; a write answers whether it succeeded.
  virtual std::optional<std::string> ReadRecord(int key, std::size_t maxLength) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool WriteRecord(int key,
                                                                  std::string_view value) = 0;
};
