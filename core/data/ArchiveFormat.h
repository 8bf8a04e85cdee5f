#pragma once
// The byte layout of the resource archives, shared by the program's reader and the builder of
// the resource folder. All integers are little-endian.
//
//   0   1        header key byte
//   1   4        CRC-32 of the plain header block
//   5   42       header block, scrambled with the header key:
//                  label (the archive's header text) zero-terminated, filled with 'f' to 40
//                  bytes, then the row count (16 bits)
//   47  1        index key byte
//   48  4        CRC-32 of the plain index
//   52  48 x n   index rows, scrambled with the index key: name (upper case, zero-terminated,
//                40 bytes), size (32 bits), offset of the entry in the file (32 bits)
//   ...          entries at their offsets: stored size, length, CRC-32 of the plain data
//                (32 bits each), entry key byte, "bbb", then the scrambled data
//
// Scrambling swaps the two nibbles of a byte and XORs the result with the key; every CRC is
// taken over the plain bytes (Crc32: start 0, no final inversion).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Clock.h"

namespace archive {

inline constexpr std::size_t kLabelField = 40;
inline constexpr std::size_t kHeaderBlockSize = 42;
inline constexpr std::size_t kHeaderSize = 1 + 4 + kHeaderBlockSize;  // 47
inline constexpr std::size_t kIndexOffset = kHeaderSize;              // 47
inline constexpr std::size_t kRowsOffset = kIndexOffset + 1 + 4;      // 52
inline constexpr std::size_t kRowSize = 48;
inline constexpr std::size_t kNameField = 40;
inline constexpr std::size_t kMaxNameLength = kNameField - 1;
inline constexpr std::size_t kEntryHeaderSize = 16;
inline constexpr std::uint8_t kLabelFill = 'f';
inline constexpr std::uint8_t kEntryFill = 'b';
inline constexpr std::string_view kFreeRowName = "<empty>";
// Key used when the digits of the date add up to 0 modulo 256.
inline constexpr std::uint8_t kFallbackKey = 0x5A;

inline std::uint8_t ScrambleByte(std::uint8_t b, std::uint8_t key) {
  return static_cast<std::uint8_t>(((b << 4) | (b >> 4)) ^ key);
}
inline std::uint8_t UnscrambleByte(std::uint8_t b, std::uint8_t key) {
  const std::uint8_t x = b ^ key;
  return static_cast<std::uint8_t>((x << 4) | (x >> 4));
}
void Scramble(std::span<std::uint8_t> data, std::uint8_t key);
void Unscramble(std::span<std::uint8_t> data, std::uint8_t key);

// The key of a day: the sum of the six digits of "%m/%d/%y" modulo 256 (kFallbackKey for 0).
std::uint8_t KeyForDate(int year, int month, int day);
// The key of today by the program's clock (kFallbackKey when the clock cannot be read).
std::uint8_t KeyForToday();

// Upper-cases the ASCII letters of an entry name.
std::string EntryNameUpper(std::string_view name);

struct HeaderBlock {
  std::string label;  // up to the first zero byte (at most 40 bytes)
  std::uint16_t count = 0;
};
// The plain block; the label must be at most 39 bytes.
std::array<std::uint8_t, kHeaderBlockSize> EncodeHeaderBlock(std::string_view label,
                                                             std::uint16_t count);
HeaderBlock DecodeHeaderBlock(std::span<const std::uint8_t, kHeaderBlockSize> plain);

struct RepositoryEntry {
  std::string name;  // upper case; "<empty>" marks a free row
  std::uint32_t size = 0;
  std::uint32_t offset = 0;
  [[nodiscard]] bool IsFree() const { return name == kFreeRowName; }
};
void EncodeIndexRow(std::vector<std::uint8_t>& out, const RepositoryEntry& row);
RepositoryEntry DecodeIndexRow(std::span<const std::uint8_t, kRowSize> plain);

struct EntryHeader {
  std::uint32_t storedSize = 0;
  std::uint32_t length = 0;
  std::uint32_t crc = 0;
  std::uint8_t key = 0;
};
void EncodeEntryHeader(std::vector<std::uint8_t>& out, const EntryHeader& header);
// Nothing when the fill bytes are wrong.
std::optional<EntryHeader> DecodeEntryHeader(std::span<const std::uint8_t, kEntryHeaderSize> raw);

// One entry to write: its name and its content. The archive stores the content followed by a
// zero byte, as the program expects of a text.
struct EntrySource {
  std::string name;
  std::string content;
};

struct ArchiveKeys {
  std::uint8_t header;
  std::uint8_t index;
  std::uint8_t entry;
  static ArchiveKeys Same(std::uint8_t key) { return {key, key, key}; }
};

// The bytes of a whole archive, or nothing with a reason when the label or a name is too long,
// names repeat, there are more than 65535 entries or the file would pass 4 GB.
std::optional<std::vector<std::uint8_t>> BuildArchive(std::string_view label,
                                                      std::span<const EntrySource> entries,
                                                      const ArchiveKeys& keys,
                                                      std::string* error = nullptr);

}  // namespace archive
