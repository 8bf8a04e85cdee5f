#include "core/savefile/KeyedRecordFile.h"

#include <filesystem>
#include <new>

#include "core/root/SavedReturnStore.h"
#include "core/savefile/FileReplace.h"
#include "core/savefile/RecordCodec.h"
#include "core/util/Files.h"

namespace savefile {

namespace {

// A settings file is a handful of short records; anything this large is not one.
constexpr std::size_t kMaxKeyedFileSize = std::size_t{4} << 20;

// The existing file's own spelling when one matches case-insensitively, else the path.
std::string ExistingSpelling(const std::string& path) {
  const auto found = FindFileNoCase(std::filesystem::path(path));
  return found ? found->string() : path;
}

// Reads the records of a keyed file in their order, handing each to visit(record), and checks
// the trailer; answers the state (0 read). Nothing is kept per record, whatever the file claims.
template <class Visit>
FileState ForEachRecord(std::string_view bytes, std::string_view header, Visit&& visit) {
  RecordReader reader(bytes);
  const auto line = reader.ReadHeader();
  if (!line || *line != header) return FileState::kBadRecord;
  if (!reader.ReadKeyByte() || reader.Key() == 0) return FileState::kOk;
  Record record;
  for (;;) {
    const std::uint32_t crcBefore = reader.Crc();
    if (!reader.Next(record)) return FileState::kBadRecord;
    if (record.key == kTrailerKey) {
      return TrailerMatches(record.value, crcBefore) ? FileState::kOk : FileState::kBadCrc;
    }
    visit(record);
  }
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".tmp";
  return path.substr(0, dot) + ".tmp";
}

KeyedRecord ReadKeyedRecord(const std::string& path, std::string_view header, int key,
                            std::size_t capacity) {
  KeyedRecord result;
  try {
    std::string bytes;
    if (path.empty() || !ReadWholeFile(ExistingSpelling(path), bytes, kMaxKeyedFileSize)) {
      result.state = FileState::kCannotRead;
      return result;
    }
    KeyedRecord last;
    result.state = ForEachRecord(bytes, header, [&](const Record& record) {
      if (ParseRecordKey(record.key) != key) return;
      last.found = true;
      last.value.assign(record.value, 0, capacity);
    });
    if (result.state == FileState::kOk) {
      result.found = last.found;
      result.value = std::move(last.value);
    }
  } catch (const std::bad_alloc&) {
    // A settings file too large for the memory left is a damaged one.
    result = KeyedRecord{FileState::kBadRecord, false, {}};
  }
  return result;
}

bool WriteKeyedRecord(const std::string& path, std::string_view header, int key,
                      std::string_view value, FileWriteOps& ops) {
  if (path.empty() || key < 0 || key == kTrailerKeyNumber || !IsWritableValue(value)) return false;
  const std::string target = ExistingSpelling(path);
  try {
    std::string old;
    std::error_code error;
    if (std::filesystem::exists(target, error)) {
      if (!ReadWholeFile(target, old, kMaxKeyedFileSize)) return false;
      // Checked whole before anything is copied: a damaged file costs no more memory.
      if (ForEachRecord(old, header, [](const Record&) {}) != FileState::kOk) return false;
    }
    // The old file's other records in their order, then the new one.
    RecordWriter writer(header, DrawKeyByte());
    writer.Reserve(old.size() + kMaxKeyLength + kMaxValueLength + 64);
    bool copied = true;
    if (!old.empty()) {
      // The same records as the check above (a record read back is always writable).
      [[maybe_unused]] const FileState again =
          ForEachRecord(old, header, [&](const Record& record) {
            if (ParseRecordKey(record.key) != key)
              copied = writer.Add(record.key, record.value) && copied;
          });
    }
    if (!copied || !writer.Add(std::to_string(key), value)) return false;
    writer.AddTrailer();
    writer.AddCrc();
    return ReplaceFileContents(target, writer.Bytes(), ops, TemporaryPathFor(target)) ==
           ReplaceResult::kOk;
  } catch (const std::bad_alloc&) {
    return false;  // the old file stays as it was
  }
}

}  // namespace savefile
