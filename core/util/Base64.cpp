/*
 * Standard Base64 with '=' padding. The constructor builds a 256-entry reverse table that Decode
 * and DecodeValue consult. Encode writes into a caller's buffer, and Base64Encode sizes a string
 * with EncodedLength and fills it through one shared codec.
 */
#include "core/util/Base64.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

CBase64::CBase64() {
  // Every byte outside the alphabet, '=' included, decodes to -1.
  decode_.fill(-1);
  for (int i = 0; i < 64; ++i)
    decode_[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
}

int CBase64::Encode(const std::uint8_t* data, std::size_t length, char* out) const {
  if (out == nullptr) return kNoOutput;
  std::size_t o = 0;
  for (std::size_t i = 0; i < length; i += 3) {
    // The last group may hold one or two bytes; the missing ones count as zero and their
    // characters become '='. Example: "Ma" gives group 0x4D6100 and "TWE=".
    const std::size_t n = length - i < 3 ? length - i : 3;
    const std::uint32_t group = (static_cast<std::uint32_t>(data[i]) << 16) |
                                (n > 1 ? static_cast<std::uint32_t>(data[i + 1]) << 8 : 0) |
                                (n > 2 ? static_cast<std::uint32_t>(data[i + 2]) : 0);
    out[o++] = kAlphabet[(group >> 18) & 0x3F];
    out[o++] = kAlphabet[(group >> 12) & 0x3F];
    out[o++] = n > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    out[o++] = n > 2 ? kAlphabet[group & 0x3F] : '=';
  }
  return 0;
}

std::optional<std::string> CBase64::Decode(std::string_view text) const {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      // '=' is accepted only in the third or fourth place of the final quartet, and its zero bits
      // keep the group aligned.
      if (c == '=' && last && k >= 2) {
        ++pad;
        group <<= 6;
        continue;
      }
      const int v = decode_[c];
      // Once padding has begun, any later alphabet character fails the decode.
      if (v < 0 || pad > 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(v);
    }
    out.push_back(static_cast<char>(group >> 16));
    if (pad < 2) out.push_back(static_cast<char>(group >> 8));
    if (pad < 1) out.push_back(static_cast<char>(group));
  }
  return out;
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
  static const CBase64 codec;
  std::string out(CBase64::EncodedLength(data.size()), '\0');
  codec.Encode(data.data(), data.size(), out.data());
  return out;
}
