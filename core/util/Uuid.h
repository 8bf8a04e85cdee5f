#pragma once
// RFC 4122 UUIDs for message identifiers. A name-based (version 5) UUID is made from two fresh
// time-based (version 1) ones, so every call yields a different value.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct Uuid {
  std::uint32_t timeLow = 0;
  std::uint16_t timeMid = 0;
  std::uint16_t timeHiAndVersion = 0;
  std::uint8_t clockSeqHiAndReserved = 0;
  std::uint8_t clockSeqLow = 0;
  std::array<std::uint8_t, 6> node{};

  // The 16 bytes in network byte order.
  std::array<std::uint8_t, 16> Bytes() const;
  static Uuid FromBytes(std::span<const std::uint8_t, 16> bytes);

  // 36 lower-case characters: 8-4-4-4-12 hexadecimal digits.
  std::string Text() const;
};

// 100-nanosecond intervals between 15 October 1582 and 1 January 1970.
inline constexpr std::uint64_t kUuidEpochToUnix = 0x01B21DD213814000ull;

// A version-1 UUID of the given fields (timestamp of 60 bits, clock sequence of 14 bits).
Uuid MakeTimeUuid(std::uint64_t timestamp, std::uint16_t clockSequence,
                  const std::array<std::uint8_t, 6>& node);

// A version-5 UUID: the SHA-1 of the namespace UUID in network byte order followed by the name.
Uuid MakeNameUuid(const Uuid& space, std::span<const std::uint8_t> name);

// Makes time-based UUIDs: up to 1024 share one clock tick through a counter; past that it waits
// for the next tick. The tick source answers 100-ns intervals since 15 October 1582.
class TimeUuidGenerator {
 public:
  using TickSource = std::function<std::uint64_t()>;

  // The text that, with the timestamp, seeds the node (at most 63 characters are used).
  static constexpr const char* kNodeText = "Tarvalon 2013 XR berichtidentificatie";

  explicit TimeUuidGenerator(TickSource ticks = SystemTicks());
  Uuid Next();

  static TickSource SystemTicks();

 private:
  std::uint64_t NextTimestamp();

  TickSource ticks_;
  std::uint64_t lastTick_ = 0;
  std::uint32_t counter_ = 1024;
};

// Writes the 36-character text of a fresh name-based UUID and a terminating zero into out
// (at least 37 bytes) and answers out.
char* NameBasedUuidText(char* out);

// The same as a string.
std::string NameBasedUuid();

// A name-based UUID made with the given generator (tests fix its clock).
Uuid NameBasedUuidFrom(TimeUuidGenerator& generator);
