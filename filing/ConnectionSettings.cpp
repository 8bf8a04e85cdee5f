/*
 * Reads, decodes, encodes and writes the connection-settings file. ReadSenderConfig opens the path
 * without blocking, refuses anything but a regular file that only its owner may write, reads at
 * most kReadLimit bytes and passes them to Decode, which checks signature and version and
 * unscrambles eleven length-prefixed strings; the record takes the texts only when all were read.
 * The shared scrambler gets the file's key for the read and the record's construction key back
 * afterwards when that was non-zero. WriteSenderConfig encodes with a scrambler of its own and
 * replaces the file through a 0600 temporary and a rename.
 */
#include "filing/ConnectionSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/util/SettingsScrambler.h"

namespace connection_settings {

namespace {

// A settings file is a few kilobytes at most; a bigger one is read only this far.
constexpr std::size_t kReadLimit = 64 * 1024;

}  // namespace

DecodeStatus Decode(std::string_view bytes, const SettingsScrambler& scrambler, Texts& texts,
                    std::uint8_t& version) {
  // kSignature is a char[3] with no terminator, so sizeof gives 3 and exactly three bytes are
  // compared.
  constexpr std::size_t kSignatureSize = sizeof kSignature;
  if (bytes.size() < kSignatureSize ||
      bytes.substr(0, kSignatureSize) != std::string_view(kSignature, kSignatureSize)) {
    return DecodeStatus::kWrongSignature;
  }
  // Exactly three bytes: the signature is right but no version byte follows.
  if (bytes.size() == kSignatureSize) return DecodeStatus::kNoVersion;
  // The version reaches the caller before it is checked, so a wrong version is still reported.
  version = static_cast<std::uint8_t>(bytes[kSignatureSize]);
  if (version != kVersion) return DecodeStatus::kWrongVersion;

  // Filled in a local array so the caller's texts stay untouched on every failure; they are moved
  // over only after all eleven strings.
  Texts read;
  std::size_t at = kSignatureSize + 1;
  for (auto& text : read) {
    // After the previous string at may equal the size: no length byte left means the file ends
    // early.
    if (at >= bytes.size()) return DecodeStatus::kTruncated;
    // The length byte counts the terminator: n = 4 means three scrambled characters followed by a
    // zero byte.
    const std::size_t n = static_cast<std::uint8_t>(bytes[at++]);
    if (n == 0) return DecodeStatus::kZeroLength;
    // Fewer than n bytes left after the length byte: the string runs past the end.
    if (bytes.size() - at < n) return DecodeStatus::kTruncated;
    if (bytes[at + n - 1] != '\0') return DecodeStatus::kNotTerminated;
    text.assign(bytes.substr(at, n - 1));
    // Only the n - 1 characters are unscrambled (false, where Encode passes true); the terminator
    // was never scrambled.
    scrambler.Apply(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), false);
    // The program has always seen a slot as a C text: it ends at its first zero byte.
    text.resize(std::min(text.size(), text.find('\0')));
    at += n;
  }
  texts = std::move(read);
  return DecodeStatus::kOk;
}

bool Encode(const Texts& texts, std::string& bytes, std::size_t& badSlot) {
  SettingsScrambler scrambler;
  scrambler.SetKey(kConnectionSettingsKey);
  // Three signature bytes and version 2 first; the slots follow in index order, the order Decode
  // reads them.
  std::string out(kSignature, sizeof kSignature);
  out.push_back(static_cast<char>(kVersion));
  for (std::size_t slot = 0; slot < texts.size(); ++slot) {
    std::string text = texts[slot];
    // Checked on the plain text: 254 characters plus the terminator is the largest count a length
    // byte holds, and a zero byte would end the slot early when read.
    if (text.size() > kMaxTextLength || text.find('\0') != std::string::npos) {
      badSlot = slot;
      return false;
    }
    scrambler.Apply(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), true);
    // "abc" is stored as 4, three scrambled bytes, then 0.
    out.push_back(static_cast<char>(text.size() + 1));
    out += text;
    out.push_back('\0');
  }
  // bytes changes only on success.
  bytes = std::move(out);
  return true;
}

int ParseTimeout(std::string_view text) {
  std::size_t at = 0;
  // The same six white-space characters as IsAsciiSpace: blank and tab through carriage return.
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' ||
                              text[at] == '\r' || text[at] == '\f' || text[at] == '\v')) {
    ++at;
  }
  bool negative = false;
  // One sign at most: "-" makes the result negative, "+" is skipped.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Clamped at INT_MAX after every digit, so a long digit string cannot overflow; with "-" the
    // result is -INT_MAX.
    value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
  }
  // A text with no digits, such as "abc" or " -", gives 0.
  return static_cast<int>(negative ? -value : value);
}

}  // namespace connection_settings

// Keeps the key the shared scrambler holds now, so ReadSenderConfig can put it back after
// switching to the file's key.
SenderConfig::SenderConfig() : keyAtConstruction_(GetSettingsScrambler().GetKey()) {}

const std::string& SenderConfig::Slot(std::size_t index) const {
  static const std::string kNone;
  // An index past the eleven slots gets one static empty string instead of an out-of-range access.
  return index < texts_.size() ? texts_[index] : kNone;
}

namespace {

// What a refused file's error says of the bytes.
const char* Describe(connection_settings::DecodeStatus status) {
  using connection_settings::DecodeStatus;
  // kNoVersion and kTruncated share a text, as do kZeroLength and kNotTerminated; the return after
  // the switch covers a value outside the enumerators.
  switch (status) {
    case DecodeStatus::kOk:
      return "read";
    case DecodeStatus::kWrongSignature:
      return "not a connection-settings file";
    case DecodeStatus::kNoVersion:
    case DecodeStatus::kTruncated:
      return "damaged: it ends early";
    case DecodeStatus::kWrongVersion:
      return "of another format version";
    case DecodeStatus::kZeroLength:
    case DecodeStatus::kNotTerminated:
      return "damaged: a text is not stored as it should be";
  }
  return "damaged";
}

std::string ModeText(mode_t mode) {
  char text[8];
  // Only the permission and special bits, as four octal digits: a group-writable rw-rw-r-- file
  // gives 0664.
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// Reads the file's first bytes (at most kReadLimit), or says why it will not be read.
bool ReadSettingsBytes(const std::string& path, std::string& bytes, std::string& error) {
  // Non-blocking, so that opening a FIFO does not wait for a writer; fstat then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  // fstat on the open descriptor checks the very file that is then read, not whatever the path
  // names later.
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok) {
    error = "cannot read " + path + ": " + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    error = path + " is not a regular file";
    ok = false;
  } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    error = path + " may be changed by users other than its owner (mode " + ModeText(info.st_mode) +
            "); only its owner may write it (mode 0600)";
    ok = false;
  }
  std::string read;
  if (ok) {
    // A file larger than kReadLimit is cut there; the rest is never read.
    read.resize(connection_settings::kReadLimit);
    std::size_t have = 0;
    while (have < read.size()) {
      const ssize_t n = ::read(fd, read.data() + have, read.size() - have);
      // A read interrupted by a signal is retried.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        ok = false;
      }
      // 0 is end of file; an error also leaves the loop, with ok already false.
      if (n <= 0) break;
      have += static_cast<std::size_t>(n);
    }
    read.resize(have);
  }
  ::close(fd);
  // bytes changes only when the file passed every check and was read without error.
  if (ok) bytes = std::move(read);
  return ok;
}

}  // namespace

bool ReadSenderConfig(SenderConfig& record, const std::string& path, std::string& error) {
  using namespace connection_settings;
  SettingsScrambler& scrambler = GetSettingsScrambler();
  // Decode needs the scrambler to hold this key; it stays set until the restore below.
  scrambler.SetKey(kConnectionSettingsKey);
  record.fileKey_ = kConnectionSettingsKey;

  bool ok = false;
  std::string bytes;
  if (ReadSettingsBytes(path, bytes, error)) {
    std::uint8_t version = 0;
    Texts texts;
    const DecodeStatus status = Decode(bytes, scrambler, texts, version);
    // Too short or wrong signature means no version byte, so version_ keeps its old value;
    // otherwise the byte read is kept even when the rest is refused.
    if (status != DecodeStatus::kWrongSignature && status != DecodeStatus::kNoVersion) {
      record.version_ = version;
    }
    // texts_ and valid_ change only on kOk, so a failed read leaves the slots as they were.
    if (status == DecodeStatus::kOk) {
      record.texts_ = std::move(texts);
      record.valid_ = true;
      ok = true;
    } else {
      error = path + " is " + Describe(status);
    }
  }

  // Runs on every path, also after a refused file; a record made while the key was 0 leaves the
  // file's key in place.
  if (record.keyAtConstruction_ != 0) scrambler.SetKey(record.keyAtConstruction_);
  return ok;
}

bool ReadSenderConfig(SenderConfig& record, const std::string& path) {
  std::string error;
  // The error text is dropped: callers of this form learn only true or false.
  return ReadSenderConfig(record, path, error);
}

bool WriteSenderConfig(const std::string& path, const connection_settings::Texts& texts,
                       std::string& error) {
  std::string bytes;
  std::size_t badSlot = 0;
  if (!connection_settings::Encode(texts, bytes, badSlot)) {
    // The message names only the slot number, never its text.
    error = "slot " + std::to_string(badSlot) + " holds more than " +
            std::to_string(connection_settings::kMaxTextLength) + " characters or a zero byte";
    return false;
  }
  // A new file beside the old one, renamed over it: what was at path keeps neither its mode nor
  // its owner, and a symbolic link there is replaced, not followed. Only the owner may read the
  // new file: it holds the service's credentials.
  std::string temporary = path + ".XXXXXX";
  // mkostemp replaces the six X with a unique name and creates the file exclusively, in path's
  // folder so the rename below stays within one file system.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a file beside " + path + ": " + std::strerror(errno);
    return false;
  }
  // Closes and removes the temporary on any failure once it exists, so path itself is never
  // touched.
  auto fail = [&](const char* what) {
    error = std::string(what) + " " + path + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  };
  // Set on the descriptor before any byte is written, so the credentials are never in a file
  // others could read.
  if (::fchmod(fd, 0600) != 0) return fail("cannot protect");
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure, so the loop cannot spin.
    if (n <= 0) return fail("cannot write");
    written += static_cast<std::size_t>(n);
  }
  // fsync before the rename, so the new contents are on disk before they replace the old file.
  if (::fsync(fd) != 0) return fail("cannot write");
  // close may still report a delayed write error; the descriptor is gone either way, so only the
  // temporary is removed.
  if (::close(fd) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  // rename replaces path in one step: readers see either the old file or the complete new one.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}
