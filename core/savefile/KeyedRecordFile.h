#pragma once
// Files of numbered records in the saved-return record format (RecordCodec.h), such as the
// program-settings file: each record's key is a decimal number, the file ends with the trailer
// and the CRC after it. A record is replaced by rewriting the whole file: the other records are
// copied in their order and the new one follows them.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/data/FileState.h"

class FileWriteOps;

namespace savefile {

struct KeyedRecord {
  FileState state = FileState::kOk;  // or cannot read, bad CRC, bad record (header or record)
  bool found = false;                // a record with the key was read
  std::string value;                 // the last record with the key, cut to the capacity
};

// Reads the record `key` of a file whose header line must equal `header`. A file whose key
// byte is 0 (or missing) holds no records.
KeyedRecord ReadKeyedRecord(const std::string& path, std::string_view header, int key,
                            std::size_t capacity);

// Replaces (or adds) the record `key` with `value`: the file is rewritten through the temporary
// file named like it with the extension ".tmp" and renamed over it, so the old file stays whole
// until the new one is complete. False, with the old file untouched, when the old file's header
// or records do not read, the value cannot be stored (too long, a TAB) or a write fails.
[[nodiscard]] bool WriteKeyedRecord(const std::string& path, std::string_view header, int key,
                                    std::string_view value, FileWriteOps& ops);

// The path with its extension replaced by ".tmp" (".tmp" appended when it has none).
std::string TemporaryPathFor(const std::string& path);

}  // namespace savefile
