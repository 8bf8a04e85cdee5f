/*
 * Computes the running CRC-32 from a table built at compile time; each function only folds bytes
 * into the caller's value.
 */
#include "core/util/Crc32.h"

#include <array>

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t UpdateCrc32(std::uint8_t byte, std::uint32_t crc) {
  // The byte and the low eight bits of the running value pick the table entry.
  return (crc >> 8) ^ kTable[(byte ^ crc) & 0xFF];
}

void Crc32Buffer(const std::uint8_t* data, std::uint16_t length, std::uint32_t& crc) {
  // A null block leaves crc unchanged.
  if (data == nullptr) return;
  for (std::uint16_t i = 0; i < length; ++i) crc = UpdateCrc32(data[i], crc);
}

std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
  for (std::uint8_t b : data) crc = UpdateCrc32(b, crc);
  return crc;
}
