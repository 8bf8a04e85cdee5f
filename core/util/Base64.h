#pragma once
// Base64 with the standard alphabet and '=' padding, no line breaks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class CBase64 {
 public:
  // Result of Encode when no output buffer is given.
  static constexpr int kNoOutput = 104;

  CBase64();
  virtual ~CBase64() = default;

  // Writes four characters per three bytes (the last group padded with '='), without a
  // terminator; out must hold EncodedLength(length) characters. Answers 0, or kNoOutput.
  int Encode(const std::uint8_t* data, std::size_t length, char* out) const;

  static std::size_t EncodedLength(std::size_t length) { return (length + 2) / 3 * 4; }

  // The value of one character of the alphabet, -1 for every other byte.
  int DecodeValue(unsigned char c) const { return decode_[c]; }

  // Decodes a padded text; nothing when it holds a character outside the alphabet or its
  // length is not a multiple of four.
  std::optional<std::string> Decode(std::string_view text) const;

 private:
  std::array<std::int8_t, 256> decode_{};
};

// Convenience: the encoded text of a block.
std::string Base64Encode(std::span<const std::uint8_t> data);
