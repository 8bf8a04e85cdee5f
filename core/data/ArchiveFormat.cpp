/*
 * Builds and parses the archive byte layout: nibble-swap-and-XOR scrambling, the date-derived key,
 * the 42-byte header block, the 48-byte index rows and the 16-byte entry headers. BuildArchive
 * checks every input and computes each entry's offset first. It then writes the header key, CRC
 * and scrambled block, then the index key, CRC and scrambled rows, then each entry's header and
 * scrambled data. The decoders take blocks the caller has already unscrambled, except
 * DecodeEntryHeader, whose 16 bytes are stored plain.
 */
#include "core/data/ArchiveFormat.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "core/util/ByteOrder.h"
#include "core/util/Crc32.h"

namespace archive {

void Scramble(std::span<std::uint8_t> data, std::uint8_t key) {
  for (auto& b : data) b = ScrambleByte(b, key);
}

// UnscrambleByte inverts ScrambleByte: with key 0x30, 0x12 swaps to 0x21 and XORs to 0x11; XOR
// turns 0x11 back into 0x21, which swaps back to 0x12.
void Unscramble(std::span<std::uint8_t> data, std::uint8_t key) {
  for (auto& b : data) b = UnscrambleByte(b, key);
}

std::uint8_t KeyForDate(int year, int month, int day) {
  // Keeps the two-digit year in 0..99, even for a negative year.
  const int yy = ((year % 100) + 100) % 100;
  const int digits[] = {month / 10, month % 10, day / 10, day % 10, yy / 10, yy % 10};
  int sum = 0;
  // Adds character codes, not digit values: for 2013-07-04 the text 07/04/13 gives 6*48 + 15 =
  // 303, and 303 % 256 = 47.
  for (int d : digits) sum += '0' + d;
  const auto key = static_cast<std::uint8_t>(sum % 256);
  // A sum of 0 modulo 256 is replaced, since XOR with key 0 would change nothing past the nibble
  // swap.
  return key == 0 ? kFallbackKey : key;
}

std::uint8_t KeyForToday() {
  const auto now = ClockNow();
  // A clock that cannot be read also gives kFallbackKey.
  return now ? KeyForDate(now->year, now->month, now->day) : kFallbackKey;
}

std::string EntryNameUpper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return upper;
}

std::array<std::uint8_t, kHeaderBlockSize> EncodeHeaderBlock(std::string_view label,
                                                             std::uint16_t count) {
  std::array<std::uint8_t, kHeaderBlockSize> block{};
  // Label bytes after the terminator keep the 'f' fill, and bytes 40 and 41 hold the count low
  // byte first; label "AB" with count 300 gives 'A', 'B', 0, 37 'f' bytes, then 44 and 1.
  std::fill(block.begin(), block.begin() + kLabelField, kLabelFill);
  // Capping at 39 bytes keeps room for the terminator inside the 40-byte field.
  const std::size_t n = std::min(label.size(), kLabelField - 1);
  std::memcpy(block.data(), label.data(), n);
  block[n] = 0;
  block[kLabelField] = static_cast<std::uint8_t>(count);
  block[kLabelField + 1] = static_cast<std::uint8_t>(count >> 8);
  return block;
}

HeaderBlock DecodeHeaderBlock(std::span<const std::uint8_t, kHeaderBlockSize> plain) {
  HeaderBlock header;
  const auto* begin = reinterpret_cast<const char*>(plain.data());
  // strnlen stops at the first zero or after 40 bytes, so a label with no terminator comes back as
  // all 40 bytes, fill included.
  header.label.assign(begin, strnlen(begin, kLabelField));
  header.count = bytes::U16At(plain.data() + kLabelField);
  return header;
}

void EncodeIndexRow(std::vector<std::uint8_t>& out, const RepositoryEntry& row) {
  std::array<std::uint8_t, kNameField> name{};
  // The zeroed array and the 39-byte cap keep byte 39 zero; a row is 40 name bytes, then size and
  // offset, 48 bytes in all.
  std::memcpy(name.data(), row.name.data(), std::min(row.name.size(), kMaxNameLength));
  bytes::PutBytes(out, name);
  bytes::PutU32(out, row.size);
  bytes::PutU32(out, row.offset);
}

RepositoryEntry DecodeIndexRow(std::span<const std::uint8_t, kRowSize> plain) {
  RepositoryEntry row;
  const auto* begin = reinterpret_cast<const char*>(plain.data());
  row.name.assign(begin, strnlen(begin, kNameField));
  row.size = bytes::U32At(plain.data() + kNameField);
  row.offset = bytes::U32At(plain.data() + kNameField + 4);
  return row;
}

void EncodeEntryHeader(std::vector<std::uint8_t>& out, const EntryHeader& header) {
  bytes::PutU32(out, header.storedSize);
  bytes::PutU32(out, header.length);
  bytes::PutU32(out, header.crc);
  bytes::PutU8(out, header.key);
  // Bytes 13 to 15 are the fill that DecodeEntryHeader checks; this header is written unscrambled.
  for (int i = 0; i < 3; ++i) bytes::PutU8(out, kEntryFill);
}

std::optional<EntryHeader> DecodeEntryHeader(std::span<const std::uint8_t, kEntryHeaderSize> raw) {
  // Any fill byte other than 'b' rejects the header before a field is read.
  if (raw[13] != kEntryFill || raw[14] != kEntryFill || raw[15] != kEntryFill) return std::nullopt;
  EntryHeader header;
  header.storedSize = bytes::U32At(raw.data());
  header.length = bytes::U32At(raw.data() + 4);
  header.crc = bytes::U32At(raw.data() + 8);
  header.key = raw[12];
  return header;
}

std::optional<std::vector<std::uint8_t>> BuildArchive(std::string_view label,
                                                      std::span<const EntrySource> entries,
                                                      const ArchiveKeys& keys, std::string* error) {
  const auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  if (label.size() > kLabelField - 1) return fail("label longer than 39 bytes");
  if (label.find('\0') != std::string_view::npos) return fail("label holds a zero byte");
  if (entries.size() > 0xFFFF) return fail("more than 65535 entries");

  std::vector<RepositoryEntry> rows;
  std::set<std::string> seen;
  // Offsets are fixed before anything is written: entries follow the index, each taking 16 header
  // bytes plus its content and a trailing zero. Entries of 10 and 3 bytes get offsets 148 and 175,
  // and the file is 195 bytes.
  std::uint64_t next = kRowsOffset + kRowSize * entries.size();
  for (const auto& entry : entries) {
    RepositoryEntry row;
    // Names are compared after upper-casing, so "abc" and "ABC" collide.
    row.name = EntryNameUpper(entry.name);
    if (row.name.empty() || row.name.size() > kMaxNameLength ||
        row.name.find('\0') != std::string::npos)
      return fail("entry name empty or longer than 39 bytes: " + entry.name);
    // The upper-cased free-row name is refused and reported like a repeat.
    if (row.name == EntryNameUpper(kFreeRowName) || !seen.insert(row.name).second)
      return fail("entry name used twice: " + entry.name);
    const std::uint64_t length = entry.content.size() + 1;
    // The sum is checked in 64 bits so the 32-bit size and offset stored below are exact.
    if (next + kEntryHeaderSize + length > 0xFFFFFFFFull) return fail("archive larger than 4 GB");
    row.size = static_cast<std::uint32_t>(length);
    row.offset = static_cast<std::uint32_t>(next);
    next += kEntryHeaderSize + length;
    rows.push_back(std::move(row));
  }

  std::vector<std::uint8_t> out;
  // At this point next equals the final file size.
  out.reserve(static_cast<std::size_t>(next));

  // The count fits 16 bits because of the 65535 check above.
  auto header = EncodeHeaderBlock(label, static_cast<std::uint16_t>(entries.size()));
  bytes::PutU8(out, keys.header);
  // The CRC is taken before Scramble changes the block in place; swapping the two steps would
  // store the CRC of scrambled bytes.
  bytes::PutU32(out, Crc32(header));
  Scramble(header, keys.header);
  bytes::PutBytes(out, header);

  std::vector<std::uint8_t> index;
  for (const auto& row : rows) EncodeIndexRow(index, row);
  bytes::PutU8(out, keys.index);
  bytes::PutU32(out, Crc32(index));
  Scramble(index, keys.index);
  bytes::PutBytes(out, index);

  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::vector<std::uint8_t> data(entries[i].content.begin(), entries[i].content.end());
    data.push_back(0);
    EntryHeader eh;
    // Stored size and length are equal here, and both count the trailing zero.
    eh.storedSize = eh.length = rows[i].size;
    eh.crc = Crc32(data);
    eh.key = keys.entry;
    EncodeEntryHeader(out, eh);
    Scramble(data, keys.entry);
    bytes::PutBytes(out, data);
  }
  return out;
}

}  // namespace archive
