#pragma once
// The CRC-32 of the program's data files: the standard reflected table (polynomial 0xEDB88320),
// started at 0 and never inverted at the end. It is therefore not zlib's crc32: "abc" gives
// 0xCA6598D0. The running value is the caller's, so a file may be checked in pieces.
#include <cstddef>
#include <cstdint>
#include <span>

// One step: the running value after one more byte.
std::uint32_t UpdateCrc32(std::uint8_t byte, std::uint32_t crc);

// Applies the step to each byte of a block of at most 65535 bytes.
void Crc32Buffer(const std::uint8_t* data, std::uint16_t length, std::uint32_t& crc);

// The same over a block of any length, from a start value (0 for a whole file).
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);
