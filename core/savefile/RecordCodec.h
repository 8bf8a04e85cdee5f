#pragma once
// The record format shared by the saved returns and the program-settings file:
//
//   header text      up to and including the first 0x1A ("Verzoek XR2013\r\n\x1a")
//   key byte         one byte, drawn at every save
//   records          key bytes, terminator, value bytes, terminator
//   trailer          key "32767", value: the running CRC before it as a signed decimal
//   (keyed files)    the running CRC after the trailer, 4 bytes little-endian
//
// Every key and value byte is scrambled (nibbles swapped, then XORed with the key byte); the
// terminator is the TAB byte scrambled the same way. The running CRC (Crc32: start 0, no final
// inversion) starts after the key byte and takes the scrambled key and value bytes of each
// record, never the terminators. A key holds at most 255 bytes, a value at most 1023, and
// neither may hold a TAB.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace savefile {

inline constexpr std::size_t kMaxKeyLength = 255;
inline constexpr std::size_t kMaxValueLength = 1023;
inline constexpr std::size_t kMaxHeaderLength = 1023;
inline constexpr char kHeaderEnd = '\x1a';
inline constexpr char kPlainTerminator = '\t';
inline constexpr std::string_view kTrailerKey = "32767";
inline constexpr int kTrailerKeyNumber = 32767;
// Used instead of a drawn key byte of 0.
inline constexpr std::uint8_t kFallbackKeyByte = 0x5A;

// The terminator of a file scrambled with that key.
std::uint8_t TerminatorFor(std::uint8_t key);

// Whether a key or value may be written: short enough and free of TAB.
[[nodiscard]] bool IsWritableKey(std::string_view key);
[[nodiscard]] bool IsWritableValue(std::string_view value);

// The trailer's value for a running CRC: the CRC as a signed 32-bit decimal.
std::string TrailerValue(std::uint32_t crc);
// Whether a trailer value names that CRC (a signed or unsigned 32-bit decimal, nothing else).
[[nodiscard]] bool TrailerMatches(std::string_view value, std::uint32_t crc);

// A strict non-negative decimal (digits only, at most 9 of them); nothing otherwise.
std::optional<int> ParseRecordKey(std::string_view key);

// A fresh key byte (never 0), from the registered source or the system's random numbers.
// (SavefileSeams().keyByteSource replaces the random source in tests.)
std::uint8_t DrawKeyByte();

// Builds the bytes of a file in memory.
class RecordWriter {
 public:
  // Starts the file with the header and the key byte (0 is replaced by kFallbackKeyByte).
  RecordWriter(std::string_view header, std::uint8_t key);

  // Appends a record; false (nothing appended) when the key or value cannot be written.
  [[nodiscard]] bool Add(std::string_view key, std::string_view value);
  // Appends the trailer record.
  void AddTrailer();
  // Appends the running CRC as 4 bytes little-endian (keyed files).
  void AddCrc();
  // Makes room for a file of that many bytes at once.
  void Reserve(std::size_t size) { bytes_.reserve(size); }

  std::uint32_t Crc() const { return crc_; }
  std::uint8_t Key() const { return key_; }
  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  void AppendScrambled(std::string_view plain);

  std::string bytes_;
  std::uint8_t key_;
  std::uint8_t terminator_;
  std::uint32_t crc_ = 0;
};

struct Record {
  std::string key;
  std::string value;
};

// Reads the bytes of a file held in memory, front to back. Never reads past the end.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

  // The header line: the bytes up to and including the first 0x1A, at most 1023 of them;
  // nothing when there is no 0x1A within them.
  std::optional<std::string_view> ReadHeader();
  // The key byte; false at the end of the file.
  [[nodiscard]] bool ReadKeyByte();
  std::uint8_t Key() const { return key_; }

  // The next record, unscrambled. With countCrc the running CRC takes its scrambled bytes.
  // False when the file ends or a key or value runs past its limit without a terminator.
  [[nodiscard]] bool Next(Record& record, bool countCrc = true);

  // Reads on from a position reached before under that key (the running CRC starts again at 0).
  void ResumeAt(std::size_t position, std::uint8_t key);

  std::uint32_t Crc() const { return crc_; }
  [[nodiscard]] bool AtEnd() const { return position_ >= bytes_.size(); }
  std::size_t Position() const { return position_; }

 private:
  [[nodiscard]] bool ReadField(std::string& out, std::size_t limit, bool countCrc);

  std::string_view bytes_;
  std::size_t position_ = 0;
  std::uint8_t key_ = 0;
  std::uint8_t terminator_ = 0;
  std::uint32_t crc_ = 0;
};

}  // namespace savefile
