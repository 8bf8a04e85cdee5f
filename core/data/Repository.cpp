/*
 * Reads checked resource archives. CRepository gives name lookup by hash and a single shared entry
 * block. CArchiveRepos opens the file, checks the header CRC and label, decodes and indexes the
 * rows, then reads every entry once. After that, GetEntry and EntryContent read entries again on
 * demand. Any failed check goes through Fail, which empties the rows, closes the file and reports
 * the damage.
 */
#include "core/data/Repository.h"

#include <algorithm>

#include "core/util/ByteOrder.h"
#include "core/util/Crc32.h"
#include "core/util/FatalError.h"

const RepositoryEntry* CRepository::GetIndexEntry(std::size_t n) const {
  return n < rows_.size() ? &rows_[n] : nullptr;
}

const RepositoryEntry* CRepository::FindEntry(std::string_view name) const {
  // Empty or overlong names answer null without building an upper-case key.
  if (name.empty() || name.size() > archive::kMaxNameLength) return nullptr;
  const auto found = rowByName_.find(archive::EntryNameUpper(name));
  return found != rowByName_.end() ? &rows_[found->second] : nullptr;
}

void CRepository::IndexRows() {
  // A lookup costs the same in an archive of any size (the message texts look up every include).
  rowByName_.clear();
  // emplace keeps the first row of a duplicated name; free rows are left out, so FindEntry never
  // answers them.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (!rows_[i].IsFree()) rowByName_.emplace(rows_[i].name, i);
}

const char* CRepository::GetEntry(std::string_view name, std::size_t* size) {
  // The previous block is freed first, so a pointer from an earlier GetEntry is invalid after any
  // call, even one that fails.
  FreeEntryMemory();
  BeforeRead();
  const RepositoryEntry* row = FindEntry(name);
  if (row == nullptr || !ReadEntry(*row, block_)) return nullptr;
  hasBlock_ = true;
  if (size) *size = block_.size();
  return block_.data();
}

std::optional<std::string> CRepository::EntryContent(std::string_view name) {
  std::size_t size = 0;
  const char* data = GetEntry(name, &size);
  if (data == nullptr) return std::nullopt;
  // Example: 10 stored bytes ending in a zero give a block of 11 bytes and size 11; length becomes
  // 10, then 9.
  std::size_t length = size - 1;                         // the reader's own terminator
  if (length > 0 && data[length - 1] == '\0') --length;  // the writer's
  std::string content(data, length);
  FreeEntryMemory();
  return content;
}

void CRepository::FreeEntryMemory() {
  block_.clear();
  block_.shrink_to_fit();
  hasBlock_ = false;
}

CArchiveRepos::CArchiveRepos(Passkey, std::string path, std::string expectedLabel)
    : CRepository(std::move(path)), label_(std::move(expectedLabel)) {}

std::unique_ptr<CArchiveRepos> CArchiveRepos::Construct(std::string path,
                                                        std::string expectedLabel) {
  auto archive =
      std::make_unique<CArchiveRepos>(Passkey(), std::move(path), std::move(expectedLabel));
  if (!archive->Open()) return nullptr;
  return archive;
}

// Clearing the rows makes every later lookup answer null, and failed_ makes ReadEntry answer false
// without touching the closed file.
bool CArchiveRepos::Fail() {
  failed_ = true;
  rows_.clear();
  IndexRows();
  file_.close();
  ReportFatalError(Path(), kCorruptFileText);
  return false;
}

bool CArchiveRepos::ReadAt(std::uint64_t offset, void* into, std::size_t size) {
  // offset is compared first so the subtraction cannot wrap: with fileSize_ 100, offset 90 and
  // size 20, 20 > 10 rejects the read.
  if (offset > fileSize_ || size > fileSize_ - offset) return false;
  // Resets eof/fail left by an earlier read, which would otherwise make seekg and read do nothing.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(offset));
  file_.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
  return file_.good() && static_cast<std::size_t>(file_.gcount()) == size;
}

bool CArchiveRepos::Open() {
  using namespace archive;
  file_.open(Path(), std::ios::binary);
  if (!file_) return Fail();
  file_.seekg(0, std::ios::end);
  const std::streamoff end = file_.tellg();
  if (end < 0) return Fail();
  fileSize_ = static_cast<std::uint64_t>(end);

  // Header.
  std::uint8_t head[kHeaderSize];
  if (!ReadAt(0, head, sizeof head)) return Fail();
  // Byte 0 is the scramble key and bytes 1 to 4 the CRC; the CRC is taken over the block after
  // unscrambling, in place.
  const std::uint8_t headerKey = head[0];
  const std::uint32_t headerCrc = bytes::U32At(head + 1);
  std::span<std::uint8_t, kHeaderBlockSize> block(head + 5, kHeaderBlockSize);
  Unscramble(block, headerKey);
  if (Crc32(block) != headerCrc) return Fail();
  const HeaderBlock header = DecodeHeaderBlock(block);
  if (label_.empty()) {
    label_ = header.label;
  } else if (header.label != label_) {
    return Fail();
  }

  // Index.
  std::uint8_t indexHead[5];
  if (!ReadAt(kIndexOffset, indexHead, sizeof indexHead)) return Fail();
  // The row count comes from the file, so the index size is checked against the file size in 64
  // bits before the vector is allocated.
  const std::size_t indexSize = kRowSize * header.count;
  // The count is the file's word: checked against the file before anything is sized by it.
  if (kRowsOffset + std::uint64_t{indexSize} > fileSize_) return Fail();
  std::vector<std::uint8_t> index(indexSize);
  if (!ReadAt(kRowsOffset, index.data(), indexSize)) return Fail();
  Unscramble(index, indexHead[0]);
  if (Crc32(index) != bytes::U32At(indexHead + 1)) return Fail();
  rows_.clear();
  rows_.reserve(header.count);
  for (std::size_t i = 0; i < header.count; ++i)
    rows_.push_back(DecodeIndexRow(
        std::span<const std::uint8_t, kRowSize>(index.data() + i * kRowSize, kRowSize)));
  IndexRows();

  // Every entry, row by row, so that a damaged entry stops the program now and not later.
  std::vector<char> scratch;
  for (const auto& row : rows_) {
    if (row.IsFree()) continue;
    // A damaged entry has already gone through Fail, which reported it.
    if (!ReadEntry(row, scratch)) return false;
  }
  return true;
}

bool CArchiveRepos::ReadEntry(const RepositoryEntry& row, std::vector<char>& block) {
  using namespace archive;
  if (failed_) return false;
  // An entry lies after the index and within the file; the sizes are checked in 64 bits so
  // that no length can wrap.
  if (row.offset < kRowsOffset + kRowSize * rows_.size()) return Fail();
  std::uint8_t raw[kEntryHeaderSize];
  if (!ReadAt(row.offset, raw, sizeof raw)) return Fail();
  const auto header = DecodeEntryHeader(raw);
  // The program writes stored size and length equal; anything else is damage.
  if (!header || header->storedSize != header->length) return Fail();
  const std::uint64_t dataOffset = std::uint64_t{row.offset} + kEntryHeaderSize;
  // std::min keeps the subtraction from wrapping when dataOffset lies beyond the end of the file.
  if (header->length > fileSize_ - std::min(fileSize_, dataOffset)) return Fail();

  // One extra byte is kept zero, so the data is always terminated after length bytes.
  block.assign(std::size_t{header->length} + 1, '\0');
  if (!ReadAt(dataOffset, block.data(), header->length)) return Fail();
  auto* data = reinterpret_cast<std::uint8_t*>(block.data());
  Unscramble(std::span(data, header->length), header->key);
  if (Crc32(std::span<const std::uint8_t>(data, header->length)) != header->crc) return Fail();
  return true;
}
