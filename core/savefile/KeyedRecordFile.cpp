#include "core/savefile/KeyedRecordFile.h"

#include <filesystem>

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

// The records of a keyed file in their order, the trailer checked; state 0 on success.
struct KeyedContent {
  FileState state = FileState::kOk;
  std::vector<Record> records;
};

KeyedContent ReadAllRecords(std::string_view bytes, std::string_view header) {
  KeyedContent content;
  RecordReader reader(bytes);
  const auto line = reader.ReadHeader();
  if (!line || *line != header) {
    content.state = FileState::kBadRecord;
    return content;
  }
  if (!reader.ReadKeyByte() || reader.Key() == 0) return content;
  Record record;
  for (;;) {
    const std::uint32_t crcBefore = reader.Crc();
    if (!reader.Next(record)) {
      content.state = FileState::kBadRecord;
      return content;
    }
    if (record.key == kTrailerKey) {
      if (!TrailerMatches(record.value, crcBefore)) content.state = FileState::kBadCrc;
      return content;
    }
    content.records.push_back(record);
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
  std::string bytes;
  if (path.empty() || !ReadWholeFile(ExistingSpelling(path), bytes, kMaxKeyedFileSize)) {
    result.state = FileState::kCannotRead;
    return result;
  }
  KeyedContent content = ReadAllRecords(bytes, header);
  result.state = content.state;
  if (content.state != FileState::kOk) return result;
  for (Record& record : content.records) {
    if (ParseRecordKey(record.key) != key) continue;
    result.found = true;
    result.value = std::move(record.value);
    if (result.value.size() > capacity) result.value.resize(capacity);
  }
  return result;
}

bool WriteKeyedRecord(const std::string& path, std::string_view header, int key,
                      std::string_view value, FileWriteOps& ops) {
  if (path.empty() || key < 0 || key == kTrailerKeyNumber || !IsWritableValue(value)) return false;
  const std::string target = ExistingSpelling(path);

  std::vector<Record> kept;
  std::error_code error;
  if (std::filesystem::exists(target, error)) {
    std::string bytes;
    if (!ReadWholeFile(target, bytes, kMaxKeyedFileSize)) return false;
    KeyedContent old = ReadAllRecords(bytes, header);
    if (old.state != FileState::kOk) return false;
    kept = std::move(old.records);
  }

  RecordWriter writer(header, DrawKeyByte());
  for (const Record& record : kept) {
    if (ParseRecordKey(record.key) == key) continue;
    if (!writer.Add(record.key, record.value)) return false;
  }
  if (!writer.Add(std::to_string(key), value)) return false;
  writer.AddTrailer();
  writer.AddCrc();
  return ReplaceFileContents(target, writer.Bytes(), ops, TemporaryPathFor(target)) ==
         ReplaceResult::kOk;
}

}  // namespace savefile
