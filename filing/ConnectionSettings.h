#pragma once
// The connection-settings file (data-file kind "CFG"): where the web services are, the PIN
// service's credentials, the time-outs and the CA certificates of the TLS server check.
//
// Byte layout, the one definition shared by the program's reader and the installation's writer
// (tools/cfgwriter):
//   offset 0  3 bytes  signature "QYT"
//   offset 3  1 byte   format version, 2
//   offset 4           eleven strings, each: a length byte n (1..255), then n - 1 scrambled
//                      Windows-1252 characters and one terminating zero byte (not scrambled)
// The scrambling is SettingsScrambler's (core/util) with kConnectionSettingsKey. It keeps the
// texts from being read at a glance; it is not encryption, so the file itself must be kept where
// only the program's users can read it. The writer makes it readable and writable by its owner
// only (0600); the reader refuses a file that others may change (it names the server and the CA
// certificates the server is checked against).
//
// The user name and password are secrets of the installation: they are used to build the PIN
// envelope's header and never shown, logged or stored anywhere else.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class SettingsScrambler;

namespace connection_settings {

inline constexpr char kSignature[3] = {'Q', 'Y', 'T'};
inline constexpr std::uint8_t kVersion = 2;
inline constexpr std::size_t kSlotCount = 11;
// Longest text a slot can hold (the length byte counts the terminator as well).
inline constexpr std::size_t kMaxTextLength = 254;
// The scrambler key of every connection-settings file; readers and writers must agree on it.
inline constexpr std::uint8_t kConnectionSettingsKey = 0xA7;

// What the slots hold. Slots 8 to 10 are read but not used.
enum Slot : std::size_t {
  kEndpoint = 0,        // URL of this edition's web service; also shown by "Verzenden naar ..."
  kUser = 1,            // PIN service user (envelope header "UserId"); secret
  kPassword = 2,        // PIN service password (envelope header "Wachtwoord"); secret
  kConnectTimeout = 3,  // seconds, decimal text
  kSendTimeout = 4,     // seconds, decimal text; the pre-fill path's one time-out
  kReceiveTimeout = 5,  // seconds, decimal text
  kCaFile = 6,          // CA certificates file, relative to the settings file's folder
  kSigningHost = 7,     // host of the pre-fill path's signing page; empty: the program's own
};

using Texts = std::array<std::string, kSlotCount>;

enum class DecodeStatus {
  kOk,
  kWrongSignature,  // shorter than the signature, or not "QYT"
  kNoVersion,       // ends after the signature
  kWrongVersion,    // a version other than 2
  kTruncated,       // ends inside or before one of the eleven strings
  kZeroLength,      // a length byte of 0
  kNotTerminated,   // a string whose last byte is not the zero byte
};

// Decodes the file's bytes into texts (Windows-1252), unscrambling with the given scrambler, which
// must hold kConnectionSettingsKey. The version byte is reported whenever the file has one; texts
// are left alone unless the result is kOk. Bytes after the eleventh string are ignored.
DecodeStatus Decode(std::string_view bytes, const SettingsScrambler& scrambler, Texts& texts,
                    std::uint8_t& version);

// Encodes texts into the file's bytes. False, with the number of the offending slot, when a text
// is longer than kMaxTextLength or holds a zero byte.
[[nodiscard]] bool Encode(const Texts& texts, std::string& bytes, std::size_t& badSlot);

// The decimal value of a time-out text as the program reads it: leading blanks and a sign are
// accepted, reading stops at the first character that is not a digit, and a text that does not
// start with a number gives 0 (no time-out of its own).
int ParseTimeout(std::string_view text);

}  // namespace connection_settings

// The in-memory record of the connection settings (ReadSenderConfig fills it).
class SenderConfig {
 public:
  // Invalid, version 0, every slot empty; remembers the shared scrambler's current key.
  SenderConfig();

  [[nodiscard]] bool IsValid() const { return valid_; }
  std::uint8_t Version() const { return version_; }
  std::uint8_t KeyAtConstruction() const { return keyAtConstruction_; }
  std::uint8_t FileKey() const { return fileKey_; }

  const std::string& Slot(std::size_t index) const;
  const std::string& Endpoint() const { return texts_[connection_settings::kEndpoint]; }
  const std::string& User() const { return texts_[connection_settings::kUser]; }
  const std::string& Password() const { return texts_[connection_settings::kPassword]; }
  const std::string& ConnectTimeout() const { return texts_[connection_settings::kConnectTimeout]; }
  const std::string& SendTimeout() const { return texts_[connection_settings::kSendTimeout]; }
  const std::string& ReceiveTimeout() const { return texts_[connection_settings::kReceiveTimeout]; }
  const std::string& CaFile() const { return texts_[connection_settings::kCaFile]; }
  const std::string& SigningHost() const { return texts_[connection_settings::kSigningHost]; }

 private:
  friend bool ReadSenderConfig(SenderConfig& record, const std::string& path, std::string& error);

  bool valid_ = false;
  std::uint8_t version_ = 0;
  std::uint8_t keyAtConstruction_ = 0;
  std::uint8_t fileKey_ = 0;
  connection_settings::Texts texts_;
};

// Reads and unscrambles the settings file at path into the record. True when the signature and
// version were right and all eleven strings were read whole; otherwise false and the slots stay
// empty (a file that ends early or has a string of length 0 is damaged, not partly read).
// Refused without being read: a path that is not a regular file (a folder, a FIFO, a device; a
// symbolic link counts as what it points to) and a file that its group or other users may write.
// error then says why, naming the path but never a slot's content.
// The shared scrambler is given the file's key and, when the record was made under another
// non-zero key, gets that key back afterwards.
[[nodiscard]] bool ReadSenderConfig(SenderConfig& record, const std::string& path,
                                    std::string& error);
[[nodiscard]] bool ReadSenderConfig(SenderConfig& record, const std::string& path);

// Writes a settings file (tools and tests) as a new file: a temporary file in the same folder,
// created for its owner only (0600), written, then renamed over path. Whatever was at path (a
// file with a looser mode or another owner, a symbolic link) is replaced, never written through.
// False when a text cannot be stored (see Encode) or the file cannot be written; error then says
// why, naming the slot but never a slot's content, and nothing at path has changed.
[[nodiscard]] bool WriteSenderConfig(const std::string& path,
                                     const connection_settings::Texts& texts, std::string& error);
