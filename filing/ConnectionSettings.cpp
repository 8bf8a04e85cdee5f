#include "filing/ConnectionSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>

#include "core/util/SettingsScrambler.h"

namespace connection_settings {

namespace {

// A settings file is a few kilobytes at most; a bigger one is read only this far.
constexpr std::size_t kReadLimit = 64 * 1024;

}  // namespace

DecodeStatus Decode(std::string_view bytes, const SettingsScrambler& scrambler, Texts& texts,
                    std::uint8_t& version) {
  constexpr std::size_t kSignatureSize = sizeof kSignature;
  if (bytes.size() < kSignatureSize ||
      bytes.substr(0, kSignatureSize) != std::string_view(kSignature, kSignatureSize)) {
    return DecodeStatus::kWrongSignature;
  }
  if (bytes.size() == kSignatureSize) return DecodeStatus::kNoVersion;
  version = static_cast<std::uint8_t>(bytes[kSignatureSize]);
  if (version != kVersion) return DecodeStatus::kWrongVersion;

  Texts read;
  std::size_t at = kSignatureSize + 1;
  for (auto& text : read) {
    if (at >= bytes.size()) return DecodeStatus::kTruncated;
    const std::size_t n = static_cast<std::uint8_t>(bytes[at++]);
    if (n == 0) return DecodeStatus::kZeroLength;
    if (bytes.size() - at < n) return DecodeStatus::kTruncated;
    if (bytes[at + n - 1] != '\0') return DecodeStatus::kNotTerminated;
    text.assign(bytes.substr(at, n - 1));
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
  std::string out(kSignature, sizeof kSignature);
  out.push_back(static_cast<char>(kVersion));
  for (std::size_t slot = 0; slot < texts.size(); ++slot) {
    std::string text = texts[slot];
    if (text.size() > kMaxTextLength || text.find('\0') != std::string::npos) {
      badSlot = slot;
      return false;
    }
    scrambler.Apply(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), true);
    out.push_back(static_cast<char>(text.size() + 1));
    out += text;
    out.push_back('\0');
  }
  bytes = std::move(out);
  return true;
}

int ParseTimeout(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' ||
                              text[at] == '\r' || text[at] == '\f' || text[at] == '\v')) {
    ++at;
  }
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace connection_settings

SenderConfig::SenderConfig() : keyAtConstruction_(GetSettingsScrambler().GetKey()) {}

const std::string& SenderConfig::Slot(std::size_t index) const {
  static const std::string kNone;
  return index < texts_.size() ? texts_[index] : kNone;
}

bool ReadSenderConfig(SenderConfig& record, const std::string& path) {
  using namespace connection_settings;
  SettingsScrambler& scrambler = GetSettingsScrambler();
  scrambler.SetKey(kConnectionSettingsKey);
  record.fileKey_ = kConnectionSettingsKey;

  bool ok = false;
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::string bytes(kReadLimit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::uint8_t version = 0;
    Texts texts;
    const DecodeStatus status = Decode(bytes, scrambler, texts, version);
    if (status != DecodeStatus::kWrongSignature && status != DecodeStatus::kNoVersion) {
      record.version_ = version;
    }
    if (status == DecodeStatus::kOk) {
      record.texts_ = std::move(texts);
      record.valid_ = true;
      ok = true;
    }
  }

  if (record.keyAtConstruction_ != 0) scrambler.SetKey(record.keyAtConstruction_);
  return ok;
}

bool WriteSenderConfig(const std::string& path, const connection_settings::Texts& texts,
                       std::string& error) {
  std::string bytes;
  std::size_t badSlot = 0;
  if (!connection_settings::Encode(texts, bytes, badSlot)) {
    error = "slot " + std::to_string(badSlot) + " holds more than " +
            std::to_string(connection_settings::kMaxTextLength) + " characters or a zero byte";
    return false;
  }
  // Only the owner may read the file: it holds the service's credentials.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
