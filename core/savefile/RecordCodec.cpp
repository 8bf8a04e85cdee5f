/*
 * Encodes and decodes the scrambled record format: RecordWriter puts the header and key byte into
 * memory, then scrambles each key and value and follows each with the scrambled terminator.
 * RecordReader walks the same bytes in order: ReadHeader, then ReadKeyByte (or ResumeAt), then
 * Next for each record. Both sides chain Crc32 over the scrambled field bytes only, so a reader's
 * Crc() matches the writer's for the same records.
 */
#include "core/savefile/RecordCodec.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/data/ArchiveFormat.h"
#include "core/savefile/SavefileSeams.h"
#include "core/util/Crc32.h"

namespace savefile {

namespace {

std::uint8_t RandomKeyByte() {
  // One generator, seeded once on first use and shared by every later call; only its low 8 bits
  // become the key.
  static std::mt19937 generator{std::random_device{}()};
  return static_cast<std::uint8_t>(generator() & 0xFF);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::uint8_t TerminatorFor(std::uint8_t key) {
  return archive::ScrambleByte(static_cast<std::uint8_t>(kPlainTerminator), key);
}

// Refusing TAB matters because the reader ends a field at the first scrambled TAB, so a plain TAB
// inside a field would split it.
bool IsWritableKey(std::string_view key) {
  return key.size() <= kMaxKeyLength && key.find(kPlainTerminator) == std::string_view::npos;
}

bool IsWritableValue(std::string_view value) {
  return value.size() <= kMaxValueLength && value.find(kPlainTerminator) == std::string_view::npos;
}

std::string TrailerValue(std::uint32_t crc) {
  // The signed cast writes a CRC of 0xFFFFFFFF as "-1".
  return std::to_string(static_cast<std::int32_t>(crc));
}

bool TrailerMatches(std::string_view value, std::uint32_t crc) {
  std::int64_t number = 0;
  const char* first = value.data();
  const char* last = value.data() + value.size();
  if (value.empty() || (value[0] != '-' && !IsDigit(value[0]))) return false;
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || end != last) return false;
  // Both spellings of one CRC pass: "-1" and "4294967295" both cast to 0xFFFFFFFF.
  if (number < INT32_MIN || number > UINT32_MAX) return false;
  return static_cast<std::uint32_t>(number) == crc;
}

std::optional<int> ParseRecordKey(std::string_view key) {
  // Nine digits at most keeps 999999999 within int, so the loop cannot overflow.
  if (key.empty() || key.size() > 9) return std::nullopt;
  int number = 0;
  for (char c : key) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::uint8_t DrawKeyByte() {
  const auto source = SavefileSeams().keyByteSource;
  const std::uint8_t key = source != nullptr ? source() : RandomKeyByte();
  // The writer treats 0 the same way, so drawn and constructed keys agree.
  return key != 0 ? key : kFallbackKeyByte;
}

// --- writer ------------------------------------------------------------------------------------

RecordWriter::RecordWriter(std::string_view header, std::uint8_t key)
    : key_(key != 0 ? key : kFallbackKeyByte), terminator_(TerminatorFor(key_)) {
  // key_ is declared before terminator_, so TerminatorFor reads the already replaced key.
  bytes_.reserve(4096);
  bytes_.append(header);
  bytes_.push_back(static_cast<char>(key_));
}

void RecordWriter::AppendScrambled(std::string_view plain) {
  const std::size_t start = bytes_.size();
  for (char c : plain) {
    bytes_.push_back(static_cast<char>(archive::ScrambleByte(static_cast<std::uint8_t>(c), key_)));
  }
  // Chains over only the bytes just appended; the terminator is pushed afterwards and so stays out
  // of the CRC.
  crc_ = Crc32({reinterpret_cast<const std::uint8_t*>(bytes_.data()) + start, plain.size()}, crc_);
  bytes_.push_back(static_cast<char>(terminator_));
}

bool RecordWriter::Add(std::string_view key, std::string_view value) {
  if (!IsWritableKey(key) || !IsWritableValue(value)) return false;
  AppendScrambled(key);
  AppendScrambled(value);
  return true;
}

void RecordWriter::AddTrailer() {
  // A number without the terminator: always written.
  [[maybe_unused]] const bool added = Add(kTrailerKey, TrailerValue(crc_));
}

void RecordWriter::AddCrc() {
  // Lowest byte first: 0x11223344 is written as 44 33 22 11.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(crc_ >> shift));
}

// --- reader ------------------------------------------------------------------------------------

std::optional<std::string_view> RecordReader::ReadHeader() {
  const std::string_view window = bytes_.substr(position_, kMaxHeaderLength);
  const std::size_t end = window.find(kHeaderEnd);
  if (end == std::string_view::npos) return std::nullopt;
  position_ += end + 1;
  return window.substr(0, end + 1);
}

bool RecordReader::ReadKeyByte() {
  if (AtEnd()) return false;
  key_ = static_cast<std::uint8_t>(bytes_[position_++]);
  terminator_ = TerminatorFor(key_);
  // The running CRC starts after the key byte, as the writer's does.
  crc_ = 0;
  return true;
}

void RecordReader::ResumeAt(std::size_t position, std::uint8_t key) {
  // The clamp keeps later substr calls from starting past the end.
  position_ = std::min(position, bytes_.size());
  key_ = key;
  terminator_ = TerminatorFor(key_);
  crc_ = 0;
}

bool RecordReader::ReadField(std::string& out, std::size_t limit, bool countCrc) {
  // limit + 1 bytes let a field of exactly limit bytes still show its terminator: 255 key bytes
  // need a 256-byte window.
  const std::string_view rest = bytes_.substr(position_, limit + 1);
  const std::size_t end = rest.find(static_cast<char>(terminator_));
  if (end == std::string_view::npos) return false;
  const std::string_view scrambled = rest.substr(0, end);
  if (countCrc) {
    crc_ = Crc32({reinterpret_cast<const std::uint8_t*>(scrambled.data()), scrambled.size()}, crc_);
  }
  out.resize(scrambled.size());
  for (std::size_t i = 0; i < scrambled.size(); ++i) {
    out[i] =
        static_cast<char>(archive::UnscrambleByte(static_cast<std::uint8_t>(scrambled[i]), key_));
  }
  position_ += end + 1;
  return true;
}

bool RecordReader::Next(Record& record, bool countCrc) {
  // On failure the key may already have been consumed, so position_ has moved on.
  return ReadField(record.key, kMaxKeyLength, countCrc) &&
         ReadField(record.value, kMaxValueLength, countCrc);
}

}  // namespace savefile
