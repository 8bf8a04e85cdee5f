/*
 * Computes three message header texts as plain functions: an MD5 digest of a short PIN text
 * through OpenSSL's EVP interface, an 8-character reference built from one or two digest texts,
 * and a 14-digit time stamp. Text inputs are first copied into zero-filled fixed buffers, so only
 * their leading bytes count.
 */
#include "product/send/HeaderFields.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/util/Base64.h"
#include "core/values/NumberPattern.h"

namespace {

// A text as the fixed buffers of the send path hold it: the first `size - 1` bytes, zero-filled
// behind, so that bytes past a short text read as 0.
template <std::size_t N>
std::array<char, N> ZeroFilled(std::string_view text) {
  std::array<char, N> buffer{};
  // Copying at most N - 1 bytes leaves the last byte zero, so strlen on the buffer always stops
  // inside it.
  std::copy_n(text.begin(), std::min(text.size(), N - 1), buffer.begin());
  return buffer;
}

}  // namespace

std::string Md5HexDigest(const GomValue& value) {
  if (value.IsEmpty()) return {};
  // The buffer holds 8 bytes, so a 10-character text is hashed as its first 7 characters.
  const auto buffer = ZeroFilled<kMaxHashedPinLength + 1>(value.Text());
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  // Hashing stops at the first zero byte, so a text with an embedded zero is hashed only up to it.
  if (EVP_Digest(buffer.data(), std::strlen(buffer.data()), digest.data(), &size, EVP_md5(),
                 nullptr) != 1) {
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  return hex;
}

std::string KenmerkOf(std::string_view own, std::string_view other) {
  const auto ownBuffer = ZeroFilled<kDigestBufferSize>(own);
  const auto otherBuffer = ZeroFilled<kDigestBufferSize>(other);
  // Other also counts as empty when its first byte is zero.
  if (otherBuffer[0] == '\0') {
    return std::string(ownBuffer.data(), std::min(std::strlen(ownBuffer.data()), kKenmerkLength));
  }
  // Past the end of a short text, the zero fill makes the XOR keep own's byte unchanged.
  std::array<std::uint8_t, kKenmerkLength> combined{};
  for (std::size_t i = 0; i < kKenmerkLength; ++i) {
    combined[i] = static_cast<std::uint8_t>(ownBuffer[i] ^ otherBuffer[i]);
  }
  // 8 bytes encode to 12 Base64 characters, of which the first 8 are kept.
  return Base64Encode(combined).substr(0, kKenmerkLength);
}

std::string MessageTimeText(const LocalDateTime& now) {
  return FormatPaddedInt(now.year, 4) + FormatPaddedInt(now.month, 2) +
         FormatPaddedInt(now.day, 2) + FormatPaddedInt(now.hour, 2) +
         FormatPaddedInt(now.minute, 2) + FormatPaddedInt(now.second, 2);
}
