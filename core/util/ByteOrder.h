#pragma once
// Little-endian fields of the program's byte formats, written and read one at a time.
// Readers never look past the buffer they are given: they report "no value" instead.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bytes {

inline void PutU8(std::vector<std::uint8_t>& out, std::uint8_t v) { out.push_back(v); }

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) {
  PutU32(out, static_cast<std::uint32_t>(v));
}

inline void PutDouble(std::vector<std::uint8_t>& out, double v) {
  PutU64(out, std::bit_cast<std::uint64_t>(v));
}

inline void PutBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> data) {
  out.insert(out.end(), data.begin(), data.end());
}

// Unchecked readers for callers that have already checked the size.
inline std::uint16_t U16At(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t U32At(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint64_t U64At(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(U32At(p)) | (static_cast<std::uint64_t>(U32At(p + 4)) << 32);
}

// Reads fields in order from a fixed buffer; a read past the end answers no value, and every
// read after it too.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

  std::optional<std::uint32_t> U32() {
    const std::uint8_t* p = Take(4);
    return p ? std::optional<std::uint32_t>(U32At(p)) : std::nullopt;
  }
  std::optional<std::span<const std::uint8_t>> Bytes(std::size_t n) {
    const std::uint8_t* p = Take(n);
    return p ? std::optional<std::span<const std::uint8_t>>(std::span(p, n)) : std::nullopt;
  }

 private:
  const std::uint8_t* Take(std::size_t n) {
    if (failed_ || n > data_.size() - pos_) {
      failed_ = true;
      return nullptr;
    }
    const std::uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace bytes
